#pragma once
#include <string>

#include "tools/assetgen/Manifest.h"

namespace assetgen {

// The whole shape file: bodies "net", "shield_1".."shield_4" and the pinatas.
std::string shapeFileText();
bool renderShapeFile(const ManifestEntry& entry, const std::string& root, std::string& error);

}  // namespace assetgen
