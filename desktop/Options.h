#pragma once
// Command-line options of the desktop executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct Screenshot {
    unsigned frame = 0;
    std::string path;
};

struct Options {
    bool headless = false;
    std::optional<unsigned> frames;  // quit after this many frames
    double dt = 1.0 / 60.0;          // fixed frame time in headless mode
    bool paced = false;              // headless frames one frame time apart on the wall clock
    std::optional<uint32_t> seed;
    std::string inputScript;
    std::string dataDir;  // empty: the platform default
    std::string hostConfig;
    bool hostLog = false;
    bool assetMisses = false;
    bool frameStats = false;
    std::string sandbox;
    std::string layout;  // "TYPE:ID": show that challenge layout
    int width = 540, height = 960;  // window size in points
    std::vector<Screenshot> screenshots;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was good
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace desktop
