/*
 * Fills a store in the test process, flushes it to disk, then runs the store-dump tool as a child
 * process on the same folder and checks its exit code and printed text. The two processes share
 * only the files, so a value must be flushed before the tool runs, and the game must reload before
 * it can see what the tool wrote.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "zq/GameFixture.h"
#include "zq/ZQEncryption.h"
#include "zq/ZQUserDefault.h"
#include "zq/ZQWorldTimeRequest.h"

namespace {

class StoreDumpTest : public GameStoreTest {
protected:
    // Runs the tool on the test's writable folder: its exit code and everything it printed.
    int dump(std::string& output, const std::string& options = "") const {
        // The quotes keep a folder with spaces as one argument, while the options stay unquoted so
        // they can hold several words. popen reads standard output only, so error messages are
        // sent there too.
        const std::string command = std::string(CORVATTA_BUILD_DIR) + "/tools/store-dump/store-dump --dir '" +
                                    writable() + "' " + options + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return -1;
        char buf[4096];
        // Reading to the end before pclose keeps a long dump from blocking on a full pipe.
        for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) output.append(buf, n);
        const int status = pclose(pipe);
        // A tool killed by a signal gives -1, which matches none of the exit codes 0, 1 and 2
        // expected below.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void writeShop(const std::string& bytes) {
        ASSERT_TRUE(engine::FileUtils::getInstance().writeStringToFile(bytes, writable() + "kavopin0"));
    }
};

}  // namespace

TEST_F(StoreDumpTest, PrintsTheDecipheredSettingsAndShopFile) {
    auto store = ZQUserDefault::getInstance();
    store->setIntegerForKey("coins", 125);
    store->setBoolForKey("tutorial_completed", true);
    store->setStringForKey("last_name", "Ada Lovelace");
    engine::UserDefault::getInstance().setBoolForKey("gamesoundEffects", true);
    // This one flush has to cover the values set through both stores.
    ASSERT_TRUE(engine::UserDefault::getInstance().flush());
    writeShop(ZQEncryption::encryptString(R"({"puritems":[2000,2004],"purisnotnew":[]})"));

    std::string out;
    ASSERT_EQ(dump(out), 0) << out;
    EXPECT_NE(out.find("  coins = 125\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  tutorial_completed = 1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  last_name = Ada Lovelace\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  gamesoundEffects = "), std::string::npos) << out;
    EXPECT_NE(out.find("[plain]"), std::string::npos) << out;
    // The file was written without spaces, so finding "[2000, 2004]" shows that the tool parsed
    // and reprinted it.
    EXPECT_NE(out.find("\"puritems\": [2000, 2004]"), std::string::npos) << out;
    EXPECT_EQ(out.find(ZQEncryption::encryptString("coins")), std::string::npos) << "no cipher text is shown";
}

TEST_F(StoreDumpTest, ReportsFilesItCannotShow) {
    struct Case {
        const char* what;
        std::string shop;
        const char* message;
    };
    const Case cases[] = {
        {"plain JSON where cipher text belongs", R"({"puritems":[]})", "does not decipher"},
        {"cipher text of something that is not JSON", ZQEncryption::encryptString("hello world"), "not JSON"},
    };
    for (const Case& c : cases) {
        writeShop(c.shop);
        std::string out;
        EXPECT_EQ(dump(out), 1) << c.what;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.what << ": " << out;
        // Both cases end in exit code 1, so the messages tell them apart.
        EXPECT_NE(out.find("no such file"), std::string::npos) << "the settings file was never written";
    }
}

// The world clock's addresses are plain settings: the tool stores them beside what the game kept,
// and the game asks the stored address.
TEST_F(StoreDumpTest, SetStoresAPlainSettingTheGameReads) {
    ZQUserDefault::getInstance()->setIntegerForKey("coins", 125);
    ASSERT_TRUE(engine::UserDefault::getInstance().flush());

    std::string out;
    ASSERT_EQ(dump(out, "--set world_time_url_0=http://127.0.0.1:8080/"), 0) << out;
    EXPECT_NE(out.find("  world_time_url_0 = http://127.0.0.1:8080/  [plain]\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  coins = 125\n"), std::string::npos) << "the game's settings stay: " << out;

    // The copy in memory predates the tool's write.
    engine::UserDefault::getInstance().reload();
    EXPECT_EQ(ZQWorldTimeRequest().getUrl(0), "http://127.0.0.1:8080/");
    // Only index 0 was stored, so index 1 still gives the built-in address.
    EXPECT_EQ(ZQWorldTimeRequest().getUrl(1), ZQWorldTimeRequest::kDefaultUrls[1]);

    std::string bad;
    // Nothing stands before the equals sign; the refusal has its own code, 2, apart from the 1 for
    // files that cannot be shown.
    EXPECT_EQ(dump(bad, "--set =nothing"), 2) << "a setting needs a key";
}
