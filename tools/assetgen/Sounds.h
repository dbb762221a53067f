#pragma once
// Short synthesised sound effects, encoded as MP3.
#include <string>
#include <vector>

#include "tools/assetgen/Manifest.h"

namespace assetgen {

constexpr int kSampleRate = 44100;

// The samples (mono, -1..1) of a sound entry: voice=click|pop|whoosh|chime|thud|
// buzz|tick|fanfare|clang|knock|boing|zap|coin|swish, with pitch=, dur=, notes=, seed=.
bool synthesize(const ManifestEntry& entry, std::vector<float>& samples, std::string& error);
bool encodeMp3(const std::vector<float>& samples, std::string& mp3, std::string& error);
bool renderSound(const ManifestEntry& entry, const std::string& root, std::string& error);

}  // namespace assetgen
