/*
 * Looks up the colour set of a visual theme in a fixed table. The search is a plain walk over the
 * rows, and the caller gets a reference into the table, which stays valid until the program ends.
 */
#include "tools/assetgen/Themes.h"

#include <array>

namespace assetgen {

// The rows fill ThemeLook by position, so a change to the order of its fields must be repeated in
// each row. The array size has to match the number of rows: a spare element would have a null
// name, which the comparison below must not meet.
const ThemeLook& themeLook(const std::string& name) {
    // Interface and background colours follow the game's theme tables; accents are ours.
    static const std::array<ThemeLook, 11> looks = {{
        {"classic", rgb(170, 170, 170), rgb(170, 170, 170), rgb(196, 196, 196), rgb(40, 40, 40), rgb(216, 79, 44),
         rgb(250, 200, 70), rgb(120, 120, 130)},
        {"christmas", rgb(170, 170, 170), rgb(170, 170, 170), rgb(196, 196, 196), rgb(40, 40, 40), rgb(214, 40, 57),
         rgb(40, 150, 80), rgb(200, 45, 60)},
        {"circus", rgb(168, 118, 159), rgb(181, 156, 214), rgb(185, 174, 232), rgb(29, 20, 42), rgb(235, 70, 90),
         rgb(255, 205, 60), rgb(120, 90, 190)},
        {"neon", rgb(135, 72, 115), rgb(134, 72, 115), rgb(193, 108, 208), rgb(34, 28, 55), rgb(227, 45, 176),
         rgb(60, 235, 255), rgb(150, 60, 230)},
        {"cloudy_sky", rgb(45, 102, 193), rgb(45, 102, 193), rgb(66, 128, 222), rgb(13, 14, 39), rgb(60, 140, 235),
         rgb(255, 255, 255), rgb(80, 120, 200)},
        {"vikings", rgb(167, 88, 79), rgb(207, 170, 168), rgb(201, 121, 104), rgb(31, 13, 10), rgb(150, 95, 55),
         rgb(190, 190, 200), rgb(120, 75, 45)},
        {"notebook", rgb(167, 88, 79), rgb(203, 140, 116), rgb(231, 161, 111), rgb(25, 23, 61), rgb(44, 180, 219),
         rgb(230, 80, 80), rgb(70, 110, 200)},
        {"jungle", rgb(95, 202, 114), rgb(68, 152, 134), rgb(157, 211, 78), rgb(13, 31, 47), rgb(60, 165, 70),
         rgb(150, 100, 50), rgb(90, 140, 50)},
        {"egypt", rgb(213, 139, 60), rgb(230, 115, 63), rgb(241, 157, 92), rgb(58, 19, 50), rgb(225, 170, 60),
         rgb(40, 170, 170), rgb(200, 150, 80)},
        {"japan", rgb(191, 71, 126), rgb(235, 207, 221), rgb(232, 123, 142), rgb(78, 44, 132), rgb(205, 45, 60),
         rgb(250, 175, 200), rgb(60, 50, 60)},
        {"lunch", rgb(207, 115, 89), rgb(189, 84, 174), rgb(237, 146, 83), rgb(50, 8, 82), rgb(230, 80, 50),
         rgb(255, 205, 70), rgb(190, 110, 60)},
    }};
    for (const auto& look : looks)
        if (name == look.name) return look;
    // The fallback goes by position, so "classic" has to stay the first row.
    return looks[0];
}

}  // namespace assetgen
