#include <gtest/gtest.h>

#include <vector>

#include "GameFixture.h"
#include "engine/services/UserDefault.h"
#include "zq/ZQEncryption.h"
#include "zq/ZQUserDefault.h"

using ZQUserDefaultTest = GameStoreTest;

namespace {

// What the engine's plain store holds under the enciphered name of `key`, deciphered.
std::string storedText(const char* key, bool* present = nullptr) {
    auto& store = engine::UserDefault::getInstance();
    const std::string name = ZQEncryption::encryptString(key);
    if (present) *present = store.hasKey(name);
    return ZQEncryption::decryptString(store.getStringForKey(name));
}

void storeRaw(const char* key, const std::string& text) {
    engine::UserDefault::getInstance().setStringForKey(ZQEncryption::encryptString(key), text);
}

}  // namespace

TEST_F(ZQUserDefaultTest, ReadAndWriteBackRules) {
    auto store = ZQUserDefault::getInstance();
    std::vector<bool> found;
    auto record = [&](bool f) { found.push_back(f); };
    bool present = true;

    // An absent int returns its default, counts as found and writes nothing.
    EXPECT_EQ(store->getIntegerForKey("coins", 0, record), 0);
    storedText("coins", &present);
    EXPECT_FALSE(present);

    // An absent bool writes its default back.
    EXPECT_FALSE(store->getBoolForKey("tutorial_completed", false, record));
    EXPECT_EQ(storedText("tutorial_completed", &present), "0");
    EXPECT_TRUE(present);

    // Only "1" is true.
    storeRaw("b2", ZQEncryption::encryptString("2"));
    storeRaw("b10", ZQEncryption::encryptString("10"));
    EXPECT_FALSE(store->getBoolForKey("b2", true, record));
    EXPECT_FALSE(store->getBoolForKey("b10", true, record));

    // An entry that does not decipher is rewritten with the default.
    storeRaw("score_0", ZQEncryption::encryptString("caf\xc3\xa9"));
    EXPECT_EQ(store->getIntegerForKey("score_0", 7, record), 7);
    EXPECT_EQ(storedText("score_0"), "7");

    EXPECT_EQ(found, (std::vector<bool>{true, false, true, true, false}));
}

TEST_F(ZQUserDefaultTest, PrintedFormsRoundTripAcrossARestart) {
    auto store = ZQUserDefault::getInstance();
    store->setIntegerForKey("coins", -125);
    store->setBoolForKey("gplayconnected", true);
    store->setFloatForKey("f", 2.5f);
    store->setStringForKey("s", "hello world");
    restart();
    EXPECT_EQ(storedText("coins"), "-125");
    EXPECT_EQ(storedText("f"), "2.500000");
    EXPECT_EQ(store->getIntegerForKey("coins", 0), -125);
    EXPECT_TRUE(store->getBoolForKey("gplayconnected", false));
    EXPECT_FLOAT_EQ(store->getFloatForKey("f", 0), 2.5f);
    EXPECT_EQ(store->getStringForKey("s", ""), "hello world");
}

TEST_F(ZQUserDefaultTest, NumbersReadTheirLeadingPart) {
    auto store = ZQUserDefault::getInstance();
    store->setStringForKey("n", "  42abc");
    EXPECT_EQ(store->getIntegerForKey("n", 0), 42);
    store->setStringForKey("n", "abc");
    EXPECT_EQ(store->getIntegerForKey("n", 5), 0);
    // An empty string always reads as absent and is written back.
    store->setStringForKey("e", "");
    bool wasFound = true;
    EXPECT_EQ(store->getStringForKey("e", "", [&](bool f) { wasFound = f; }), "");
    EXPECT_FALSE(wasFound);
    store->removeValue("n");
    EXPECT_EQ(store->getIntegerForKey("n", 9), 9);
}
