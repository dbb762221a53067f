#pragma once
// A fresh writable folder, store and shop manager for every shop test, with helpers to read and
// write the shop file's plain JSON. The readers first wait for the manager's pending writes; a
// model made by the test itself is flushed by the test.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Random.h"
#include "shop/ShopDataModel.h"
#include "shop/ShopManager.h"
#include "zq/GameFixture.h"
#include "zq/ZQEncryption.h"

// Counts the saves of a file of a folder while it lives: each writes a new temporary file beside
// it, named after it, and renames that over it.
class FileSaves {
public:
    FileSaves(const std::string& folder, const std::string& name)
        : fd_(::inotify_init1(IN_NONBLOCK)), prefix_(name + ".tmp.") {
        if (fd_ >= 0) ::inotify_add_watch(fd_, folder.c_str(), IN_CREATE);
    }
    ~FileSaves() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileSaves(const FileSaves&) = delete;
    FileSaves& operator=(const FileSaves&) = delete;

    // The saves since the last call; -1 when the folder cannot be watched.
    int take() {
        if (fd_ < 0) return -1;
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && std::string(event->name).rfind(prefix_, 0) == 0) ++count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    int fd_;
    std::string prefix_;
};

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
    std::string readShopJson() const {
        ShopManager::flush();
        return ZQEncryption::decryptString(readRaw(shopPath()));
    }
    void writeShopJson(const std::string& json) const {
        writeRaw(shopPath(), ZQEncryption::encryptString(json));
    }
    // Changes whenever the file is replaced (saves write a new file and rename it over the old).
    FileSaves watchShopFile() const { return FileSaves(writable(), ShopDataModel::kFileName); }
    ino_t shopInode() const {
        ShopManager::flush();
        struct stat st {};
        return ::stat(shopPath().c_str(), &st) == 0 ? st.st_ino : 0;
    }
};
