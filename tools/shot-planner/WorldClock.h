#pragma once
// What a scripted run needs around the game: plain settings stored in its data folder before the
// first launch (as store-dump --set does), and a world clock for the runs that need one (the free
// gift's cooldown runs on world time).
#include <map>
#include <memory>
#include <string>

namespace shot_watch {

// Stores plain settings in the settings file of `dataDir` (made when missing); false when the
// file could not be written.
bool storeSettings(const std::string& dataDir, const std::map<std::string, std::string>& settings);

// A web server on 127.0.0.1 that answers every request with the Date of now, while it lives.
class WorldClock {
public:
    WorldClock();
    ~WorldClock();
    WorldClock(const WorldClock&) = delete;
    WorldClock& operator=(const WorldClock&) = delete;
    // The settings that send a run's world clock here; empty when the server could not start.
    std::map<std::string, std::string> settings() const;

private:
    struct Server;
    std::unique_ptr<Server> server_;
};

}  // namespace shot_watch
