/*
 * Builds the rows in one pass over the heights, merging in baskets through a cursor that only
 * moves forward.
 */
#include "challenges/catalogue/SideColumns.h"

#include <cstddef>

namespace catalogue {

Objects side_columns(const std::vector<float>& heights, const std::vector<ColumnBasket>& baskets, int basketDots) {
    Objects objects;
    objects.reserve(heights.size() * 2 + baskets.size());
    auto next = baskets.begin();
    for (std::size_t step = 0; step < heights.size(); ++step) {
        const float y = heights[step];
        objects.push_back(circle(0.f, y));
        objects.push_back(circle(1.f, y));
        // Baskets must be sorted by step: with steps 2, 1 the cursor sticks at the second, leaving
        // out it and the rest.
        for (; next != baskets.end() && next->step == static_cast<int>(step); ++next)
            objects.push_back((next->id < 0 ? gold(next->x, y) : basket(next->x, y, next->id)).dots(basketDots));
    }
    return objects;
}

}  // namespace catalogue
