// store-dump: prints the deciphered keys and values of the game's settings file and the
// deciphered shop file.
//
//   store-dump [--dir DIR] [--settings FILE] [--shop FILE]
//
// Without options it reads both files from the game's writable folder; --dir names another
// folder, --settings or --shop one file alone. Exits 1 when a file could not be shown.
#include <cstring>
#include <iostream>
#include <string>

#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "tools/store-dump/StoreDump.h"

namespace {

constexpr const char* kShopFile = "kavopin0";

int usage(std::ostream& out, int code) {
    out << "usage: store-dump [--dir DIR] [--settings FILE] [--shop FILE]\n"
           "Prints the deciphered settings and shop file of the game (default: its writable folder).\n";
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir, settings, shop;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") return usage(std::cout, 0);
        std::string* target = arg == "--dir" ? &dir : arg == "--settings" ? &settings : arg == "--shop" ? &shop : nullptr;
        if (!target || i + 1 >= argc) return usage(std::cerr, 2);
        *target = argv[++i];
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
