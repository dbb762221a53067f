#pragma once
// A mock play field built from the generated pictures with the game's own
// proportions, physics outlines drawn over them: a check that pictures and
// shapes fit and read well at game scale.
#include <string>
#include <vector>

namespace assetgen {

// One day and one night field per theme, side by side, 540x960 points each.
bool writePreview(const std::string& root, const std::vector<std::string>& themes, const std::string& file,
                  std::string& error);

}  // namespace assetgen
