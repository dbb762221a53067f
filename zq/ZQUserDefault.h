#pragma once
// The typed store of the game's progress on top of the engine's user settings: both the name and
// the printed value of every entry are enciphered with ZQEncryption. Nothing is kept in memory.
#include <functional>
#include <memory>
#include <string>

class ZQUserDefault {
public:
    using Found = std::function<void(bool)>;

    static std::shared_ptr<ZQUserDefault> getInstance();

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setStringForKey(const char* key, const std::string& value);

    // Each read calls `found` exactly once: true when the entry deciphered to a text.
    bool getBoolForKey(const char* key, bool defaultValue, const Found& found = nullptr);
    int getIntegerForKey(const char* key, int defaultValue, const Found& found = nullptr);
    float getFloatForKey(const char* key, float defaultValue, const Found& found = nullptr);
    std::string getStringForKey(const char* key, const std::string& defaultValue, const Found& found = nullptr);

    void removeValue(const char* key);

private:
    // The deciphered text under `key`; an absent entry reads as `absentText`.
    std::string read(const char* key, const std::string& absentText) const;
    void write(const char* key, const std::string& text);
};
