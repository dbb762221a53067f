/*
 * Exercises the key-value store through its memory, its file and its failure handling. Setters
 * change memory; the end-of-frame hooks or an explicit flush bring the changes to disk, and reload
 * throws memory away and reads the file again. The tests use that order of set, flush and reload
 * to tell what was really saved from what is just remembered. The store is one process-wide
 * instance, so the fixture reloads it before each test and clears it afterwards. Damaged files, a
 * blocked folder and a killed process check that saved data is neither half written nor silently
 * lost.
 */
#include "engine/services/UserDefault.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/FrameHooks.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/SettingsFile.h"
#include "engine_services/TestSupport.h"

using engine::UserDefault;
using namespace testing_support;

namespace {

// Counts matches that do not overlap, so "aa" is found twice in "aaaa". The searched text must not
// be empty: the position would then never advance and the loop would not end.
size_t countOf(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The folders are built as a member, before SetUp runs, so the reload already looks in this test's
// own folder. Without that reload the shared instance would still hold whatever the process last
// kept in memory.
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override { store.reload(); }
    void TearDown() override { store.clearAll(); }

    std::string storePath() const { return folders.writable() + UserDefault::fileName(); }
    // Reads and decodes the file without going through the store, so a test can check the disk
    // while the store's memory stays as it is. A missing file gives nullopt.
    std::optional<engine::SettingsMap> onDisk() const {
        auto bytes = readFile(storePath());
        if (!bytes) return std::nullopt;
        return engine::decodeSettings(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    }

    ServiceFolders folders;
    UserDefault& store = UserDefault::getInstance();
};

// Values are compared with == and not with a tolerance, so the saved form must keep every bit. One
// third, the largest float and the smallest subnormal float are values that a short decimal form
// would change.
TEST_F(UserDefaultTest, EveryTypeRoundTripsExactlyAcrossReopen) {
    // The length is given because the text starts with a zero byte; built from the bare literal,
    // the string would be empty. The same bytes serve as key and as value, so both sides must cope
    // with zeros, line ends and markup characters.
    const std::string binary("\0\x01\xff\xfe\r\n \"<x>&", 12);
    store.setBoolForKey("on", true);
    store.setBoolForKey("off", false);
    store.setIntegerForKey("min", INT_MIN);
    store.setIntegerForKey("max", INT_MAX);
    store.setIntegerForKey("neg", -1);
    store.setFloatForKey("tenth", 0.1f);
    store.setFloatForKey("huge", -FLT_MAX);
    store.setFloatForKey("tiny", FLT_TRUE_MIN);
    store.setDoubleForKey("third", 1.0 / 3.0);
    store.setDoubleForKey("dmin", DBL_MIN);
    store.setStringForKey("KALPMBNCKAKAKAKA", "LBKCMDNENFKAKAKA");  // the cipher's alphabet
    store.setStringForKey(binary, binary);
    store.setStringForKey("", "empty key");
    store.setStringForKey("empty value", "");
    store.setStringForKey("gone", "soon");
    // Set and deleted before any flush, so the key must not reach the file at all.
    store.deleteValueForKey("gone");
    ASSERT_TRUE(store.flush());

    // From here on each value has to come from the file. The boolean defaults below are the
    // opposite of what was stored, so a lost key cannot pass as a correct one.
    store.reload();
    EXPECT_TRUE(store.getBoolForKey("on", false));
    EXPECT_FALSE(store.getBoolForKey("off", true));
    EXPECT_EQ(store.getIntegerForKey("min"), INT_MIN);
    EXPECT_EQ(store.getIntegerForKey("max"), INT_MAX);
    EXPECT_EQ(store.getIntegerForKey("neg"), -1);
    EXPECT_EQ(store.getFloatForKey("tenth"), 0.1f);
    EXPECT_EQ(store.getFloatForKey("huge"), -FLT_MAX);
    EXPECT_EQ(store.getFloatForKey("tiny"), FLT_TRUE_MIN);
    EXPECT_EQ(store.getDoubleForKey("third"), 1.0 / 3.0);
    EXPECT_EQ(store.getDoubleForKey("dmin"), DBL_MIN);
    EXPECT_EQ(store.getStringForKey("KALPMBNCKAKAKAKA"), "LBKCMDNENFKAKAKA");
    EXPECT_EQ(store.getStringForKey(binary), binary);
    EXPECT_EQ(store.getStringForKey(""), "empty key");
    EXPECT_TRUE(store.hasKey("empty value"));
    // A stored empty string is a value of its own and must not be taken for an absent key, which
    // would give "default".
    EXPECT_EQ(store.getStringForKey("empty value", "default"), "");
    EXPECT_FALSE(store.hasKey("gone"));
}

// A number is accepted only if the whole text is one and it fits: 12abc does not read as 12, and
// 99999999999 is beyond the int limit of 2147483647. Nothing is flushed, as the rule concerns
// values held in memory.
TEST_F(UserDefaultTest, AbsentOrUnreadableValuesGiveTheDefault) {
    store.setStringForKey("word", "abc");
    store.setStringForKey("partly", "12abc");
    store.setStringForKey("overflow", "99999999999");
    EXPECT_EQ(store.getIntegerForKey("absent", 7), 7);
    EXPECT_TRUE(store.getBoolForKey("absent", true));
    EXPECT_EQ(store.getStringForKey("absent", "d"), "d");
    EXPECT_EQ(store.getIntegerForKey("word", 7), 7);
    EXPECT_EQ(store.getIntegerForKey("partly", 7), 7);
    EXPECT_EQ(store.getIntegerForKey("overflow", 7), 7);
    EXPECT_EQ(store.getFloatForKey("word", 1.5f), 1.5f);
    EXPECT_TRUE(store.getBoolForKey("word", true));
}

TEST_F(UserDefaultTest, WritesReachTheDiskOncePerFrameAndReadsNever) {
    // The counters belong to the shared instance, so the checks compare against their value at
    // this point and not against zero.
    const auto writes = store.fileWrites();
    for (int i = 0; i < 100; ++i) store.setIntegerForKey("key" + std::to_string(i), i);
    EXPECT_EQ(store.fileWrites(), writes) << "nothing is written before the frame ends";

    engine::runEndOfFrameHooks();
    ASSERT_TRUE(store.flush());  // the frame handed the store over; wait for the disk
    // One hundred changed keys, a frame end and a flush add up to a single write. The flush must
    // find the frame's write already covering everything and not add a second.
    EXPECT_EQ(store.fileWrites(), writes + 1);
    auto disk = onDisk();
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->size(), 100u);
    EXPECT_EQ(disk->at("key42"), "42");

    store.setIntegerForKey("key42", 42);  // unchanged value
    engine::runEndOfFrameHooks();
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.fileWrites(), writes + 1);

