// Runs the game headless through the scenes it has, by every start-up route, and checks that
// no picture, sound, font, skeleton or file the game asked for was missing from the asset pack.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/App.h"
#include "engine/core/AssetMisses.h"

namespace {

int run(std::vector<std::string> args) {
    args.insert(args.begin(), "corvatta");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return desktop::runApp(static_cast<int>(argv.size()), argv.data());
}

struct Route {
    const char* name;
    const char* hostConfig;  // JSON, or "" for the desktop defaults
};

}  // namespace

TEST(AssetMisses, NoSceneAsksForAMissingAsset) {
    const Route routes[] = {
        {"default route to the game", ""},
        {"age gate in a consent country", R"({"consentCountry": true, "consentReadyAfter": 0.1})"},
    };
    for (const auto& route : routes) {
        char pattern[] = "/tmp/corvatta-misses-XXXXXX";
        const std::string dir = mkdtemp(pattern);
        std::vector<std::string> args = {"--headless", "--frames", "240", "--seed", "1", "--data-dir", dir + "/data"};
        if (*route.hostConfig) {
            std::ofstream(dir + "/host.json") << route.hostConfig;
            args.insert(args.end(), {"--host", dir + "/host.json"});
        }
        engine::AssetMisses::instance().clear();
        EXPECT_EQ(run(args), 0) << route.name;
        for (const auto& [miss, count] : engine::AssetMisses::instance().snapshot())
            ADD_FAILURE() << route.name << ": " << miss << " (" << count << ")";
        std::filesystem::remove_all(dir);
    }
}
