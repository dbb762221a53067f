#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/AtomicFile.h"

using engine::BackgroundFileWriter;

namespace {

std::vector<uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

// A disk that records every write and can be held busy until the test lets it go.
class FakeDisk {
public:
    bool write(const std::vector<uint8_t>& content) {
        std::unique_lock lock(mutex_);
        ++started_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !held_; });
        written_.emplace_back(content.begin(), content.end());
        return written_.back() != "bad";
    }
    BackgroundFileWriter::WriteFn fn() {
        return [this](const std::string&, const std::vector<uint8_t>& content) { return write(content); };
    }
    void hold() { setHeld(true); }
    void release() { setHeld(false); }
    void waitUntilStarted(int n) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_ >= n; });
    }
    std::vector<std::string> written() {
        std::lock_guard lock(mutex_);
        return written_;
    }

private:
    void setHeld(bool held) {
        std::lock_guard lock(mutex_);
        held_ = held;
        changed_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    int started_ = 0;
    std::vector<std::string> written_;
};

TEST(BackgroundFileWriter, SubmitNeverWaitsForTheDiskAndTheLastSnapshotWins) {
    FakeDisk disk;
    BackgroundFileWriter writer(disk.fn());
    disk.hold();
    ASSERT_TRUE(writer.submit("f", bytes("1")));
    disk.waitUntilStarted(1);
    // The disk is stuck on "1": these return at once, and "3" replaces "2" in the queue.
    ASSERT_TRUE(writer.submit("f", bytes("2")));
    ASSERT_TRUE(writer.submit("f", bytes("3")));
    EXPECT_EQ(writer.writes(), 0u);

    uint64_t writesSeenByWait = 0;
    std::thread waiter([&] {
        EXPECT_TRUE(writer.wait());
        writesSeenByWait = writer.writes();
    });
    disk.release();
    waiter.join();
    EXPECT_EQ(writesSeenByWait, 2u) << "wait() returns only once everything is on disk";
    EXPECT_EQ(disk.written(), (std::vector<std::string>{"1", "3"}));
}

TEST(BackgroundFileWriter, WaitReportsWhetherTheLastWriteSucceeded) {
    FakeDisk disk;
    BackgroundFileWriter writer(disk.fn());
    EXPECT_TRUE(writer.wait()) << "nothing queued";
    writer.submit("f", bytes("bad"));
    EXPECT_FALSE(writer.wait());
    EXPECT_TRUE(writer.lastWriteFailed());
    writer.submit("f", bytes("good"));
    EXPECT_TRUE(writer.wait());
    EXPECT_FALSE(writer.lastWriteFailed());
    EXPECT_EQ(writer.writes(), 1u);
}

TEST(BackgroundFileWriter, DiscardDropsTheQueuedSnapshot) {
    FakeDisk disk;
    BackgroundFileWriter writer(disk.fn());
    disk.hold();
    writer.submit("f", bytes("1"));
    disk.waitUntilStarted(1);
    writer.submit("f", bytes("2"));
    std::thread releaser([&] { disk.release(); });
    writer.discard();  // waits for "1", never writes "2"
    releaser.join();
    EXPECT_TRUE(writer.wait());
    EXPECT_EQ(disk.written(), (std::vector<std::string>{"1"}));
}

TEST(BackgroundFileWriter, ShutdownWritesWhatIsQueuedAndNothingAfter) {
    FakeDisk disk;
    BackgroundFileWriter writer(disk.fn());
    writer.submit("f", bytes("last"));
    writer.shutdown();
    EXPECT_EQ(disk.written(), (std::vector<std::string>{"last"}));
    EXPECT_FALSE(writer.submit("f", bytes("late")));
    EXPECT_TRUE(writer.wait());
    EXPECT_EQ(disk.written(), (std::vector<std::string>{"last"}));
}

}  // namespace
