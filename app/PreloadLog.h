#pragma once
// The start-up sequence's record of what it did, one line per step in the order run, such as
// "skeleton spine/confeti/confeti", "timer timer_gift_key", "sound ev_coin", "ads",
// "loading scene". Kept for the process; main thread only.
#include <string>
#include <vector>

class PreloadLog {
public:
    static PreloadLog& instance();
    void add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    PreloadLog() = default;
    std::vector<std::string> lines_;
};
