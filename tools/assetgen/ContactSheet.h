#pragma once
// A gallery of generated pictures, for looking at them all at once.
#include <string>
#include <vector>

namespace assetgen {

// Lays out the HD versions of `paths` (relative to the asset root) in a grid with
// their names, on a two-tone ground so white pictures show too.
bool writeContactSheet(const std::string& root, const std::vector<std::string>& paths, const std::string& file,
                       std::string& error);

}  // namespace assetgen
