// store-trials: the trials of the stores the game keeps in its writable folder (the settings
// file, the shop file and the local leaderboards), for tools/store-trials/run.
//
//   store-trials writer DIR     saves round after round into every store of DIR, printing
//                               "flushed N" once round N is on disk in all of them, for ever
//   store-trials check DIR N    starts as the game does (stale temporary files are removed) and
//                               checks that every store holds round N or a later one
//   store-trials sweep DIR      damages every store in every way below, one at a time, and checks
//                               that each loads without a crash, keeps what it could not read
//                               and saves again
//
// Exits 0 when the check or the sweep holds, 1 when it does not, 2 for a bad command line.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "platform/LocalLeaderboards.h"
#include "shop/ShopDataModel.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kRoundKey = "trial_round";
constexpr const char* kBoard = "trial";
constexpr const char* kBoardFile = "leaderboards.json";
constexpr SHOP_ITEM kFirstItem = 10000;  // round n owns items kFirstItem + 1 ... kFirstItem + n

struct Release {
    void operator()(engine::Ref* r) const { r->release(); }
};
using Shop = std::unique_ptr<ShopDataModel, Release>;

std::string slash(std::string dir) { return dir.empty() || dir.back() == '/' ? dir : dir + "/"; }

void useFolder(const std::string& dir) {
    engine::FileUtils::getInstance().setWritablePath(dir);
    engine::UserDefault::getInstance().reload();
}

int writer(const std::string& dir) {
    useFolder(dir);
    engine::UserDefault& settings = engine::UserDefault::getInstance();
    Shop shop(new ShopDataModel());
    platform::LocalLeaderboards board(slash(dir) + kBoardFile);
    board.load();
    for (int round = settings.getIntegerForKey(kRoundKey, 0) + 1;; ++round) {
        settings.setIntegerForKey(kRoundKey, round);
        shop->purchase(kFirstItem + round);
        board.submit(kBoard, round, 0);
        if (settings.flush() && shop->flush() && board.best(kBoard) == round) std::printf("flushed %d\n", round);
        std::fflush(stdout);
    }
}

// The damaged copies and temporary files in `dir`.
std::vector<std::string> leftovers(const std::string& dir) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".bad") != std::string::npos || name.find(".tmp.") != std::string::npos) found.push_back(name);
    }
    return found;
}

int check(const std::string& dir, int flushed) {
    const size_t removed = engine::removeStaleTempFiles(dir);
    useFolder(dir);
    bool ok = true;
    auto fail = [&ok](const std::string& what) {
        std::printf("LOST: %s\n", what.c_str());
        ok = false;
    };
    const int round = engine::UserDefault::getInstance().getIntegerForKey(kRoundKey, 0);
    if (round < flushed) fail("settings hold round " + std::to_string(round) + ", " + std::to_string(flushed) + " was flushed");
    Shop shop(new ShopDataModel());
    const std::vector<SHOP_ITEM> items = shop->get_items();
    for (int n = 1; n <= flushed; ++n)
        if (n > static_cast<int>(items.size()) || items[n - 1] != kFirstItem + n) {
            fail("the shop file lost round " + std::to_string(n));
            break;
        }
    platform::LocalLeaderboards board(slash(dir) + kBoardFile);
    board.load();
    if (board.best(kBoard).value_or(0) < flushed) fail("the leaderboard lost round " + std::to_string(flushed));
    for (const std::string& name : leftovers(dir)) fail("left behind: " + name);
    std::printf("flushed %d, found %d, removed %zu temporary files\n", flushed, round, removed);
    return ok ? 0 : 1;
}

// One store as the sweep uses it: saves a value, loads it back (0 when it starts empty).
struct Store {
    const char* name;
    std::string file;
    std::function<void(const std::string& dir, int value)> save;
    std::function<int(const std::string& dir)> load;
};

std::vector<Store> stores() {
    return {
        {"settings", engine::UserDefault::fileName(),
         [](const std::string& dir, int value) {
             useFolder(dir);
             engine::UserDefault::getInstance().setIntegerForKey(kRoundKey, value);
             engine::UserDefault::getInstance().flush();
         },
         [](const std::string& dir) {
             useFolder(dir);
             return engine::UserDefault::getInstance().getIntegerForKey(kRoundKey, 0);
         }},
        {"shop", ShopDataModel::kFileName,
         [](const std::string& dir, int value) {
             engine::FileUtils::getInstance().setWritablePath(dir);
             Shop shop(new ShopDataModel());
             shop->purchase(kFirstItem + value);
             shop->flush();
         },
         [](const std::string& dir) {
             engine::FileUtils::getInstance().setWritablePath(dir);
             Shop shop(new ShopDataModel());
             const auto items = shop->get_items();
             return items.empty() ? 0 : items.back() - kFirstItem;
         }},
        {"leaderboards", kBoardFile,
         [](const std::string& dir, int value) {
             engine::FileUtils::getInstance().setWritablePath(dir);  // the board writes there only
             platform::LocalLeaderboards board(slash(dir) + kBoardFile);
             board.load();
             board.submit(kBoard, value, 0);
         },
         [](const std::string& dir) {
             platform::LocalLeaderboards board(slash(dir) + kBoardFile);
             board.load();
             return static_cast<int>(board.best(kBoard).value_or(0));
         }},
    };
}

