/*
 * Turns a settings map into one block of bytes and back. Encoding appends the header and the
 * sorted entries to a single buffer, then closes it with a hash of all that precedes. Decoding
 * checks magic and hash before it parses anything, then walks the body with a Reader, which steps
 * forward over what it has taken. The first check that fails ends the decode, so a caller gets the
 * whole map or nothing.
 */
#include "engine/services/SettingsFile.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr char kMagic[4] = {'C', 'V', 'S', 'T'};
constexpr uint32_t kVersion = 1;

uint32_t fnv1a(const uint8_t* p, size_t n) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 16777619u;
    }
    return h;
}

void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void putBytes(std::vector<uint8_t>& out, const std::string& s) {
    putU32(out, static_cast<uint32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

class Reader {
public:
    Reader(const uint8_t* p, size_t n) : p_(p), left_(n) {}
    bool u32(uint32_t& v) {
        if (left_ < 4) return false;
        // Each byte is widened before its shift, so the result does not depend on the host's byte
        // order.
        v = uint32_t(p_[0]) | uint32_t(p_[1]) << 8 | uint32_t(p_[2]) << 16 | uint32_t(p_[3]) << 24;
        advance(4);
        return true;
    }
    bool bytes(std::string& s) {
        uint32_t n = 0;
        // The length is compared with what is left before the string is built, so a huge prefix
        // neither allocates nor reads past the end.
        if (!u32(n) || n > left_) return false;
        s.assign(reinterpret_cast<const char*>(p_), n);
        advance(n);
        return true;
    }
    size_t left() const { return left_; }

private:
    void advance(size_t n) {
        p_ += n;
        left_ -= n;
    }
    const uint8_t* p_;
    size_t left_;
};

}  // namespace

std::vector<uint8_t> encodeSettings(const SettingsMap& entries) {
    std::vector<const SettingsMap::value_type*> sorted;
    sorted.reserve(entries.size());
    // The 12 is version, count and checksum; the 8 per entry is its two length prefixes. One entry
    // "a" = "1" makes 4 + 12 + 8 + 1 + 1 = 26 bytes.
    size_t size = sizeof kMagic + 12;
    for (const auto& entry : entries) {
        sorted.push_back(&entry);
        size += 8 + entry.first.size() + entry.second.size();
    }
    // An unordered_map has no fixed order of its own; without the sort, equal maps could encode
    // differently.
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });

    std::vector<uint8_t> out;
    out.reserve(size);
    for (char c : kMagic) out.push_back(static_cast<uint8_t>(c));
    putU32(out, kVersion);
    putU32(out, static_cast<uint32_t>(entries.size()));
    for (const auto* entry : sorted) {
        putBytes(out, entry->first);
        putBytes(out, entry->second);
    }
    putU32(out, fnv1a(out.data(), out.size()));
    return out;
}

std::optional<SettingsMap> decodeSettings(const std::vector<uint8_t>& bytes) {
    // An empty map encodes to 16 bytes, the minimum here, so the subtractions below cannot wrap
    // and the checksum read cannot fail.
    if (bytes.size() < sizeof kMagic + 12 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    const size_t bodySize = bytes.size() - 4;
    Reader sum(bytes.data() + bodySize, 4);
    uint32_t stored = 0;
    sum.u32(stored);
    if (stored != fnv1a(bytes.data(), bodySize)) return std::nullopt;

    Reader in(bytes.data() + sizeof kMagic, bodySize - sizeof kMagic);
    uint32_t version = 0, count = 0;
    // An entry takes at least 8 bytes, so with 20 bytes left a count of 3 is refused before the
    // loop.
    if (!in.u32(version) || version != kVersion || !in.u32(count) || count > in.left() / 8)
        return std::nullopt;
    SettingsMap entries;
    for (uint32_t i = 0; i < count; ++i) {
        std::string key, value;
        if (!in.bytes(key) || !in.bytes(value)) return std::nullopt;
        // If a key is repeated, its last value wins.
        entries.insert_or_assign(std::move(key), std::move(value));
    }
    if (in.left() != 0) return std::nullopt;
    return entries;
}

}  // namespace engine
