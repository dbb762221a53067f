/*
 * Gives the program four identifiers that stay the same from run to run by keeping them in a JSON
 * file. loadOrCreateAnalyticsIds reads what the file holds, fills each gap with a fresh
 * randomUuid, and writes the whole set back if it made any. Reading, filling and writing all walk
 * the table kSlots, which ties a JSON key to a field, so the three steps agree on what an id is
 * called.
 */
#include "platform/AnalyticsIds.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/FileUtils.h"

namespace platform {

namespace {

struct Slot {
    const char* key;
    std::string AnalyticsIds::*id;
};

// A new id needs a row here as well as its field: without one it would stay empty and never be
// saved. Renaming a key makes the stored id count as missing, so a new one replaces it.
constexpr std::array<Slot, 4> kSlots{{{"advertiser", &AnalyticsIds::advertiser},
                                      {"appSet", &AnalyticsIds::appSet},
                                      {"gameAnalytics", &AnalyticsIds::gameAnalytics},
                                      {"appsFlyer", &AnalyticsIds::appsFlyer}}};

// Fills the ids that the file holds as non-empty strings.
void readIds(const std::string& path, AnalyticsIds& ids) {
    std::vector<uint8_t> bytes;
    auto result = engine::readWholeFile(path, bytes);
    // No file is the normal state of a first run, so it passes without a warning.
    if (result == engine::ReadResult::Missing) return;
    rapidjson::Document doc;
    if (result == engine::ReadResult::Ok)
        doc.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (result != engine::ReadResult::Ok || doc.HasParseError() || !doc.IsObject()) {
        ENGINE_LOG_WARN("analytics ids: %s is unreadable; making new ids", path.c_str());
        return;
    }
    for (const auto& slot : kSlots) {
        auto it = doc.FindMember(slot.key);
        // An entry of the wrong type, or an empty one, leaves its field empty; the caller then
        // makes just that id anew and keeps the others.
        if (it != doc.MemberEnd() && it->value.IsString() && it->value.GetStringLength() > 0)
            ids.*slot.id = it->value.GetString();
    }
}

std::string toJson(const AnalyticsIds& ids) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& slot : kSlots) {
        writer.Key(slot.key);
        writer.String((ids.*slot.id).c_str());
    }
    writer.EndObject();
    return buffer.GetString();
}

}  // namespace

std::string analyticsIdsPath() { return engine::FileUtils::getInstance().getWritablePath() + "host_ids.json"; }

AnalyticsIds loadOrCreateAnalyticsIds() {
    const std::string path = analyticsIdsPath();
    AnalyticsIds ids;
    readIds(path, ids);
    bool made = false;
    for (const auto& slot : kSlots) {
        if (!(ids.*slot.id).empty()) continue;
        ids.*slot.id = randomUuid();
        made = true;
    }
    if (made && !engine::FileUtils::getInstance().writeStringToFile(toJson(ids), path))
        ENGINE_LOG_WARN("analytics ids: could not keep them in %s", path.c_str());
    return ids;
}

std::string randomUuid() {
    // Not the game's shared engine: drawing from it here would shift every gameplay draw.
    static std::mt19937_64 rng = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    std::array<uint8_t, 16> b{};
    for (size_t i = 0; i < b.size(); i += 8) {
        uint64_t word = rng();
        // Low byte first: a word 0x1122334455667788 puts 0x88 in b[i] and 0x11 in b[i + 7].
        for (size_t j = 0; j < 8; ++j) b[i + j] = static_cast<uint8_t>(word >> (8 * j));
    }
    // The mask keeps the low four random bits: 0xab becomes 0x4b, so the third group of the text
    // starts with 4.
    b[6] = (b[6] & 0x0f) | 0x40;  // version 4
    b[8] = (b[8] & 0x3f) | 0x80;  // RFC 4122 variant
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < b.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[b[i] >> 4];
        out += hex[b[i] & 15];
    }
    return out;
}

}  // namespace platform