    const auto reads = store.fileReads();
    // With the file gone, any getter that went back to disk would miss key99 and return its
    // default.
    std::filesystem::remove(storePath());
    EXPECT_EQ(store.getIntegerForKey("key99"), 99) << "reads come from memory";
    EXPECT_EQ(store.fileReads(), reads);
}

// The child rewrites all keys with the same burst number again and again and is killed at an
// arbitrary moment. Whatever file remains must hold one whole burst, never a mix of two.
TEST_F(UserDefaultTest, ChildKilledDuringBurstsLeavesACompleteStore) {
    constexpr int kKeys = 20;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        const std::string padding(4096, '.');
        // The loop has no normal end, so the child never falls back into the test runner's code;
        // it leaves by the kill or by _exit.
        for (int burst = 1;; ++burst) {
            for (int k = 0; k < kKeys; ++k)
                store.setStringForKey("k" + std::to_string(k), std::to_string(burst) + padding);
            store.flush();
            // The signal is sent after the flush of burst 20, so the parent does not kill before
            // there are bursts to find.
            if (burst == 20 && write(ready[1], "r", 1) != 1) _exit(1);
        }
    }
    // The parent has to drop its own write end. Otherwise a child that died early would leave the
    // read below waiting for ever, where it now returns 0 and fails the assertion.
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1) << "the child died before writing";
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Being ended by a signal proves the child was still in its loop. Waiting for it first also
    // means that it can no longer touch the file when the parent reloads.
    ASSERT_TRUE(WIFSIGNALED(status));

    store.reload();
    EXPECT_FALSE(std::filesystem::exists(storePath() + ".bad"));
    const std::string first = store.getStringForKey("k0");
    ASSERT_FALSE(first.empty());
    // Conversion stops at the first dot of the padding, so "20...." reads as 20. Later bursts may
    // have landed before the kill, hence at least 20.
    EXPECT_GE(std::stoi(first), 20);
    for (int k = 1; k < kKeys; ++k) EXPECT_EQ(store.getStringForKey("k" + std::to_string(k)), first) << k;
}

TEST_F(UserDefaultTest, DamagedFileIsKeptAsBadAndTheStoreStartsEmpty) {
    store.setStringForKey("coins", "120");
    store.setStringForKey("pball", "2005");
    ASSERT_TRUE(store.flush());
    const std::string good = *readFile(storePath());

    std::string flipped = good;
    // One changed bit keeps the length the same, so this damage can be noticed only from the
    // content.
    flipped[flipped.size() / 2] ^= 0x20;
    // The four kinds are a foreign format, a file cut three bytes short, the flipped bit and an
    // empty file.
    const std::string damages[] = {"<?xml version=\"1.0\"?><userDefault/>", good.substr(0, good.size() - 3),
                                   flipped, ""};
    for (const auto& damaged : damages) {
        SCOPED_TRACE(damaged.size());
        writeFile(storePath(), damaged);
        // Frees the name for this round. With an older copy still there, the next one would go
        // under another name and the comparison below would read the wrong file.
        std::filesystem::remove(storePath() + ".bad");
        store.reload();
        EXPECT_FALSE(store.hasKey("coins"));
        EXPECT_EQ(readFile(storePath() + ".bad"), damaged);
        EXPECT_FALSE(std::filesystem::exists(storePath()));

        store.setStringForKey("fresh", "1");
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(readFile(storePath() + ".bad"), damaged) << "the damaged copy is never overwritten";
        store.reload();
        EXPECT_EQ(store.getStringForKey("fresh"), "1");
    }
}

