#pragma once
// Writing the asset tree: size folders, atomic file writes and PNG encoding.
#include <cairo.h>

#include <string>

namespace assetgen {

struct SizeClass {
    const char* folder;
    double pixelsPerPoint;  // points are those of a 540-point-wide design area
};

// SD, HD and HDR at 1 : 2 : 4, the ratio the shape file's pixel factor assumes;
// HD gives content sizes in points that match a 540-point-wide screen exactly.
constexpr SizeClass kSizeClasses[] = {{"SD", 480.0 / 540}, {"HD", 960.0 / 540}, {"HDR", 1920.0 / 540}};
// Shape-file coordinates are HDR pixels.
constexpr double kShapePixelsPerPoint = 1920.0 / 540;

// Creates the parent folders of `path`.
bool makeParents(const std::string& path, std::string& error);
// Writes `data` to `path` through a temporary file renamed into place.
bool writeFileAtomic(const std::string& path, const std::string& data, std::string& error);
// Encodes an ARGB32 cairo surface as an RGBA PNG, atomically.
bool writePng(cairo_surface_t* surface, const std::string& path, std::string& error);

}  // namespace assetgen
