#include <gtest/gtest.h>

#include <chrono>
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
        return !failing_ && written_.back() != "bad";
    }
    // While failing, every write fails.
    void fail(bool failing) {
        std::lock_guard lock(mutex_);
        failing_ = failing;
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
    // Every write tried, in order, failed ones included.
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
    bool failing_ = false;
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

TEST(BackgroundFileWriter, AFailedWriteIsTriedAgainUntilItLandsOrSomethingNewerReplacesIt) {
    FakeDisk disk;
    BackgroundFileWriter writer(disk.fn(), std::chrono::milliseconds(5));
    disk.fail(true);
    writer.submit("f", bytes("1"));
    EXPECT_FALSE(writer.wait());
    disk.waitUntilStarted(4);  // tried again by itself, without a new submit
    EXPECT_EQ(writer.writes(), 0u);
    disk.fail(false);
    EXPECT_TRUE(writer.wait());
    EXPECT_EQ(writer.writes(), 1u);
    EXPECT_EQ(disk.written().back(), "1");
    const size_t landed = disk.written().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(disk.written().size(), landed) << "a write that landed is not repeated";

    // A newer content replaces the failed one: the old one is never tried after it.
    disk.fail(true);
    writer.submit("f", bytes("2"));
    EXPECT_FALSE(writer.wait());
    writer.submit("f", bytes("3"));
    disk.fail(false);
    EXPECT_TRUE(writer.wait());
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(disk.written().back(), "3");

    // discard() forgets a failed content, and shutdown() does not try one again.
    disk.fail(true);
    writer.submit("f", bytes("4"));
    EXPECT_FALSE(writer.wait());
    writer.discard();
    EXPECT_FALSE(writer.lastWriteFailed());
    const size_t tried = disk.written().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(disk.written().size(), tried);

    FakeDisk other;
    other.fail(true);
    BackgroundFileWriter patient(other.fn(), std::chrono::hours(1));
    patient.submit("f", bytes("5"));
    EXPECT_FALSE(patient.wait());
    patient.shutdown();
    EXPECT_EQ(other.written(), std::vector<std::string>{"5"});
}

TEST(BackgroundFileWriter, DiscardDropsTheQueuedSnapshot) {
    FakeDisk disk;
    BackgroundFileWriter writer(disk.fn());
    disk.hold();
    writer.submit("f", bytes("1"));
    disk.waitUntilStarted(1);
    writer.submit("f", bytes("2"));
    // The disk must stay busy until discard() has dropped "2": let it go a moment later (released
    // at once, the writer could finish "1" and start "2" before discard() is even called).
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        disk.release();
    });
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
