#pragma once
// Looks at a drawn frame the way a player would, from the scene graph that drew it and the pixels
// it drew, and names what is wrong:
//   - two visible labels that overlap;
//   - a label covered by an opaque picture of its own screen drawn above it;
//   - a label that runs out of the picture or panel holding it (or off the screen);
//   - a glyph whose contrast (of relative luminance) against the pixels behind it is under 1.5 : 1;
//   - a round picture (badge, disc button) that is not transparent at its four edge midpoints.
// A label that hardly shows (under a popup, faded out) is not seen, and skipped; text seen through
// a later screen's veil, or part way through a fade, is not judged for contrast.
//
// The screen size of a run is 540 x 960 unless the environment names another in CORVATTA_SCREEN
// ("WxH"); ctest runs the picture tests once per size class that way, each in its own process, as
// the screen metrics are read once per process.
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace engine {
class SDLRenderer;
class Scene;
}  // namespace engine

namespace screen_check {

// The screen of this run, in pixels (one point per pixel until the launch's content scale).
engine::Size screenSize();
// build/screenshots/<folder> at 540 x 960, build/screenshots/<W>x<H>/<folder> at other sizes.
std::string screenshotFolder(const std::string& folder);

// The faults of the frame `renderer` drew last of `scene`, one line each, every line naming the
// screen, the nodes and their rectangles (world points: x, y of the lower-left corner, w x h).
// Draws the scene once more without its labels to see what lies behind them.
std::vector<std::string> inspect(engine::Scene& scene, engine::SDLRenderer& renderer, const std::string& screen);

// Writes the frame drawn last to <folder>/<name>.png under screenshotFolder and inspects it;
// "cannot write" is a fault too.
std::vector<std::string> shoot(engine::Scene& scene, engine::SDLRenderer& renderer, const std::string& folder,
                               const std::string& name);

}  // namespace screen_check
