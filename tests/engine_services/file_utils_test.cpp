#include "engine/services/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/AssetMisses.h"
#include "engine_services/TestSupport.h"

using engine::FileUtils;
using namespace testing_support;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"HD/a.png", "a.png", "b.png", "fonts/x.ttf", "SD/c.png",
                                 "HD/fortune_wheel/fortune_wheel_button/Asset 9.png"})
            writeFile(folders.resource(name), name);
        writeFile(folders.dir() / "secret.txt", "secret");
        fu.setSearchPaths({"HD"});
    }
    ServiceFolders folders;
    FileUtils& fu = FileUtils::getInstance();
};

TEST_F(FileUtilsTest, LooksUpEachSearchPathThenTheRoot) {
    EXPECT_EQ(fu.getSearchPaths(), std::vector<std::string>{"HD/"});
    struct Case {
        const char* name;
        const char* expected;  // relative to the resource root; "" = absent
    } cases[] = {
        {"a.png", "HD/a.png"},  // the search path wins over the root
        {"b.png", "b.png"},
        {"fonts/x.ttf", "fonts/x.ttf"},
        {"fortune_wheel/fortune_wheel_button/Asset 9.png", "HD/fortune_wheel/fortune_wheel_button/Asset 9.png"},
        {"c.png", ""},  // only in a folder that is not searched
        {"missing.png", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string expected = *c.expected ? folders.resource(c.expected) : "";
        EXPECT_EQ(fu.fullPathForFilename(c.name), expected);
        EXPECT_EQ(fu.isFileExist(c.name), !expected.empty());
    }
    EXPECT_EQ(fu.getStringFromFile("fortune_wheel/fortune_wheel_button/Asset 9.png"),
              "HD/fortune_wheel/fortune_wheel_button/Asset 9.png");
}

// A found name is remembered until the search paths or the root change; a missing one is looked
// for again, so a file that appears later is found.
TEST_F(FileUtilsTest, FoundNamesAreRememberedUntilTheLookupChanges) {
    EXPECT_EQ(fu.fullPathForFilename("b.png"), folders.resource("b.png"));
    writeFile(folders.resource("HD/b.png"), "HD/b.png");
    EXPECT_EQ(fu.fullPathForFilename("b.png"), folders.resource("b.png")) << "remembered";
    fu.setSearchPaths({"HD"});
    EXPECT_EQ(fu.fullPathForFilename("b.png"), folders.resource("HD/b.png"));

    EXPECT_EQ(fu.fullPathForFilename("late.png"), "");
    writeFile(folders.resource("late.png"), "late");
    EXPECT_EQ(fu.fullPathForFilename("late.png"), folders.resource("late.png"));
}

TEST_F(FileUtilsTest, MissingFileReadsEmptyAndIsRecorded) {
    engine::AssetMisses::instance().clear();
    EXPECT_EQ(fu.getStringFromFile("nothing/here.json"), "");
    EXPECT_TRUE(fu.getDataFromFile("nothing/here.json").empty());
    EXPECT_EQ(engine::AssetMisses::instance().snapshot().size(), 1u);
}

TEST_F(FileUtilsTest, RefusesPathsThatLeaveBothRoots) {
    writeFile(folders.writable() + "saved.txt", "saved");
    const std::string outside = folders.dir() / "secret.txt";
    for (const std::string& name :
         {std::string("../secret.txt"), std::string("HD/../../secret.txt"), std::string("./../secret.txt"),
          outside, folders.resource("../secret.txt"), std::string("/etc/passwd")}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fu.fullPathForFilename(name), "");
        EXPECT_EQ(fu.getStringFromFile(name), "");
    }
    // Absolute paths inside a root are fine.
    EXPECT_EQ(fu.getStringFromFile(folders.resource("b.png")), "b.png");
    EXPECT_EQ(fu.getStringFromFile(folders.writable() + "saved.txt"), "saved");

    fu.setSearchPaths({"../", "/tmp/", "HD"});
    EXPECT_EQ(fu.getSearchPaths(), std::vector<std::string>{"HD/"});
}

TEST_F(FileUtilsTest, WritesAreAtomicAndStayInTheWritableFolder) {
    const std::string bytes("\0\xff binary\r\n", 11);
    const std::string target = folders.writable() + "sub/f.bin";
    ASSERT_TRUE(fu.writeStringToFile("old", target));
    ASSERT_TRUE(fu.writeStringToFile(bytes, target));
    EXPECT_EQ(readFile(target), bytes);
    EXPECT_EQ(fu.getStringFromFile(target), bytes);
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folders.writable() + "sub")) ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";

    ASSERT_TRUE(fu.writeStringToFile("rel", "rel.txt"));
    EXPECT_EQ(readFile(folders.writable() + "rel.txt"), "rel");

    const std::string outside = folders.dir() / "outside.txt";
    EXPECT_FALSE(fu.writeStringToFile("x", outside));
    EXPECT_FALSE(fu.writeStringToFile("x", "../outside.txt"));
    EXPECT_FALSE(fu.writeStringToFile("x", folders.writable() + "../outside.txt"));
    EXPECT_FALSE(std::filesystem::exists(outside));

    EXPECT_TRUE(fu.removeFile(target));
    EXPECT_FALSE(fu.removeFile(target));
    EXPECT_FALSE(fu.removeFile(folders.dir() / "secret.txt"));
    EXPECT_TRUE(std::filesystem::exists(folders.dir() / "secret.txt"));
}

TEST(FileUtilsWritablePath, DefaultsFollowXdgThenHomeAndAreCreated) {
    TempDir tmp;
    auto& fu = FileUtils::getInstance();
    {
        ScopedEnv xdg("XDG_DATA_HOME", (tmp / "xdg").c_str());
        fu.setWritablePath("");
        EXPECT_EQ(fu.getWritablePath(), tmp / "xdg/corvatta/");
        EXPECT_TRUE(std::filesystem::is_directory(tmp / "xdg/corvatta"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", (tmp / "home").c_str());
        fu.setWritablePath("");
        EXPECT_EQ(fu.getWritablePath(), tmp / "home/.local/share/corvatta/");
    }
    fu.setWritablePath(tmp / "custom//dir");
    EXPECT_EQ(fu.getWritablePath(), tmp / "custom/dir/");
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "custom/dir"));
}

}  // namespace