// The removal from disk is checked right after clearAll with no flush in between, so it must be
// done by the time the call returns. The reload then shows that nothing brings the key back.
TEST_F(UserDefaultTest, ClearAllErasesKeysAndFile) {
    store.setBoolForKey("a", true);
    ASSERT_TRUE(store.flush());
    store.clearAll();
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_FALSE(std::filesystem::exists(storePath()));
    store.reload();
    EXPECT_FALSE(store.hasKey("a"));
}

TEST_F(UserDefaultTest, FailedWriteIsTriedAgainUntilItLandsAndSaidOnce) {
    // A plain file stands where a parent folder is needed, so the data folder below it cannot be
    // created and each write fails.
    const std::string blocker = folders.dir() / "blocker";
    writeFile(blocker, "a file where the folder should be");
    engine::FileUtils::getInstance().setWritablePath(blocker + "/data");
    store.reload();
    store.setStringForKey("coins", "120");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    for (int frame = 0; frame < 1000; ++frame) {
        // The value changes every tenth frame, at 0, 10 and so on up to 990, so new data keeps
        // arriving while older data is still unsaved. The last one, 990, is what must finally be
        // on disk.
        if (frame % 10 == 0) store.setIntegerForKey("frame", frame);  // the game keeps saving
        engine::runEndOfFrameHooks();
    }
    EXPECT_FALSE(store.flush()) << "still not on disk";
    const std::string failing = testing::internal::GetCapturedStderr();
    // One line break means one message for the whole outage, across a thousand frames and both
    // flushes.
    EXPECT_EQ(countOf(failing, "\n"), 1u) << failing;
    EXPECT_NE(failing.find(UserDefault::fileName()), std::string::npos) << failing;

    // Once the folder takes files again the writer lands the store by itself, and says so once.
    std::filesystem::remove(blocker);
    std::filesystem::create_directories(blocker + "/data");
    const std::string path = blocker + "/data/" + UserDefault::fileName();
    testing::internal::CaptureStderr();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // No hook and no flush runs in this loop, so a file that appears here was written by the
    // store's own retry. The deadline keeps a store that never retries from hanging the test.
    while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(store.flush());
    const std::string landed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countOf(landed, "saved after all"), 1u) << landed;
    auto bytes = readFile(path);
    ASSERT_TRUE(bytes);
    auto disk = engine::decodeSettings(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->at("coins"), "120");
    EXPECT_EQ(disk->at("frame"), "990");
}

TEST_F(UserDefaultTest, EveryDamagedFileIsKeptUpToTheBound) {
    // One damaged file more than there are names for: the newest takes the last name.
    for (int round = 1; round <= engine::kMaxDamagedCopies + 1; ++round) {
        writeFile(storePath(), "damaged " + std::to_string(round));
        // Each reload moves the damaged file aside and so clears the path for the next round's
        // file.
        store.reload();
    }
    const std::vector<std::string> copies = engine::damagedCopyPaths(storePath());
    ASSERT_EQ(copies.size(), static_cast<size_t>(engine::kMaxDamagedCopies));
    EXPECT_EQ(copies[0], storePath() + ".bad");
    EXPECT_EQ(copies[1], storePath() + ".bad.2");
    for (size_t i = 0; i + 1 < copies.size(); ++i) EXPECT_EQ(readFile(copies[i]), "damaged " + std::to_string(i + 1));
    // If the bound were 3, rounds 1 and 2 would keep their copies, and round 4 would replace round
    // 3 under the last name. The earliest copies are the ones that are never given up.
    EXPECT_EQ(readFile(copies.back()), "damaged " + std::to_string(engine::kMaxDamagedCopies + 1));

    // A folder in place of the store is moved aside like a damaged file; the store saves again.
    for (const std::string& copy : copies) std::filesystem::remove(copy);
    // The earlier copies are gone by now, so the plain .bad name is free. The folder is given a
    // subfolder so that the check can show its contents moved along with it.
    std::filesystem::create_directories(storePath() + "/inside");
    store.reload();
    EXPECT_TRUE(std::filesystem::is_directory(storePath() + ".bad/inside"));
    store.setStringForKey("coins", "5");
    ASSERT_TRUE(store.flush());
    store.reload();
    EXPECT_EQ(store.getStringForKey("coins"), "5");
}

}  // namespace
