#pragma once
// A fresh writable folder and settings store for every game test, and the game's button hooks as
// launch installs them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/ButtonHooks.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"

class GameStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/corvatta-game-XXXXXX";
        dir_ = mkdtemp(pattern);
        engine::FileUtils::getInstance().setWritablePath(dir_ + "/data");
        engine::UserDefault::getInstance().reload();
        engine::Director::getInstance().reset();
        installButtonHooks();
    }
    void TearDown() override {
        engine::Director::getInstance().reset();
        engine::UserDefault::getInstance().clearAll();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Simulates a restart of the process: pending writes go to disk, the store is read again.
    static void restart() { engine::UserDefault::getInstance().reload(); }
    std::string writable() const { return engine::FileUtils::getInstance().getWritablePath(); }

    std::string dir_;
};
