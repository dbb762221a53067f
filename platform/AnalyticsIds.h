#pragma once
// Stand-in analytics identifiers: random ids made once per install and kept in a small JSON file
// in the writable folder, so that every run of the game reports the same ones.
#include <string>

namespace platform {

struct AnalyticsIds {
    std::string advertiser;
    std::string appSet;
    std::string gameAnalytics;
    std::string appsFlyer;
};

// "host_ids.json" in the writable folder.
std::string analyticsIdsPath();

// Reads the kept ids; any id missing (no file, a damaged file or entry) is made anew, and the
// file is then rewritten. When the file cannot be written the ids still hold for this run.
AnalyticsIds loadOrCreateAnalyticsIds();

// A random version-4 UUID in lower-case hex, e.g. "1b4e28ba-2fa1-4d2c-883f-0016d3cca427".
std::string randomUuid();

}  // namespace platform
