#pragma once
// Renders one picture entry of the manifest into SD/, HD/ and HDR/ below the root.
#include <string>

#include "tools/assetgen/Manifest.h"

namespace assetgen {

// The picture's size in points: the entry's size=WxH, else its painter's default.
bool pictureSize(const ManifestEntry& entry, double& w, double& h, std::string& error);
bool renderPicture(const ManifestEntry& entry, const std::string& root, std::string& error);

}  // namespace assetgen
