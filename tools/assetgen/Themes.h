#pragma once
// The colours of each visual theme, by its folder name ("classic" for the default theme).
#include <string>

#include "tools/assetgen/Draw.h"

namespace assetgen {

struct ThemeLook {
    const char* name;
    Rgb element;  // interface elements over the play field, by day
    Rgb elementNight;
    Rgb bgDay;  // flat background areas
    Rgb bgNight;
    Rgb accent;   // the theme's main colour (hoops, bouncers)
    Rgb accent2;  // a second colour for stripes and details
    Rgb wall;     // obstacles
};

// The look of a theme folder name; unknown names get the classic look.
const ThemeLook& themeLook(const std::string& name);

}  // namespace assetgen
