// The colour and pictures of each challenge family.
#include "challenges/Challenges.h"

namespace {

// One row of the table below. A picture that a family lacks is an empty string and not a null
// pointer, because the getters build a std::string from these fields, which a null pointer would
// break.
struct FamilyLook {
    engine::Color3B color;
    const char* select_bg;
    const char* logo;
    const char* button;
    const char* info_field;
    const char* continue_button;
};

// Families 1 to 6, then every other value.
const FamilyLook kLooks[] = {
    {{237, 112, 46}, "", "Challenges/Selection/new_ball_challenge_icon.png", "Challenges/popups/orange.png",
     "Challenges/popups/orange_4.png", "Challenges/popups/orange_1.png"},
    {{0, 189, 255}, "Challenges/Selection/time.png", "Challenges/Selection/time_icon.png", "Challenges/popups/blue.png",
     "Challenges/popups/blue_4.png", "Challenges/popups/blue_1.png"},
    {{55, 209, 51}, "Challenges/Selection/score.png", "Challenges/Selection/score_icon.png",
     "Challenges/popups/green.png", "Challenges/popups/green_4.png", "Challenges/popups/green_1.png"},
    {{248, 99, 252}, "Challenges/Selection/bounce.png", "Challenges/Selection/bounce_icon.png",
     "Challenges/popups/violet.png", "Challenges/popups/violet_4.png", "Challenges/popups/violet_1.png"},
    {{255, 118, 108}, "Challenges/Selection/no_aim.png", "Challenges/Selection/no_aim_icon.png",
     "Challenges/popups/red.png", "Challenges/popups/red_4.png", "Challenges/popups/red_1.png"},
    {{102, 220, 185}, "Challenges/Selection/fortune.png", "Challenges/Selection/icon_token.png",
     "Challenges/popups/turquoise.png", "Challenges/popups/turquoise_4.png", "Challenges/popups/turquoise_1.png"},
    {{255, 255, 255}, "", "", "", "", ""},
};

// The row is the family's number less one, so the rows must stay in the order of the enum: type 3
// reads row 2, the green score pictures. A value outside the range, such as 0 or -1, reads the
// last row, which is white with empty picture names.
const FamilyLook& look(CHALLENGE_TYPE type) {
    const bool known = type >= CHALLENGE_NEW_BALL && type <= CHALLENGE_FORTUNE;
    // The range test comes before the subtraction, so -1 never becomes index -2. The 6 is the
    // position of the fallback row and has to move if a family's row is added before it.
    return kLooks[known ? type - 1 : 6];
}

}  // namespace

engine::Color3B Challenges::get_challenge_color(CHALLENGE_TYPE type) { return look(type).color; }
// Empty for the new-ball family as well as for unknown types, so an empty result does not mean
// that the type is invalid.
std::string Challenges::get_challenge_select_bg(CHALLENGE_TYPE type) { return look(type).select_bg; }
std::string Challenges::get_challenge_logo(CHALLENGE_TYPE type) { return look(type).logo; }
std::string Challenges::get_challenge_button(CHALLENGE_TYPE type) { return look(type).button; }
std::string Challenges::get_challenge_info_field(CHALLENGE_TYPE type) { return look(type).info_field; }
std::string Challenges::get_challenge_continue_button(CHALLENGE_TYPE type) { return look(type).continue_button; }

// Unlike the table getters, this has no empty answer: every type but new ball, out-of-range ones
// included, gets the tokens picture.
std::string Challenges::get_challenge_failed_popup_logo(CHALLENGE_TYPE type) {
    return type == CHALLENGE_NEW_BALL ? "Challenges/popups/ball_locked.png" : "Challenges/popups/tokens.png";
}

std::string Challenges::get_header_word(CHALLENGE_TYPE type) {
    switch (type) {
        case CHALLENGE_SCORE: return "SCORE";
        case CHALLENGE_BOUNCE: return "BOUNCE";
        default: return "";
    }
}
