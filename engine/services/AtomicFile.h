#pragma once
// Whole-file reads and crash-safe whole-file writes.
//
// A write goes to a temporary file beside the target, is flushed to the disk, and then renamed over
// the target, so a crash or power cut leaves either the old file or the new one, never a torn one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class ReadResult { Ok, Missing, Failed };

// Reads the whole file into `out` (cleared first). Missing means "no such file".
ReadResult readWholeFile(const std::string& path, std::vector<uint8_t>& out);

// Replaces `path` with `size` bytes. Returns false (and logs why) when anything fails; the old
// file is then untouched and no temporary file is left behind.
bool writeFileAtomically(const std::string& path, const void* data, size_t size);

}  // namespace engine
