#pragma once
// The surface look of themed obstacles and hoops: a base colour with the
// theme's own pattern (candy stripes, bamboo rings, gold bands ...).
#include <cairo.h>

#include <string>

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Themes.h"

namespace assetgen {

struct Box {
    double x0, y0, x1, y1;
};

// Fills the current path (and consumes it) with the theme's material over `box`,
// then outlines it. `inactive` gives the faded grey of a passed basket.
void fillMaterial(cairo_t* cr, const std::string& theme, Box box, bool inactive, double outline);

// The base colour of a theme's obstacles, greyed when inactive.
Rgb materialColor(const std::string& theme, bool inactive);

}  // namespace assetgen
