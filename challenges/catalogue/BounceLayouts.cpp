// Bounce challenges: climbs that must collect enough bounces on the way to the gold basket.
#include "challenges/catalogue/CatalogueLayouts.h"
#include "challenges/catalogue/SideColumns.h"

namespace catalogue {
namespace {

// Zigzag 0.175/0.825; every hoop has an edge wall and a lid. The still walls keep the spin values
// false and 1 s.
Objects layout3() {
    const auto edge = [](float x, float y) { return wall(2, x, y).spin(false, 1.f); };
    return {
        basket(0.175f, 0.f, 0),
        basket(0.825f, 0.3f, 1),
        edge(1.03f, 0.4f).linked(1),
        edge(0.825f, 0.49f).turned(90).linked(1),
        basket(0.175f, 0.6f, 2),
        edge(-0.03f, 0.7f).linked(2),
        edge(0.175f, 0.79f).turned(90).linked(2),
        gold(0.825f, 0.9f),
        edge(1.03f, 1.f),
        edge(0.825f, 1.09f).turned(90),
    };
}

// Baskets at x 0.305 and 0.695 in turn between circle columns every 0.1 from -0.2 to 2.5; the six
// circles at or below the start basket come first.
Objects layout22() {
    std::vector<float> heights;  // step 0 is y -0.2, step 2 the start line
    for (int tenth = -2; tenth <= 25; ++tenth) heights.push_back(static_cast<float>(tenth / 10.0));
    return side_columns(heights,
                        {{2, 0.305f, 0},
                         {4, 0.695f, 1},
                         {7, 0.305f, 2},
                         {11, 0.695f, 3},
                         {13, 0.305f, 4},
                         {16, 0.695f, 5},
                         {20, 0.5f, -1}},
                        9);
}

}  // namespace

Objects bounce_layout(int id) {
    switch (id) {
        case 3: return layout3();
        case 22: return layout22();
        default: return {};  // written out in a later round
    }
}

}  // namespace catalogue
