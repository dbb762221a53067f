#pragma once
// The games service's leaderboards kept on this machine: per leaderboard the best score of all
// time, of the current day and of the current week (days and weeks in UTC, weeks from Monday).
//
// One JSON file, rewritten atomically on a writer thread whenever a best changes (a submit never
// waits for the disk; flush() does):
//   {"highscore":{"best":120,"day":19700,"dayBest":100,"week":2814,"weekBest":120}}
// A file that cannot be read as a board (or a folder or anything else in its place) is moved aside
// as "<name>.bad" (a later one as "<name>.bad.2" and on) and the board starts empty; a damaged
// entry is dropped (the whole file is moved aside first). When the damaged file cannot be moved
// aside it is never overwritten, and scores hold for this run only.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/services/AtomicFile.h"

namespace platform {

class LocalLeaderboards {
public:
    struct Entry {
        long best = 0;
        int64_t day = -1;  // days since 1970-01-01 of dayBest; -1: none
        long dayBest = 0;
        int64_t week = -1;  // weeks (from Monday) of weekBest; -1: none
        long weekBest = 0;
    };
    struct Submitted {
        bool bestAllTime = false;
        bool bestThisWeek = false;
        bool bestToday = false;
    };

    // Tests replace the disk with `write` (an empty function writes the real file).
    explicit LocalLeaderboards(std::string path, engine::BackgroundFileWriter::WriteFn write = {})
        : path_(std::move(path)), writer_(std::move(write)) {}

    // Reads the file again (once a write under way has landed); the board is empty when there is none.
    void load();
    // Waits until the file holds the board. False when it could not be written (it is tried again).
    bool flush() { return writer_.wait(); }
    // Counts `score` on `leaderboard` at `unixTime`; a new best of any kind is written through.
    Submitted submit(const std::string& leaderboard, long score, int64_t unixTime);

    std::optional<long> best(const std::string& leaderboard) const;
    // The entry's best of the day and of the week of `unixTime`, if it has one.
    static std::optional<long> bestToday(const Entry& entry, int64_t unixTime);
    static std::optional<long> bestThisWeek(const Entry& entry, int64_t unixTime);
    const std::map<std::string, Entry>& entries() const { return entries_; }
    const std::string& path() const { return path_; }

private:
    bool save() const;
    bool keepDamagedFile();

    std::string path_;
    bool readOnly_ = false;  // a damaged file could not be kept aside: never overwrite it
    std::map<std::string, Entry> entries_;
    mutable engine::BackgroundFileWriter writer_;  // last member: stopped before the rest is destroyed
};

}  // namespace platform
