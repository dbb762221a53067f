// No-aim challenges: climbs played without the aiming dots.
#include <vector>

#include "challenges/catalogue/CatalogueLayouts.h"
#include "challenges/catalogue/Course.h"
#include "challenges/catalogue/SideColumns.h"

namespace catalogue {
namespace {

// The nine heights that layouts 5 and 7 share.
const std::vector<float> kNineHeights = {0.f, 0.35f, 0.6f, 0.925f, 1.2f, 1.525f, 1.875f, 2.125f, 2.525f};

// Zigzag 0.76/0.24, steps 0.3; nothing else.
Objects layout0() { return climb(cycle({0.76f, 0.24f}, 3), even_heights(0.3, 3)); }

// Zigzag 0.24/0.76, steps 0.3; baskets 1 and 3 and the gold basket move sideways.
Objects layout1() {
    return {
        basket(0.24f, 0.f, 0),
        basket(0.76f, 0.3f, 1).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 7),
        basket(0.24f, 0.6f, 2),
        basket(0.76f, 0.9f, 3).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 9),
        gold(0.24f, 1.2f).moves(OBJECT_MOVING_HORIZONTAL, 0.5f, 11),
    };
}

// A column at x 0.5, steps 0.4, with a large wall beside every basket after the start, left and
// right in turn.
Objects layout2() {
    Course c(4);
    for (int k = 0; k < 4; ++k) {
        const float y = step_height(k, 0.4);
        c.add(c.basket(0.5f, y));
        if (k > 0) c.add(wall(3, k % 2 ? 0.175f : 0.825f, y));
    }
    return c.take();
}

// Zigzag 0.825/0.175, then the sides; a protector spinning on baskets 1 and 2.
Objects layout3() {
    return {
        basket(0.825f, 0.f, 0),
        basket(0.175f, 0.2f, 1),
        shield_on(2, 0.175f, 0.2f, 1).spins(2.f, true),
        basket(0.825f, 0.5f, 2),
        shield_on(2, 0.825f, 0.5f, 2).spins(2.f, true),
        basket(0.f, 0.85f, 3),
        gold(1.f, 1.15f),
    };
}

// Zigzag 0.76/0.24 that moves out: baskets 2 and 3 up and down, the gold basket sideways.
Objects layout4() {
    return {
        basket(0.76f, 0.f, 0),
        basket(0.24f, 0.2f, 1),
        basket(0.825f, 0.55f, 2).moves(OBJECT_MOVING_VERTICAL, 0.f, 9),
        basket(0.175f, 0.85f, 3).moves(OBJECT_MOVING_VERTICAL, 1.f, 9),
        gold(0.5f, 1.15f).moves(OBJECT_MOVING_HORIZONTAL, 0.5f, 11),
    };
}

// Nine still baskets.
Objects layout5() { return climb({0.305f, 1.f, 0.5f, 1.f, 0.305f, 0.695f, 0.f, 0.63f, 0.24f}, kNineHeights); }

// Edge to edge with growing steps past a medium wall turned 90 in the middle level with every basket
// after the start; the one at the gold basket belongs to none.
Objects layout6() {
    const std::vector<float> heights = rising({0.25, 0.3, 0.35, 0.375, 0.4});
    Course c(6);
    for (int k = 0; k < 6; ++k) {
        c.add(c.basket(k % 2 ? 1.f : 0.f, heights[k]));
        if (k > 0) c.add(wall(2, 0.5f, heights[k]).turned(90).linked(c.link()));
    }
    return c.take();
}

// The heights of layout 5 with other places; baskets 3 and 6 move sideways.
Objects layout7() {
    constexpr float kX[] = {1.f, 0.f, 0.5f, 0.695f, 0.305f, 0.695f, 0.5f, 0.76f, 0.76f};
    Course c(9);
    for (int k = 0; k < 9; ++k) {
        Row b = c.basket(kX[k], kNineHeights[k]);
        if (k == 3) b.moves(OBJECT_MOVING_HORIZONTAL, 0.f, 9);
        if (k == 6) b.moves(OBJECT_MOVING_HORIZONTAL, 1.f, 11);
        c.add(b);
    }
    return c.take();
}

