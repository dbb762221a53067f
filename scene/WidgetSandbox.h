#pragma once
// Development scenes for looking at the widgets, the base layer and the backdrop by eye and in
// screenshots (the desktop's `--sandbox NAME`). They use the generated asset tree.
//   widgets, widgets-night         buttons in their three forms with press feedback (one is
//                                  tapped every two seconds), counters of coins, tokens and lives
//   popup, popup-night             a popup over the themed background: title, back button,
//                                  header strip and the design container outlined
//   list                           a collection view of balls in sections under headers (one
//                                  section empty, so without header), scrolled to its third
//                                  section, with the scroll indicator
//   list-fling                     the same list flicked by a finger every three seconds
//   list-paged                     a horizontal row of balls, one page each, scaled by their
//                                  distance from the centre; every one and a half seconds a
//                                  finger swipes it or taps the centred ball, which is deleted
//                                  with its animation
//   backdrop                       every theme by day, then by night, three seconds each
//   backdrop-<theme>[-night]       one theme's backdrop (7000 to 7010) under a climbing camera
// A scene that picks a theme or night mode puts the player's own choice back when it exits.
#include <string>
#include <vector>

namespace engine {
class Scene;
}

std::vector<std::string> widgetSandboxNames();
// nullptr for an unknown name.
engine::Scene* createWidgetSandboxScene(const std::string& name);
