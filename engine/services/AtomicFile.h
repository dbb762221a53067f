#pragma once
// Whole-file reads and crash-safe whole-file writes.
//
// A write goes to a temporary file beside the target, is flushed to the disk, and then renamed over
// the target, so a crash or power cut leaves either the old file or the new one, never a torn one.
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

// Replaces `path` with `size` bytes. Returns false (and logs why) when anything fails; the old
// file is then untouched and no temporary file is left behind.
bool writeFileAtomically(const std::string& path, const void* data, size_t size);

// Writes one file atomically on its own thread, so the caller never waits for the disk.
//
// submit() queues the next content and returns at once; a queued content not yet being written is
// replaced by a newer one, so only the latest snapshot reaches the disk. wait() blocks until the
// queue is empty and reports whether the last write succeeded. A failed write is not repeated by
// the writer: the owner sees lastWriteFailed() and submits again when it wants to retry.
// A forked child gets a writer of its own (the thread is started again on first use).
class BackgroundFileWriter {
public:
    using WriteFn = std::function<bool(const std::string& path, const std::vector<uint8_t>& bytes)>;

    BackgroundFileWriter();
    explicit BackgroundFileWriter(WriteFn write);  // tests replace the disk
    ~BackgroundFileWriter();  // shutdown()

    // False (and nothing queued) after shutdown().
    bool submit(std::string path, std::vector<uint8_t> bytes);
    // Waits until nothing is queued or being written. False when the last write failed.
    bool wait();
    // Drops the queued content, waits for the write in progress and forgets a failure.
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

    WriteFn write_;
    mutable std::mutex mutex_;
    std::unique_ptr<std::condition_variable> wake_ = std::make_unique<std::condition_variable>();
    std::unique_ptr<std::condition_variable> idle_ = std::make_unique<std::condition_variable>();
    std::unique_ptr<std::thread> thread_;
    std::optional<Job> queued_;
    std::optional<Job> writing_;
    bool stopping_ = false;
    bool stopped_ = false;
    bool lastFailed_ = false;
    uint64_t writes_ = 0;
};

}  // namespace engine