// Edge to edge under a circle 0.15 above every basket after the start; the gold basket's names no
// basket.
Objects layout8() {
    constexpr double kY[] = {0, 0.25, 0.55, 0.9};
    Course c(4);
    for (int k = 0; k < 4; ++k) {
        const float x = k % 2 ? 1.f : 0.f;
        c.add(c.basket(x, static_cast<float>(kY[k])));
        if (k > 0) c.add(circle(x, static_cast<float>(kY[k] + 0.15)).linked(c.id()));
    }
    return c.take();
}

// A column at x 0.5 with growing steps; a medium wall 0.05 above every basket after the start, at
// x 0.3 and 0.7 in turn. The gold basket's names no basket.
Objects layout9() {
    constexpr double kY[] = {0, 0.25, 0.55, 0.85, 1.2, 1.6, 2};
    Course c(7);
    for (int k = 0; k < 7; ++k) {
        c.add(c.basket(0.5f, static_cast<float>(kY[k])));
        if (k > 0) c.add(wall(2, k % 2 ? 0.3f : 0.7f, static_cast<float>(kY[k] + 0.05)).linked(c.id()));
    }
    return c.take();
}

// A column at x 0.95, steps 0.35, beside large walls at x 0.305; all but the first spin
// anticlockwise, 2 s down to 1 s per half turn.
Objects layout10() {
    Course c(7);
    for (int k = 0; k < 7; ++k) {
        const float y = step_height(k, 0.35);
        c.add(c.basket(0.95f, y));
        if (k == 0) continue;
        Row w = wall(3, 0.305f, y);
        if (k > 1) w.spins(static_cast<float>(2 - 0.25 * (k - 2)), false);
        c.add(w);
    }
    return c.take();
}

// Thirteen baskets; basket 4, at the right side, moves up and down.
Objects layout11() {
    constexpr float kX[] = {0.5f, 0.24f, 0.76f, 0.305f, 1.f, 0.5f, 0.f, 0.435f, 0.825f, 0.175f, 0.63f, 0.05f, 0.695f};
    const std::vector<float> heights = rising({0.25, 0.3, 0.15, 0.35, 0.3, 0.2, 0.4, 0.3, 0.275, 0.35, 0.25, 0.3});
    Course c(13);
    for (int k = 0; k < 13; ++k) {
        Row b = c.basket(kX[k], heights[k]);
        if (k == 4) b.moves(OBJECT_MOVING_VERTICAL, 0.5f, 9);
        c.add(b);
    }
    return c.take();
}

// A protector on every basket after the start, spinning each way in turn; two still large walls
// flank the gold basket. The gold basket's protector names no basket.
Objects layout12() {
    constexpr float kX[] = {0.5f, 0.24f, 0.76f, 0.305f, 0.695f, 0.24f, 0.76f, 0.5f};
    const std::vector<float> heights = rising({0.2, 0.3, 0.3, 0.25, 0.3, 0.35, 0.3});
    Course c(8);
    for (int k = 0; k < 8; ++k) {
        c.add(c.basket(kX[k], heights[k]));
        if (k > 0) c.add(shield_on(2, kX[k], heights[k], c.id()).spins(1.5f, k % 2 == 1));
    }
    return c.add(wall(3, 0.175f, heights[7])).add(wall(3, 0.825f, heights[7])).take();
}

// Every basket but the start moves sideways, from alternate ends.
Objects layout13() {
    constexpr float kX[] = {0.5f, 0.24f, 0.76f, 0.37f, 0.63f, 0.305f, 0.695f, 0.435f, 0.565f, 0.24f, 0.76f};
    const std::vector<float> heights = rising({0.2, 0.3, 0.25, 0.3, 0.3, 0.3, 0.25, 0.3, 0.3, 0.3});
    Course c(11);
    for (int k = 0; k < 11; ++k) {
        Row b = c.basket(kX[k], heights[k]);
        if (k > 0) b.moves(OBJECT_MOVING_HORIZONTAL, k % 2 ? 1.f : 0.f, 7 + 2 * ((k - 1) % 4));
        c.add(b);
    }
    return c.take();
}

