#pragma once
// A game test with its own resource folder besides the fresh writable folder and settings store.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/SkeletonDataCache.h"
#include "engine/services/FileUtils.h"
#include "zq/GameFixture.h"

class ShellTest : public GameStoreTest {
protected:
    void SetUp() override {
        GameStoreTest::SetUp();
        auto& files = engine::FileUtils::getInstance();
        previousRoot_ = files.getResourceRoot();
        files.setResourceRoot(dir_ + "/res");
        files.setSearchPaths({});
        engine::SkeletonDataCache::getInstance().clear();  // its paths are relative to the old root
    }
    void TearDown() override {
        engine::SkeletonDataCache::getInstance().clear();
        engine::FileUtils::getInstance().setResourceRoot(previousRoot_);
        GameStoreTest::TearDown();
    }

    // Writes a file below the resource folder.
    void writeResource(const std::string& relative, const std::string& bytes) const {
        const std::filesystem::path path = dir_ + "/res/" + relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::string previousRoot_;
};
