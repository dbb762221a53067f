#pragma once
// Development scenes for looking at the drawing layer by hand and in screenshots
// (`--sandbox NAME`). The engine's own make their pictures, so they need no asset tree.
//   all     every drawable kind on one screen
//   screen  a typical game screen's load: 150 moving sprites and 20 changing labels
//   shapes  the shape file's bodies drawn over their pictures (needs the asset tree)
//   objects a basket to drag with its power read out, burning balls, every obstacle by theme
//   world   an endless run that climbs by itself (scripted catches)
//   widgets, popup, backdrop, backdrop-<theme>[-night], ...: the game's buttons, counters,
//           base layer and themed backdrop (see scene/WidgetSandbox.h)
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace desktop {

std::vector<std::string> sandboxNames();
// nullptr for an unknown name.
engine::Scene* createSandboxScene(const std::string& name);
// A challenge layout placed as the gameplay world places it ("TYPE:ID"); nullptr when there is none.
engine::Scene* createLayoutScene(const std::string& typeAndId);

}  // namespace desktop