// Zigzag 0.175/0.825, steps 0.38; halfway below every basket after the start a wall spinning each
// way in turn, 2.5 s down to 0.75 s, belonging to the basket above it. The last, a very large one,
// names no basket.
Objects layout14() {
    Course c(9);
    for (int k = 0; k < 9; ++k) {
        c.add(c.basket(k % 2 ? 0.825f : 0.175f, step_height(k, 0.38)));
        if (k == 0) continue;
        const float seconds = static_cast<float>(2.5 - 0.25 * (k - 1));
        c.add(wall(k < 8 ? 3 : 4, 0.5f, static_cast<float>(k * 0.38 - 0.19)).spins(seconds, k % 2 == 1).linked(c.id()));
    }
    return c.take();
}

// A column at x 0.5, steps 0.4, between pairs of medium walls spinning opposite ways, slower low
// down. The gold basket's pair names no basket.
Objects layout15() {
    Course c(7);
    for (int k = 0; k < 7; ++k) {
        const float y = step_height(k, 0.4);
        c.add(c.basket(0.5f, y));
        if (k == 0) continue;
        const float seconds = static_cast<float>(1.5 - 0.1 * (k - 1));
        c.add(wall(2, 0.175f, y).spins(seconds, true).linked(c.id()));
        c.add(wall(2, 0.825f, y).spins(seconds, false).linked(c.id()));
    }
    return c.take();
}

// Circles beside the course: four still, one moving up and down, one sideways, and two circling
// the gold basket's place.
Objects layout16() {
    return {
        basket(0.24f, 0.f, 0),
        basket(0.76f, 0.3f, 1),
        circle(0.5f, 0.45f),
        basket(0.305f, 0.6f, 2),
        circle(0.5f, 0.75f).moves(OBJECT_MOVING_VERTICAL, 0.f, 7),
        basket(0.63f, 0.9f, 3),
        circle(0.95f, 1.05f),
        basket(0.175f, 1.2f, 4),
        circle(0.5f, 1.375f).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 9),
        basket(0.5f, 1.55f, 5),
        circle(0.05f, 1.7f),
        circle(0.95f, 1.7f),
        basket(0.24f, 2.f, 6),
        gold(0.695f, 2.4f),
        circle(0.695f, 2.4f).circles(0, 1.75f, true),
        circle(0.695f, 2.4f).circles(180, 1.75f, true),
    };
}

// Baskets between the right side and x 0.76; a still circle on the left level with every basket at
// the side.
Objects layout17() {
    constexpr float kX[] = {1.f, 0.76f, 1.f, 0.76f, 1.f, 0.76f, 1.f, 0.825f};
    constexpr float kLeft[] = {0.175f, 0.24f, 0.305f, 0.37f};
    const std::vector<float> heights = rising({0.25, 0.3, 0.3, 0.3, 0.3, 0.3, 0.325});
    Course c(8);
    for (int k = 0; k < 8; ++k) {
        c.add(c.basket(kX[k], heights[k]));
        if (k % 2 == 0 && k < 7) c.add(circle(kLeft[k / 2], heights[k]));
    }
    return c.take();
}

// The longest course; baskets 2 and 7 move sideways, 4 and 8 up and down.
Objects layout18() {
    return {
        basket(0.5f, 0.f, 0),
        basket(0.175f, 0.3f, 1),
        basket(0.63f, 0.65f, 2).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 7),
        basket(1.f, 0.9f, 3),
        basket(0.37f, 1.35f, 4).moves(OBJECT_MOVING_VERTICAL, 0.f, 7),
        basket(0.05f, 1.65f, 5),
        basket(0.565f, 1.85f, 6),
        basket(0.76f, 2.15f, 7).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 9),
        basket(0.435f, 2.55f, 8).moves(OBJECT_MOVING_VERTICAL, 1.f, 9),
        basket(0.f, 2.8f, 9),
        basket(0.695f, 3.1f, 10),
        basket(1.f, 3.45f, 11),
        basket(0.305f, 3.85f, 12),
        gold(0.5f, 4.225f),
    };
}

