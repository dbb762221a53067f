#pragma once
// The key/value store of user settings, kept in one file in the writable folder.
//
// Reads come from memory only. A write marks the store dirty; at the end of the frame (once, however
// many writes the frame made) the store is encoded and handed to a writer thread, which replaces the
// file atomically, so a frame never waits for the disk. flush() waits until the file holds the
// store; a write that fails is tried again until it lands. A file that cannot be read is kept
// beside it as "<name>.bad" (a later one as "<name>.bad.2" and on) and the store starts empty.
// Keys and values are arbitrary byte strings; numbers are kept as their shortest exact text.
// Main thread only.
#include <cstdint>
#include <string>

#include "engine/services/AtomicFile.h"
#include "engine/services/SettingsFile.h"

namespace engine {

class UserDefault {
public:
    static UserDefault& getInstance();
    static const char* fileName();  // inside the writable folder

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    bool hasKey(const std::string& key) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);

    // Waits until every change is on disk. False when the file could not be written (the writer
    // keeps trying).
    bool flush();
    // Erases every key and the file.
    void clearAll();
    // Writes pending changes, then reads the store again from the current writable folder.
    void reload();

    // How often the file was written and read since start (for tests and benchmarks). A write
    // handed to the writer thread counts once it is on disk.
    uint64_t fileWrites() const { return writer_.writes(); }
    uint64_t fileReads() const { return fileReads_; }

    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

private:
    UserDefault();
    ~UserDefault();
    const std::string* find(const std::string& key) const;
    void put(const std::string& key, std::string value);
    void load();
    void keepDamagedFile();
    void handOver();

    SettingsMap entries_;
    std::string path_;
    bool dirty_ = false;
    bool writeBlocked_ = false;  // a damaged file could not be moved aside: never overwrite it
    int frameHook_ = 0;
    uint64_t fileReads_ = 0;
    BackgroundFileWriter writer_;  // last member: stopped before the rest is destroyed
};

}  // namespace engine
