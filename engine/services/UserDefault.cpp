/*
 * Keeps the settings as text in a map and passes encoded snapshots of it to a background writer.
 * The typed setters turn their value into text and go through put(), which marks the store dirty
 * on a real change; the getters look the text up and parse it, falling back to the caller's
 * default. The end-of-frame hook and flush() both use handOver(), which clears the mark once the
 * writer accepts a snapshot. load() resets all of this state from the file, and a file it cannot
 * use is moved aside or, failing that, blocks writing.
 */
#include "engine/services/UserDefault.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/FileUtils.h"

namespace engine {

namespace {

template <class T>
std::string numberText(T value) {
    // The shortest form of a double needs at most 24 characters, so 64 leaves ample room.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

// The whole text must be a number; anything else reads as the default.
template <class T>
T parseNumber(const std::string* text, T defaultValue) {
    if (!text) return defaultValue;
    T value{};
    const char* first = text->data();
    const char* last = first + text->size();
    auto [end, ec] = std::from_chars(first, last, value);
    // Checking the end refuses partly numeric text: "12px" gives the default, and so does "1.5"
    // read as an int, since parsing stops at the point. Empty and out-of-range text fail through
    // ec.
    return ec == std::errc() && end == last ? value : defaultValue;
}

}  // namespace

UserDefault& UserDefault::getInstance() {
    static UserDefault instance;
    return instance;
}

const char* UserDefault::fileName() { return "user_settings.bin"; }

UserDefault::UserDefault() {
    load();
    frameHook_ = addEndOfFrameHook([this] { handOver(); });
}

UserDefault::~UserDefault() {
    // The hook captures this, so it has to go before the object does. The flush then saves changes
    // made since the last end of frame.
    removeEndOfFrameHook(frameHook_);
    flush();
}

const std::string* UserDefault::find(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

void UserDefault::put(const std::string& key, std::string value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(key, std::move(value));
    } else if (it->second != value) {
        // Storing the value a key already has falls through to the return below, so a setter
        // called every frame with the same value causes no file writes.
        it->second = std::move(value);
    } else {
        return;
    }
    dirty_ = true;
}

bool UserDefault::hasKey(const std::string& key) const { return find(key) != nullptr; }

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const std::string* v = find(key);
    if (!v) return defaultValue;
    // "1" and "0" count too, so a key set through setIntegerForKey with 1 reads as true. Other
    // text, "yes" or "2" for example, gives the default.
    if (*v == "true" || *v == "1") return true;
    if (*v == "false" || *v == "0") return false;
    return defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    return parseNumber(find(key), defaultValue);
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    return parseNumber(find(key), defaultValue);
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    return parseNumber(find(key), defaultValue);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    const std::string* v = find(key);
    return v ? *v : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { put(key, value ? "true" : "false"); }
void UserDefault::setIntegerForKey(const std::string& key, int value) { put(key, numberText(value)); }
void UserDefault::setFloatForKey(const std::string& key, float value) { put(key, numberText(value)); }
void UserDefault::setDoubleForKey(const std::string& key, double value) { put(key, numberText(value)); }
void UserDefault::setStringForKey(const std::string& key, const std::string& value) { put(key, value); }

void UserDefault::deleteValueForKey(const std::string& key) {
    if (entries_.erase(key) > 0) dirty_ = true;
}

// A failed write stays with the writer, which tries it again until it lands or this replaces it.
void UserDefault::handOver() {
    if (!dirty_ || writeBlocked_) return;
    // The map is encoded here, on the calling thread, so the writer works from bytes and not from
    // the live map. If submit refuses them, dirty_ stays set and the next end of frame tries
    // again.
    if (writer_.submit(path_, encodeSettings(entries_))) dirty_ = false;
}

bool UserDefault::flush() {
    handOver();
    // While writing is blocked there is nothing to wait for; the answer is true only if no change
    // is pending.
    if (writeBlocked_) return !dirty_;
    return writer_.wait() && !dirty_;
}

void UserDefault::clearAll() {
    entries_.clear();
    dirty_ = false;
    writer_.discard();  // no older snapshot may bring the file back
    // A file that does not exist is already the wanted result, so ENOENT is no reason to warn.
    if (::unlink(path_.c_str()) != 0 && errno != ENOENT)
        ENGINE_LOG_WARN("cannot remove %s: %s", path_.c_str(), std::strerror(errno));
}

void UserDefault::reload() {
    // load() empties the map and discards the writer's work, so pending changes must be written
    // first.
    flush();
    load();
}

void UserDefault::load() {
    writer_.discard();
    entries_.clear();
    dirty_ = false;
    writeBlocked_ = false;
    // The path is built again on each load, which lets reload() follow a changed writable folder.
    path_ = FileUtils::getInstance().getWritablePath() + fileName();

    std::vector<uint8_t> bytes;
    ReadResult read = readWholeFile(path_, bytes);
    // No file is the normal first start: the store stays empty, writing stays allowed and no read
    // is counted.
    if (read == ReadResult::Missing) return;
    ++fileReads_;
    std::optional<SettingsMap> decoded;
    // A failed read and bytes that do not decode both leave decoded empty, so both end in
    // keepDamagedFile().
    if (read == ReadResult::Ok) decoded = decodeSettings(bytes);
    if (decoded) {
        entries_ = std::move(*decoded);
    } else {
        keepDamagedFile();
    }
}

void UserDefault::keepDamagedFile() {
    std::string kept;
    if (keepDamagedCopy(path_, &kept)) {
        ENGINE_LOG_WARN("user settings file %s is damaged; kept as %s, starting empty", path_.c_str(), kept.c_str());
        return;
    }
    ENGINE_LOG_ERROR("user settings file %s is damaged and cannot be moved aside (%s); settings will "
                     "not be saved",
                     path_.c_str(), std::strerror(errno));
    // Changes still work in memory and keep dirty_ set, but handOver() sends nothing until another
    // load() lifts the block.
    writeBlocked_ = true;
}

}  // namespace engine
