#pragma once
// The on-disk form of the user settings: every key and value is an arbitrary byte string, so the
// file is length-prefixed binary with a checksum that tells a damaged file from a good one.
//
//   "CVST" | u32 version (1) | u32 count | count × (u32 key length, key, u32 value length, value)
//   | u32 FNV-1a of everything before it            (all integers little-endian)
#include <cstdint>
#include <unordered_map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using SettingsMap = std::unordered_map<std::string, std::string>;

// Entries are written in key order, so equal stores give equal files.
std::vector<uint8_t> encodeSettings(const SettingsMap& entries);
// nullopt when the bytes are not a complete, undamaged settings file.
std::optional<SettingsMap> decodeSettings(const std::vector<uint8_t>& bytes);

}  // namespace engine
