#pragma once
// A fresh writable folder, store and shop manager for every shop test, with helpers to read and
// write the shop file's plain JSON.
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Random.h"
#include "shop/ShopDataModel.h"
#include "shop/ShopManager.h"
#include "zq/GameFixture.h"
#include "zq/ZQEncryption.h"

class ShopTest : public GameStoreTest {
protected:
    void SetUp() override {
        GameStoreTest::SetUp();
        ShopManager::destroyInstance();
        engine::random::seed(7);
    }
    void TearDown() override {
        ShopManager::destroyInstance();
        GameStoreTest::TearDown();
    }

    // A new process: the store is read again and the manager loads the shop file anew.
    void restartShop() {
        ShopManager::destroyInstance();
        restart();
    }

    std::string shopPath() const { return writable() + ShopDataModel::kFileName; }

    std::string readRaw(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void writeRaw(const std::string& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The shop file deciphered.
    std::string readShopJson() const { return ZQEncryption::decryptString(readRaw(shopPath())); }
    void writeShopJson(const std::string& json) const {
        writeRaw(shopPath(), ZQEncryption::encryptString(json));
    }
    // Changes whenever the file is replaced (saves write a new file and rename it over the old).
    ino_t shopInode() const {
        struct stat st {};
        return ::stat(shopPath().c_str(), &st) == 0 ? st.st_ino : 0;
    }
};
