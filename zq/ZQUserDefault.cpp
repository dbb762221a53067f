/*
 * Turns typed values into text and passes them through the cipher on the way to and from the
 * engine's string settings. The setters print and call write; the getters call read and parse what
 * comes back. An empty deciphered text counts as not found: the getter then reports false, stores
 * the default and returns it.
 */
#include "zq/ZQUserDefault.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "engine/services/UserDefault.h"
#include "zq/ZQEncryption.h"

namespace {

std::string printed(int v) { return std::to_string(v); }

// The %f form keeps six decimals, so 0.0000001f is stored as 0.000000 and reads back as 0. The
// largest float needs 47 characters with its sign (39 digits, the point, six decimals), which fits
// the buffer.
std::string printed(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", static_cast<double>(v));
    return buf;
}

// Leading white space, an optional sign and digits up to the first other character; 0 when none.
int leadingInt(const std::string& t) {
    errno = 0;
    const long v = std::strtol(t.c_str(), nullptr, 10);
    // Where long has 64 bits, a text such as 3000000000 fits it and must be clamped before the
    // cast; where it has 32 bits, strtol itself stops at the limits.
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

void report(const ZQUserDefault::Found& found, bool value) {
    if (found) found(value);
}

}  // namespace

std::shared_ptr<ZQUserDefault> ZQUserDefault::getInstance() {
    static const std::shared_ptr<ZQUserDefault> instance = std::make_shared<ZQUserDefault>();
    return instance;
}

std::string ZQUserDefault::read(const char* key, const std::string& absentText) const {
    // Entries are looked up by their enciphered name, so the cipher must give the same text for
    // the same key every time. A null key is treated as an empty one.
    const std::string name = ZQEncryption::encryptString(key ? key : "");
    // The fallback is enciphered too, because whatever the settings return goes through
    // decryptString.
    const std::string stored =
        engine::UserDefault::getInstance().getStringForKey(name, ZQEncryption::encryptString(absentText));
    return ZQEncryption::decryptString(stored);
}

void ZQUserDefault::write(const char* key, const std::string& text) {
    engine::UserDefault::getInstance().setStringForKey(ZQEncryption::encryptString(key ? key : ""),
                                                       ZQEncryption::encryptString(text));
}

void ZQUserDefault::setBoolForKey(const char* key, bool value) { write(key, value ? "1" : "0"); }
void ZQUserDefault::setIntegerForKey(const char* key, int value) { write(key, printed(value)); }
void ZQUserDefault::setFloatForKey(const char* key, float value) { write(key, printed(value)); }
void ZQUserDefault::setStringForKey(const char* key, const std::string& value) { write(key, value); }

bool ZQUserDefault::getBoolForKey(const char* key, bool defaultValue, const Found& found) {
    const std::string t = read(key, "");
    if (!t.empty()) {
        report(found, true);
        // Any other non-empty text reads as false, yet has been reported as found.
        return t == "1";
    }
    report(found, false);
    setBoolForKey(key, defaultValue);
    return defaultValue;
}

int ZQUserDefault::getIntegerForKey(const char* key, int defaultValue, const Found& found) {
    // An absent entry deciphers to the default's own text: it is returned and nothing is written.
    const std::string t = read(key, printed(defaultValue));
    if (!t.empty()) {
        report(found, true);
        return leadingInt(t);
    }
    report(found, false);
    setIntegerForKey(key, defaultValue);
    return defaultValue;
}

float ZQUserDefault::getFloatForKey(const char* key, float defaultValue, const Found& found) {
    const std::string t = read(key, printed(defaultValue));
    if (!t.empty()) {
        report(found, true);
        // Text that does not begin with a number gives 0 here, not the default.
        return std::strtof(t.c_str(), nullptr);
    }
    report(found, false);
    setFloatForKey(key, defaultValue);
    return defaultValue;
}

std::string ZQUserDefault::getStringForKey(const char* key, const std::string& defaultValue, const Found& found) {
    const std::string t = read(key, defaultValue);
    if (!t.empty()) {
        report(found, true);
        return t;
    }
    // An entry that deciphers to an empty text also ends here and is overwritten with the default.
    report(found, false);
    setStringForKey(key, defaultValue);
    return defaultValue;
}

void ZQUserDefault::removeValue(const char* key) {
    engine::UserDefault::getInstance().deleteValueForKey(ZQEncryption::encryptString(key ? key : ""));
}
