// store-dump: prints the deciphered keys and values of the game's settings file and the
// deciphered shop file.
//
//   store-dump [--dir DIR] [--settings FILE] [--shop FILE] [--set KEY=VALUE ...]
//
// Without options it reads both files from the game's writable folder; --dir names another
// folder, --settings or --shop one file alone. --set first stores a plain text setting in the
// folder's settings file (the world clock's addresses, say), while the game is not running, and
// shows that file.
// Exits 1 when a setting could not be stored or a file could not be shown.
#include <cstring>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "tools/store-dump/StoreDump.h"

namespace {

constexpr const char* kShopFile = "kavopin0";

int usage(std::ostream& out, int code) {
    out << "usage: store-dump [--dir DIR] [--settings FILE] [--shop FILE] [--set KEY=VALUE ...]\n"
           "Prints the deciphered settings and shop file of the game (default: its writable folder).\n"
           "--set stores a plain text setting in the folder's settings file first (repeatable).\n";
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir, settings, shop;
    std::vector<std::pair<std::string, std::string>> plain;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") return usage(std::cout, 0);
        if (arg == "--set" && i + 1 < argc) {
            const std::string kv = argv[++i];
            const auto eq = kv.find('=');
            if (eq == std::string::npos || eq == 0) return usage(std::cerr, 2);
            plain.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
            continue;
        }
        std::string* target = arg == "--dir" ? &dir : arg == "--settings" ? &settings : arg == "--shop" ? &shop : nullptr;
        if (!target || i + 1 >= argc) return usage(std::cerr, 2);
        *target = argv[++i];
    }
    if (!plain.empty()) {
        if (!settings.empty() || !shop.empty()) return usage(std::cerr, 2);  // --set writes into a folder
        if (!dir.empty()) engine::FileUtils::getInstance().setWritablePath(dir);
        engine::UserDefault& store = engine::UserDefault::getInstance();
        for (const auto& [key, value] : plain) store.setStringForKey(key, value);
        if (!store.flush()) {
            std::cerr << "store-dump: could not write the settings file\n";
            return 1;
        }
        settings = engine::FileUtils::getInstance().getWritablePath() + engine::UserDefault::fileName();
    }
    if (settings.empty() && shop.empty()) {
        if (dir.empty()) dir = engine::FileUtils::getInstance().getWritablePath();
        if (dir.back() != '/') dir += '/';
        settings = dir + engine::UserDefault::fileName();
        shop = dir + kShopFile;
    }
    bool ok = true;
    if (!settings.empty()) ok = store_dump::dumpSettings(settings, std::cout, std::cerr) && ok;
    if (!shop.empty()) ok = store_dump::dumpShop(shop, std::cout, std::cerr) && ok;
    return ok ? 0 : 1;
}