// Zigzag 0.63/0.37 (the gold basket at 0.695); a slanted medium wall 0.15 above every basket after
// the start, on the far side; from the third on they spin each way in turn, 1.5 s down to 0.75 s.
Objects layout19() {
    const std::vector<float> heights = rising({0.3, 0.3, 0.3, 0.3, 0.325, 0.325, 0.325, 0.325});
    Course c(9);
    for (int k = 0; k < 9; ++k) {
        c.add(c.basket(k == 8 ? 0.695f : k % 2 ? 0.37f : 0.63f, heights[k]));
        if (k == 0) continue;
        const float y = static_cast<float>(heights[k] + 0.15);
        Row w = k % 2 ? wall(2, 0.76f, y).turned(135) : wall(2, 0.24f, y).turned(45);
        if (k >= 3) w.spins(static_cast<float>(1.5 - 0.15 * (k - 3)), k % 2 == 1);
        c.add(w);
    }
    return c.take();
}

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

// A protector on every basket after the start, 1.3 s down to 0.7 s; the gold basket's names no basket.
Objects layout22() {
    constexpr float kX[] = {0.5f, 0.305f, 0.695f, 0.24f, 0.76f, 0.37f, 0.63f, 0.5f};
    constexpr bool kClockwise[] = {true, false, true, false, false, true, false};  // baskets 1 to 7
    const std::vector<float> heights = rising({0.3, 0.35, 0.3, 0.35, 0.3, 0.375, 0.35});
    Course c(8);
    for (int k = 0; k < 8; ++k) {
        c.add(c.basket(kX[k], heights[k]));
        if (k == 0) continue;
        const float seconds = static_cast<float>(1.3 - 0.1 * (k - 1));
        c.add(shield_on(3, kX[k], heights[k], c.id()).spins(seconds, kClockwise[k - 1]));
    }
    return c.take();
}

// Edge to edge with a still circle in the middle of every throw; a line of circles at x 0.565 from
// 1.65 to 2.45, every 0.1, is open only at the gold basket's height.
Objects layout23() {
    constexpr double kY[] = {0, 0.25, 0.55, 0.85, 1.15, 1.45, 1.75};
    const auto line = [](int step) { return circle(0.565f, static_cast<float>(1.65 + 0.1 * step)); };
    Course c(7);
    for (int k = 0; k < 6; ++k) {
        c.add(c.basket(k % 2 ? 1.f : 0.f, static_cast<float>(kY[k])));
        if (k < 5) c.add(circle(0.5f, static_cast<float>((kY[k] + kY[k + 1]) / 2)));
    }
    c.add(line(0)).add(c.basket(0.f, static_cast<float>(kY[6])));
    for (int step = 2; step < 9; ++step) c.add(line(step));
    return c.take();
}

// Edge to edge, steps 0.35 and 0.4 in turn; three circles circling on the far side of every basket
// after the start. The gold basket's three name no basket.
Objects layout24() {
    const std::vector<float> heights = rising({0.35, 0.4, 0.35, 0.4, 0.35, 0.4, 0.375, 0.4, 0.35});
    Course c(10);
    for (int k = 0; k < 10; ++k) {
        c.add(c.basket(k % 2 ? 0.f : 1.f, heights[k]));
        if (k == 0) continue;
        for (float angle : {0.f, 120.f, 240.f})
            c.add(circle(k % 2 ? 0.695f : 0.305f, heights[k]).circles(angle, 1.75f, k % 2 == 0).linked(c.id()));
    }
    return c.take();
}

}  // namespace

Objects no_aim_layout(int id) {
    static constexpr LayoutBuilder kLayouts[] = {
        layout0,  layout1,  layout2,  layout3,  layout4,  layout5,  layout6,  layout7,  layout8,
        layout9,  layout10, layout11, layout12, layout13, layout14, layout15, layout16, layout17,
        layout18, layout19, layout20, layout21, layout22, layout23, layout24,
    };
    return build_layout(kLayouts, id);
}

}  // namespace catalogue
