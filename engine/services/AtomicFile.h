#pragma once
// Whole-file reads and crash-safe whole-file writes.
//
// A write goes to a temporary file beside the target, is flushed to the disk, and then renamed over
// the target, so a crash or power cut leaves either the old file or the new one, never a torn one.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

enum class ReadResult { Ok, Missing, Failed };

// Reads the whole file into `out` (cleared first). Missing means "no such file".
ReadResult readWholeFile(const std::string& path, std::vector<uint8_t>& out);

// Replaces `path` with `size` bytes. Returns false when anything fails; the old file is then
// untouched and no temporary file is left behind. Why it failed is logged, or put in `*why`
// instead when that is given.
bool writeFileAtomically(const std::string& path, const void* data, size_t size, std::string* why = nullptr);

// Removes from `dir` the temporary files that writes of processes no longer running left behind
// (a process killed between creating its temporary file and renaming it). Returns how many.
size_t removeStaleTempFiles(const std::string& dir);

// How many damaged copies of one file are kept: "<name>.bad", then "<name>.bad.2" and on.
constexpr int kMaxDamagedCopies = 5;
// Moves a damaged file (or a folder or anything else standing in its place) aside under the first
// free name of its damaged copies, so that the store can start afresh and nothing is lost. Once
// every name is taken, the newest copy replaces the last one. False (and nothing moved) when the
// move fails; `keptAs` gets the name it was kept under.
bool keepDamagedCopy(const std::string& path, std::string* keptAs = nullptr);
// Every name a damaged copy of `path` may have, in the order they are used.
std::vector<std::string> damagedCopyPaths(const std::string& path);

// Writes one file atomically on its own thread, so the caller never waits for the disk.
//
// submit() queues the next content and returns at once; a queued content not yet being written is
// replaced by a newer one, so only the latest snapshot reaches the disk. wait() blocks until the
// queue is empty and reports whether the last write succeeded.
//
// A failed write is kept and tried again every `retryInterval` until it lands or a newer content
// replaces it; wait() tries it once more at once. Its failure is logged once, and again only when
// a write lands after it. shutdown() writes a queued content but does not try a failed one again.
// A forked child gets a writer of its own (the thread is started again on first use).
class BackgroundFileWriter {
public:
    using WriteFn = std::function<bool(const std::string& path, const std::vector<uint8_t>& bytes)>;

    static constexpr std::chrono::milliseconds kRetryInterval{1000};

    BackgroundFileWriter();
    // Tests replace the disk (an empty function writes the real file) and the pause between tries
    // of a failed write.
    explicit BackgroundFileWriter(WriteFn write, std::chrono::milliseconds retryInterval = kRetryInterval);
    ~BackgroundFileWriter();  // shutdown()

    // False (and nothing queued) after shutdown().
    bool submit(std::string path, std::vector<uint8_t> bytes);
    // Waits until nothing is queued or being written, trying a failed write once more. False when
    // the last write failed (it is still tried again later).
    bool wait();
    // Drops the queued content and a failed one, waits for the write in progress and forgets the
    // failure.
    void discard();
    // Writes what is queued, then stops the thread; later submits are refused.
    void shutdown();

    bool lastWriteFailed() const;
    uint64_t writes() const;  // successful writes so far

    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

private:
    struct Job {
        std::string path;
        std::vector<uint8_t> bytes;
    };
    friend struct ForkGuard;
    void run();
    void startLocked();
    void prepareFork();
    void parentAfterFork();
    void childAfterFork();

    // On the writer thread: one write, logging a failure when it is news.
    bool writeLogged(const Job& job);

    WriteFn write_;
    std::string why_;  // why the default disk's last write failed (writer thread only)
    const std::chrono::milliseconds retryInterval_;
    mutable std::mutex mutex_;
    std::unique_ptr<std::condition_variable> wake_ = std::make_unique<std::condition_variable>();
    std::unique_ptr<std::condition_variable> idle_ = std::make_unique<std::condition_variable>();
    std::unique_ptr<std::thread> thread_;
    std::optional<Job> queued_;
    std::optional<Job> writing_;
    bool retrying_ = false;  // queued_ holds a content whose write failed
    bool hurry_ = false;     // try the failed content now
    std::chrono::steady_clock::time_point retryAt_;
    uint64_t attempts_ = 0;  // writes tried so far
    bool stopping_ = false;
    bool stopped_ = false;
    bool lastFailed_ = false;
    uint64_t writes_ = 0;
};

}  // namespace engine
