// No-aim challenges: climbs played without the aiming dots.
#include "challenges/catalogue/CatalogueLayouts.h"
#include "challenges/catalogue/SideColumns.h"

namespace catalogue {
namespace {

// A zigzag of baskets between side columns of circles; the heights grow from -0.2 by 0.1 in single
// precision, 39 of them, and the baskets stand at those same values (picked by step, never by
// comparing floats).
Objects layout20() {
    std::vector<float> heights;
    float h = -0.2f;
    for (int step = 0; step < 39; ++step, h += 0.1f) heights.push_back(h);
    return side_columns(heights,
                        {{2, 0.305f, 0},    // y 0
                         {4, 0.695f, 1},    // 0.2
                         {7, 0.305f, 2},    // 0.5
                         {11, 0.695f, 3},   // 0.9
                         {13, 0.305f, 4},   // 1.1
                         {16, 0.695f, 5},   // 1.4
                         {20, 0.305f, 6},   // 1.8
                         {23, 0.695f, 7},   // 2.1
                         {25, 0.305f, 8},   // 2.3
                         {27, 0.695f, 9},   // 2.5
                         {31, 0.5f, -1}},   // 2.9
                        7);
}

// Edge to edge with a moving circle at the middle of every throw and circling groups near the top.
Objects layout21() {
    return {
        basket(1.f, 0.f, 0),
        basket(0.f, 0.35f, 1),
        circle(0.5f, 0.35f).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 7).linked(1),
        basket(1.f, 0.6f, 2),
        circle(0.5f, 0.6f).moves(OBJECT_MOVING_VERTICAL, 1.f, 9).linked(2),
        basket(0.f, 0.9f, 3),
        circle(0.5f, 0.9f).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 7).linked(3),
        basket(1.f, 1.3f, 4),
        circle(0.5f, 1.3f).moves(OBJECT_MOVING_VERTICAL, 0.f, 11).linked(4),
        basket(0.f, 1.55f, 5).moves(OBJECT_MOVING_VERTICAL, 0.f, 7),
        circle(0.5f, 1.55f).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 7).linked(5),
        basket(1.f, 1.8f, 6).moves(OBJECT_MOVING_VERTICAL, 0.f, 9),
        circle(0.5f, 1.8f).moves(OBJECT_MOVING_VERTICAL, 1.f, 9).linked(6),
        basket(0.f, 2.15f, 7).moves(OBJECT_MOVING_VERTICAL, 0.f, 9),
        circle(0.695f, 2.15f).circles(0, 1.75f, false).linked(7),
        circle(0.695f, 2.15f).circles(180, 1.75f, false).linked(7),
        basket(1.f, 2.55f, 8).moves(OBJECT_MOVING_VERTICAL, 0.f, 9),
        circle(0.305f, 2.55f).circles(0, 1.75f, true).linked(8),
        circle(0.305f, 2.55f).circles(120, 1.75f, true).linked(8),
        circle(0.305f, 2.55f).circles(240, 1.75f, true).linked(8),
        gold(0.f, 3.f).moves(OBJECT_MOVING_VERTICAL, 0.f, 9),
        circle(0.695f, 3.f).circles(0, 1.75f, true).linked(9),  // the three name no basket
        circle(0.695f, 3.f).circles(120, 1.75f, true).linked(9),
        circle(0.695f, 3.f).circles(240, 1.75f, true).linked(9),
    };
}

}  // namespace

Objects no_aim_layout(int id) {
    switch (id) {
        case 20: return layout20();
        case 21: return layout21();
        default: return {};  // written out in a later round
    }
}

}  // namespace catalogue
