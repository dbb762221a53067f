#pragma once
// The game's two text faces: every label, button word and popup text is set in one of them.
namespace game_fonts {

inline constexpr const char* kBold = "fonts/Triomphe-Bold-autoinstr.ttf";
inline constexpr const char* kRegular = "fonts/Triomphe-Regular-autoinstr.ttf";

}  // namespace game_fonts
