/*
 * Checks how ShopDataModel keeps its lists in the enciphered shop file: what it writes, when it
 * writes and what it makes of incomplete or damaged content. A typical test prepares the file,
 * loads a model, changes it, and calls flush() before it looks at the file, since saves may still
 * be pending until then. Writes are detected in two ways, by a changed inode or by counting
 * temporary files with FileSaves. Loading a second model then shows what really reached the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

// Compared as exact text, so the order of the members and the absence of blanks count too.
constexpr const char* kEmpty = R"({"puritems":[],"purisnotnew":[],"itemskills":[],"itemmodes":[]})";

// Adds a quiet log and a way to make models that are separate from the one ShopManager holds.
class ShopFile : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // The log level is shared by the whole process, so it is remembered here and put back in
        // TearDown for the tests that follow.
        level_ = engine::logLevel();
        engine::setLogLevel(engine::LogLevel::Silent);  // damaged files are logged on purpose here
    }
    void TearDown() override {
        engine::setLogLevel(level_);
        ShopTest::TearDown();
    }

    // Reads the shop file as it is now. release() gives up the reference that came with new and
    // leaves the returned RefPtr as the holder, so a test can end the model with reset().
    engine::RefPtr<ShopDataModel> load() {
        auto* raw = new ShopDataModel();
        engine::RefPtr<ShopDataModel> model(raw);
        raw->release();
        return model;
    }

    engine::LogLevel level_ = engine::LogLevel::Warning;
};

TEST_F(ShopFile, ANewFileHoldsTheFourEmptyListsEnciphered) {
    auto model = load();
    ASSERT_TRUE(model->flush());
    EXPECT_EQ(readShopJson(), kEmpty);
    // The raw bytes are searched for a member name, which plain JSON would contain.
    const std::string raw = readRaw(shopPath());
    EXPECT_EQ(raw.find("puritems"), std::string::npos) << "the file is enciphered";
    EXPECT_EQ(ZQEncryption::decryptString(raw).back(), '}') << "no trailing newline";
    EXPECT_TRUE(model->get_items().empty());
}

// Items keep the order in which they were bought, and a repeated call leaves both the list and the
// file alone.
TEST_F(ShopFile, ListsGrowAtTheEndOnceAndOnlyNewNumbersAreWritten) {
    auto model = load();
    model->purchase(2000);
    model->purchase(7000);
    model->set_as_not_new(7000);
    ASSERT_TRUE(model->flush());
    EXPECT_EQ(readShopJson(), R"({"puritems":[2000,7000],"purisnotnew":[7000],"itemskills":[],"itemmodes":[]})");

    // A save renames a new file over the old one, so an unchanged inode means that no save took
    // place.
    const ino_t before = shopInode();
    model->purchase(2000);
    model->set_as_not_new(7000);
    ASSERT_TRUE(model->flush());
    EXPECT_EQ(shopInode(), before) << "nothing new, nothing written";

    // Numbers are not checked against the catalogue: -7 is stored like any other.
    model->purchase(-7);
    ASSERT_TRUE(model->flush());
    EXPECT_NE(shopInode(), before);
    EXPECT_EQ(model->get_items(), (std::vector<SHOP_ITEM>{2000, 7000, -7}));
    EXPECT_TRUE(model->isPurchased(7000));
    EXPECT_FALSE(model->isPurchased(2001));
    EXPECT_TRUE(model->is_not_new(7000));
    EXPECT_FALSE(model->is_not_new(2000));

    // The first model goes away before the second loads, so the values below can only come from
    // the file.
    model.reset();
    auto reloaded = load();
    EXPECT_EQ(reloaded->get_items(), (std::vector<SHOP_ITEM>{2000, 7000, -7}));
    EXPECT_TRUE(reloaded->is_not_new(7000));
}

TEST_F(ShopFile, ANewFileIsWrittenOnceAndABatchOfChangesOnceAtItsEnd) {
    // Watching starts before the load, so that the creation of the new file is counted too.
    auto writes = watchShopFile();
    auto model = load();
    ASSERT_TRUE(model->flush());
    EXPECT_EQ(writes.take(), 1) << "the new file is written with its lists at once";
    {
        // Holds back saves until the outermost batch ends; the end of the inner one must not
        // write, which the count of 0 further down confirms.
        ShopDataModel::SaveBatch batch(model.get());
        model->purchase(2000);
        {
            ShopDataModel::SaveBatch inner(model.get());
            model->set_as_not_new(2000);
            model->add_mode_lock(2, 3001);
        }
        model->purchase(7000);
        // Clears only the seen count, so the entry ends with locks 2 and seenunlock 0.
        model->reset_modes_locks_seen_unlocked_count(3001);
        // Inside a batch flush() still reports success, although the changes have not gone to the
        // file.
        ASSERT_TRUE(model->flush());
        EXPECT_EQ(writes.take(), 0) << "nothing is written while the batch lives";
        EXPECT_EQ(readShopJson(), kEmpty);
        EXPECT_TRUE(model->isPurchased(7000)) << "the document in memory is up to date";
    }
    ASSERT_TRUE(model->flush());
    // Five changes make one save; take() starts again from zero at each call.
    EXPECT_EQ(writes.take(), 1);
    // What the same changes write one by one.
    const char* expected = R"({"puritems":[2000,7000],"purisnotnew":[2000],"itemskills":[],)"
                           R"("itemmodes":[{"mode_id":3001,"locks":2,"seenunlock":0}]})";
    EXPECT_EQ(readShopJson(), expected);

    {
        ShopDataModel::SaveBatch unchanged(model.get());
        model->purchase(2000);
    }
    ASSERT_TRUE(model->flush());
    EXPECT_EQ(writes.take(), 0) << "a batch that changed nothing writes nothing";
    { ShopDataModel::SaveBatch none(nullptr); }

    model.reset();
    EXPECT_EQ(load()->get_items(), (std::vector<SHOP_ITEM>{2000, 7000}));
}

// Missing lists are added behind the members already there, and unknown members such as "other"
// stay. In the mixed list only 7000 and -2147483648 are ints; 2000.0 is not one and 4294967296
// does not fit, yet the skipped elements remain in the file, as nothing was added and nothing is
// rewritten.
TEST_F(ShopFile, LoadCompletesMissingMembersAndSkipsElementsThatAreNotInts) {
    const struct {
        const char* stored;
        const char* loaded;  // the file after the load
        bool rewritten;
        std::vector<SHOP_ITEM> owned;
    } cases[] = {
        {R"({"purisnotnew":[2000]})", R"({"purisnotnew":[2000],"puritems":[],"itemskills":[],"itemmodes":[]})",
         true, {}},
        {R"({"itemmodes":[],"other":1,"puritems":[7000]})",
         R"({"itemmodes":[],"other":1,"puritems":[7000],"purisnotnew":[],"itemskills":[]})", true, {7000}},
        {R"({"itemskills":[],"itemmodes":[],"puritems":[2000],"purisnotnew":[]})",
         R"({"itemskills":[],"itemmodes":[],"puritems":[2000],"purisnotnew":[]})", false, {2000}},
        {R"({"puritems":["2000",7000,2000.0,{"id":2001},[2002],null,true,4294967296,-2147483648],"purisnotnew":[],"itemskills":[],"itemmodes":[]})",
         nullptr, false, {7000, -2147483648}},
        {R"({"puritems":[2005],"puritems":[2006],"purisnotnew":[],"itemskills":[],"itemmodes":[]})", nullptr, false,
         {2005}},  // the first member of a name wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        writeShopJson(c.stored);
        // Taken after the test's own write and before the load, so a difference can only come from
        // the model.
        const ino_t before = shopInode();
        auto model = load();
        ASSERT_TRUE(model->flush());
        // A null loaded means that the file must keep exactly the stored text.
        EXPECT_EQ(readShopJson(), c.loaded ? c.loaded : c.stored);
        EXPECT_EQ(shopInode() != before, c.rewritten);
        EXPECT_EQ(model->get_items(), c.owned);
        EXPECT_EQ(model->isPurchased(2000), std::count(c.owned.begin(), c.owned.end(), 2000) > 0);
        // Gaps and odd elements do not count as damage, so no copy is set aside.
        EXPECT_FALSE(fs::exists(shopPath() + ".bad"));
    }
}

// Damage to the root, the syntax, a list's type or the encipherment has one outcome: the old bytes
// move to the .bad file and the shop starts anew. The last case gives its length explicitly,
// because the text begins with a zero byte that would otherwise end it.
TEST_F(ShopFile, AnUnreadableFileIsKeptAsBadAndStartsEmpty) {
    const std::string cases[] = {
        ZQEncryption::encryptString("[2000,7000]"),                   // root is not an object
        ZQEncryption::encryptString(R"({"puritems":[2000,7000)"),      // cut short
        ZQEncryption::encryptString(R"({"puritems":{"2000":true}})"),  // a list that is not one
        ZQEncryption::encryptString(R"({"itemmodes":7})"),
        R"({"puritems":[2000]})",  // not enciphered
        std::string("\x00\x01\xff garbage", 12),
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        writeRaw(shopPath(), bytes);
        auto model = load();
        ASSERT_TRUE(model->flush());
        EXPECT_EQ(readRaw(shopPath() + ".bad"), bytes) << "the damaged file is kept";
        EXPECT_EQ(readShopJson(), kEmpty);
        EXPECT_TRUE(model->get_items().empty());
        // Removed so that the next case cannot pass on the copy left by this one.
        fs::remove(shopPath() + ".bad");
    }
}

// The stored entry for 3001 has its locks as text, so it is passed over and kept, and the first
// call appends a proper entry behind it.
TEST_F(ShopFile, ModeLocksCountPerItem) {
    writeShopJson(R"({"puritems":[],"purisnotnew":[],"itemskills":[],"itemmodes":[5,"x",{"mode_id":3001,"locks":"2"}]})");
    auto model = load();
    model->add_mode_lock(2, 3001);
    ASSERT_TRUE(model->flush());
    EXPECT_EQ(readShopJson(),
              R"({"puritems":[],"purisnotnew":[],"itemskills":[],"itemmodes":[5,"x",{"mode_id":3001,"locks":"2"},)"
              R"({"mode_id":3001,"locks":2,"seenunlock":2}]})");
    // Later calls add to the entry: 2 + 1 = 3 for 3001, in both the unlocked and the seen count.
    model->add_mode_lock(1, 3001);
    model->add_mode_lock(4, 3002);
    EXPECT_EQ(model->get_modes_locks_unlocked_count(3001), 3);
    EXPECT_EQ(model->get_modes_locks_seen_unlocked_count(3001), 3);
    EXPECT_EQ(model->get_modes_locks_unlocked_count(3002), 4);
    // An item without an entry counts as 0.
    EXPECT_EQ(model->get_modes_locks_unlocked_count(3003), 0);

    model->reset_modes_locks_seen_unlocked_count(3001);
    // Flushed before the inode is read; a save still pending would change it later and look like a
    // write by the next call.
    ASSERT_TRUE(model->flush());
    const ino_t before = shopInode();
    model->reset_modes_locks_seen_unlocked_count(3003);
    ASSERT_TRUE(model->flush());
    EXPECT_EQ(shopInode(), before) << "nothing matched, nothing written";

    model.reset();
    auto reloaded = load();
    // Only the seen count of 3001 went back to 0; its unlocked count and the entry for 3002 are
    // untouched.
    EXPECT_EQ(reloaded->get_modes_locks_seen_unlocked_count(3001), 0);
    EXPECT_EQ(reloaded->get_modes_locks_unlocked_count(3001), 3);
    EXPECT_EQ(reloaded->get_modes_locks_seen_unlocked_count(3002), 4);
}

}  // namespace
