#pragma once
// Two columns of still bouncy circles along the sides (x 0 and x 1) with baskets climbing between.
#include <vector>

#include "challenges/catalogue/LayoutRows.h"

namespace catalogue {

struct ColumnBasket {
    int step;  // the height, by index into the column's heights, at which the basket stands
    float x;
    int id;  // local id; -1 for the gold basket
};

// For every height in rising order: the circle at x 0, the circle at x 1, then the basket of that
// step if there is one. Baskets carry `basketDots` in their (unused) motion int.
Objects side_columns(const std::vector<float>& heights, const std::vector<ColumnBasket>& baskets, int basketDots);

}  // namespace catalogue