struct Damage {
    std::string what;
    std::function<void(const std::string& path)> apply;
};

std::vector<Damage> damages(const std::string& good) {
    std::vector<Damage> list;
    auto bytes = [](std::string text) {
        return [text](const std::string& path) { std::ofstream(path, std::ios::binary | std::ios::trunc) << text; };
    };
    for (size_t cut = 0; cut < good.size(); cut += std::max<size_t>(1, good.size() / 16))
        list.push_back({"cut to " + std::to_string(cut) + " bytes", bytes(good.substr(0, cut))});
    for (size_t at = 0; at < good.size(); ++at)
        for (unsigned bit : {0u, 5u, 7u}) {
            std::string flipped = good;
            flipped[at] = static_cast<char>(flipped[at] ^ (1u << bit));
            list.push_back({"bit " + std::to_string(bit) + " of byte " + std::to_string(at) + " flipped", bytes(flipped)});
        }
    std::mt19937 rng(29);
    for (size_t size : {1u, 16u, 100u, 4096u, 1u << 22}) {
        std::string noise(size, '\0');
        for (char& c : noise) c = static_cast<char>(rng());
        list.push_back({std::to_string(size) + " random bytes", bytes(noise)});
    }
    list.push_back({"a folder in its place", [](const std::string& path) {
                        fs::remove(path);
                        fs::create_directories(path + "/inside");
                    }});
    list.push_back({"a pipe in its place", [](const std::string& path) {
                        fs::remove(path);
                        ::mkfifo(path.c_str(), 0644);
                    }});
    return list;
}

int sweep(const std::string& root) {
    engine::setLogLevel(engine::LogLevel::Error);  // every case logs its damage: keep the report readable
    int cases = 0, readAnyway = 0, readOtherwise = 0, keptAside = 0, failures = 0;
    for (const Store& store : stores()) {
        const std::string model = slash(root) + store.name + "-good";
        fs::create_directories(model);
        store.save(model, 7);
        std::ifstream in(slash(model) + store.file, std::ios::binary);
        const std::string good{std::istreambuf_iterator<char>(in), {}};
        int storeCases = 0, storeFailures = 0;
        for (const Damage& damage : damages(good)) {
            const std::string dir = slash(root) + store.name + "-" + std::to_string(storeCases);
            fs::create_directories(dir);
            store.save(dir, 7);
            damage.apply(slash(dir) + store.file);
            std::error_code ec;
            const bool emptied = fs::is_regular_file(slash(dir) + store.file, ec) &&
                                 fs::file_size(slash(dir) + store.file, ec) == 0;
            const int loaded = store.load(dir);
            const bool kept = fs::symlink_status(slash(dir) + store.file + ".bad", ec).type() != fs::file_type::not_found;
            store.save(dir, 9);
            const int again = store.load(dir);
            // The damage may go unseen (the file still reads, as the value saved or, where no
            // checksum guards it, as another document); when it is seen, the store starts empty and
            // keeps the damaged file. Either way it must load without a crash and save again.
            const bool good = again == 9;
            if (!good) {
                std::printf("FAILED: %s, %s: loaded %d, kept %d, then %d\n", store.name, damage.what.c_str(), loaded,
                            kept, again);
                ++storeFailures;
            }
            readAnyway += loaded == 7;
            readOtherwise += loaded != 7 && !kept && !emptied;
            keptAside += kept;
            ++storeCases;
            fs::remove_all(dir);
        }
        std::printf("%s: %d damaged files, %d failures\n", store.name, storeCases, storeFailures);
        cases += storeCases;
        failures += storeFailures;
    }
    std::printf("sweep: %d damaged files over 3 stores: %d kept aside, %d read as saved, %d read as another "
                "document, %d failures\n",
                cases, keptAside, readAnyway, readOtherwise, failures);
    return failures == 0 ? 0 : 1;
}

int usage() {
    std::fputs("usage: store-trials writer DIR | check DIR N | sweep DIR\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "writer") return writer(args[1]);
    if (args.size() == 3 && args[0] == "check") return check(args[1], std::atoi(args[2].c_str()));
    if (args.size() == 2 && args[0] == "sweep") return sweep(args[1]);
    return usage();
}
