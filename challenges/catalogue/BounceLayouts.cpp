// Bounce challenges: climbs that must collect enough bounces on the way to the gold basket.
//
// Fields that a still object does not read keep what the catalogue stores in them: still walls
// carry the spin values false and 1 s in layouts 0 to 9 and true and 1.5 s from layout 12 on; the
// baskets of layouts 18 to 24 carry 9 dots.
#include <vector>

#include "challenges/catalogue/CatalogueLayouts.h"
#include "challenges/catalogue/Course.h"
#include "challenges/catalogue/SideColumns.h"

namespace catalogue {
namespace {

Row medium(float x, float y) { return wall(2, x, y).spin(false, 1.f); }  // layouts 0 to 9
Row large(float x, float y) { return wall(3, x, y).spin(true, 1.5f); }   // layouts 12 to 21

// Zigzag 0.76/0.24, steps 0.35, with a medium edge wall 0.2 nearer the side and 0.05 above every
// hoop. Loose walls come just before their basket; attached ones just after it, carrying its id
// (the gold basket's stays loose).
Objects edge_climb(int baskets, bool attached) {
    Course c(baskets);
    for (int k = 0; k < baskets; ++k) {
        const Row b = c.basket(k % 2 ? 0.24f : 0.76f, step_height(k, 0.35));
        if (k == 0) {
            c.add(b);
            continue;
        }
        const Row edge = medium(k % 2 ? 0.04f : 0.96f, static_cast<float>(k * 0.35 + 0.05));
        if (attached && c.link() >= 0)
            c.add(b).add(Row(edge).linked(c.link()));
        else
            c.add(edge).add(b);
    }
    return c.take();
}

Objects layout0() { return edge_climb(3, false); }

// Medium walls: one beside basket 1, two beside the gold basket.
Objects layout1() {
    return {
        basket(1.f, 0.f, 0),
        basket(0.5f, 0.3f, 1),
        medium(0.3f, 0.35f).linked(1),
        gold(0.175f, 0.6f),
        medium(0.95f, 0.6f),
        medium(-0.025f, 0.65f),
    };
}

// Layout 0 continued to five hoops.
Objects layout2() { return edge_climb(6, false); }

// Zigzag 0.175/0.825; every hoop has an edge wall and a lid.
Objects layout3() {
    return {
        basket(0.175f, 0.f, 0),
        basket(0.825f, 0.3f, 1),
        medium(1.03f, 0.4f).linked(1),
        medium(0.825f, 0.49f).turned(90).linked(1),
        basket(0.175f, 0.6f, 2),
        medium(-0.03f, 0.7f).linked(2),
        medium(0.175f, 0.79f).turned(90).linked(2),
        gold(0.825f, 0.9f),
        medium(1.03f, 1.f),
        medium(0.825f, 1.09f).turned(90),
    };
}

// Baskets at the sides in pairs; medium centre walls turned 90 level with and 0.3 above the first of
// each pair, unturned level with the second.
Objects layout4() {
    return {
        basket(0.f, 0.f, 0),
        basket(1.f, 0.2f, 1),
        medium(0.5f, 0.2f).turned(90).linked(1),
        medium(0.5f, 0.5f).turned(90).linked(1),
        basket(1.f, 0.65f, 2),
        medium(0.5f, 0.65f).linked(2),
        basket(0.f, 0.85f, 3),
        medium(0.5f, 0.85f).turned(90).linked(3),
        medium(0.5f, 1.15f).turned(90).linked(3),
        basket(0.f, 1.3f, 4),
        medium(0.5f, 1.3f).linked(4),
        basket(1.f, 1.5f, 5),
        medium(0.5f, 1.5f).turned(90).linked(5),
        medium(0.5f, 1.8f).turned(90).linked(5),
        gold(1.f, 1.95f),
        medium(0.5f, 1.95f),
    };
}

// A row of three circles across the middle level with basket 1 and with the gold basket.
Objects layout5() {
    return {
        basket(1.f, 0.f, 0),
        basket(0.f, 0.3f, 1),
        circle(0.305f, 0.3f).linked(1),
        circle(0.5f, 0.3f).linked(1),
        circle(0.695f, 0.3f).linked(1),
        gold(1.f, 0.6f),
        circle(0.305f, 0.6f),
        circle(0.5f, 0.6f),
        circle(0.695f, 0.6f),
    };
}

// No obstacles: the baskets next to the sides leave the side walls to bounce off.
Objects layout6() { return climb(cycle({0.5f, 0.95f, 0.5f, 0.05f}, 9), even_heights(0.3, 9)); }

// A circle level with basket 1, two flanking the gold basket.
Objects layout7() {
    return {
        basket(1.f, 0.f, 0),
        basket(1.f, 0.3f, 1),
        circle(0.5f, 0.3f).linked(1),
        basket(0.5f, 0.6f, 2),
        gold(0.5f, 0.9f),
        circle(0.05f, 0.9f),
        circle(0.95f, 0.9f),
    };
}

// No obstacles: zigzag next to the side walls.
Objects layout8() { return climb(cycle({0.05f, 0.95f}, 6), even_heights(0.3, 6)); }

// The places of layout 2, its walls attached to their baskets.
Objects layout9() { return edge_climb(6, true); }

// Two large walls spinning each way, one for basket 1 and one beside the gold basket.
Objects layout10() {
    return {
        basket(0.05f, 0.f, 0),
        basket(0.05f, 0.3f, 1),
        wall(3, 0.63f, 0.3f).spins(1.5f, true).linked(1),
        basket(0.95f, 0.6f, 2),
        gold(0.95f, 0.9f),
        wall(3, 0.37f, 0.9f).spins(1.5f, false),
    };
}

// No obstacles: a column whose hoops all move sideways, from alternate ends.
Objects layout11() {
    return {
        basket(0.5f, 0.f, 0),
        basket(0.5f, 0.25f, 1).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 11),
        basket(0.5f, 0.55f, 2).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 11),
        basket(0.5f, 0.9f, 3).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 11),
        basket(0.5f, 1.275f, 4).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 11),
        gold(0.5f, 1.675f).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 11),
    };
}

// A centre wall level with basket 2 and the gold basket, a second 0.2 higher at the other side's x.
// The gold basket's walls carry the id that no basket has.
Objects layout12() {
    return {
        basket(0.825f, 0.f, 0),
        basket(0.175f, 0.4f, 1),
        basket(0.825f, 0.6f, 2),
        large(0.5f, 0.6f).linked(2),
        large(0.175f, 0.8f).linked(2),
        basket(0.825f, 1.f, 3),
        gold(0.175f, 1.2f),
        large(0.5f, 1.2f).linked(4),
        large(0.825f, 1.4f).linked(4),
    };
}

// No obstacles; baskets 2 and 6 move sideways.
Objects layout13() {
    return {
        basket(0.05f, 0.f, 0),
        basket(0.435f, 0.2f, 1),
        basket(0.5f, 0.45f, 2).moves(OBJECT_MOVING_HORIZONTAL, 0.5f, 13),
        basket(0.f, 0.75f, 3),
        basket(0.76f, 1.025f, 4),
        basket(0.305f, 1.425f, 5),
        basket(0.5f, 1.675f, 6).moves(OBJECT_MOVING_HORIZONTAL, 0.5f, 13),
        basket(0.695f, 2.f, 7),
        basket(0.695f, 2.375f, 8),
        gold(0.5f, 2.675f),
    };
}

// Slanted large centre walls level with basket 1 and the gold basket.
Objects layout14() {
    return {
        basket(0.5f, 0.f, 0),
        basket(0.05f, 0.15f, 1),
        large(0.5f, 0.15f).turned(45),
        basket(0.05f, 0.4f, 2),
        gold(0.95f, 0.65f),
        large(0.5f, 0.65f).turned(135),
    };
}

// Baskets in pairs on alternate sides; a slanted large centre wall every 0.5, belonging to the
// basket 0.25 above it, the top one loose and built just before the gold basket.
Objects layout15() {
    Course c(9);
    for (int k = 0; k < 9; ++k) {
        const int pair = k / 2;
        const Row slant = large(0.5f, step_height(pair, 0.5)).turned(pair % 2 ? 135.f : 45.f);
        if (k == 8) c.add(slant);
        c.add(c.basket(pair % 2 ? 0.95f : 0.05f, step_height(k, 0.25)));
        if (k % 2) c.add(Row(slant).linked(c.link()));
    }
    return c.take();
}

// No obstacles: zigzag 0.175/0.825 whose hoops all move up and down.
Objects layout16() {
    Course c(11);
    for (int k = 0; k < 11; ++k) {
        Row b = c.basket(k % 2 ? 0.825f : 0.175f, step_height(k, 0.3));
        if (k > 0) b.moves(OBJECT_MOVING_VERTICAL, k < 10 && k % 2 ? 1.f : 0.f, 11);
        c.add(b);
    }
    return c.take();
}

// Zigzag 0.95/0.05 with steps 0.35 and 0.1; slanted centre walls level with the right-hand baskets,
// a medium and a large one sharing a point at 0.45 and again at 0.9.
Objects layout17() {
    const auto slanted = [](int size, float y) { return wall(size, 0.5f, y).turned(135).spin(true, 1.5f); };
    return {
        basket(0.95f, 0.f, 0),
        slanted(3, 0.f),
        basket(0.05f, 0.35f, 1),
        slanted(2, 0.45f),
        basket(0.95f, 0.45f, 2),
        slanted(3, 0.45f),
        basket(0.05f, 0.8f, 3),
        slanted(2, 0.9f),
        basket(0.95f, 0.9f, 4),
        slanted(3, 0.9f),
        basket(0.05f, 1.25f, 5),
        slanted(2, 1.35f),
        gold(0.95f, 1.35f),
    };
}

// No obstacles: zigzag 0.305/0.695 whose hoops all move sideways, the gold basket on a longer path.
Objects layout18() {
    const std::vector<float> heights = rising({0.25, 0.3, 0.25, 0.35, 0.25, 0.3, 0.4, 0.25, 0.3, 0.4});
    Course c(11);
    for (int k = 0; k < 11; ++k) {
        Row b = c.basket(k == 10 ? 0.5f : k % 2 ? 0.695f : 0.305f, heights[k]).dots(9);
        if (k == 10)
            b.moves(OBJECT_MOVING_HORIZONTAL, 1.f, 15);
        else if (k > 0)
            b.moves(OBJECT_MOVING_HORIZONTAL, k % 2 ? 0.f : 1.f, 9);
        c.add(b);
    }
    return c.take();
}

// A stack of three; circles at the sides level with basket 1 and with the gold basket, one above it.
Objects layout19() {
    return {
        basket(0.5f, 0.f, 0).dots(9),
        basket(0.5f, 0.3f, 1).dots(9).starts_at(0.f),
        circle(0.f, 0.3f).linked(1),
        circle(1.f, 0.3f).linked(1),
        gold(0.5f, 0.6f).dots(9).starts_at(0.f),
        circle(0.05f, 0.6f),
        circle(0.95f, 0.6f),
        circle(0.5f, 0.85f),
    };
}

// A gate of large walls for basket 1, basket 3 and the gold basket: one turned 90, 0.3 above the
// basket in the middle and two at the sides 0.15 above it. The gold basket's names no basket.
Objects layout20() {
    Course c(6);
    const auto gated = [&c](Row b, double y) {
        c.add(b);
        c.add(large(0.5f, static_cast<float>(y + 0.3)).turned(90).linked(c.id()));
        for (float x : {0.05f, 0.95f}) c.add(large(x, static_cast<float>(y + 0.15)).linked(c.id()));
    };
    c.add(c.basket(0.5f, 0.f).dots(9));
    gated(c.basket(0.76f, 0.2f).dots(9), 0.2);
    c.add(c.basket(0.5f, 0.55f).dots(9));
    gated(c.basket(0.5f, 0.75f).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 9), 0.75);
    c.add(c.basket(0.5f, 1.1f).dots(9));
    gated(c.basket(0.5f, 1.3f).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 9), 1.3);
    return c.take();
}

// Zigzag 0.175/0.825, steps 0.35; every hoop has an inner pair of large walls on the middle's side:
// one level with it 0.54 nearer the middle, one 0.1 lower and 0.305 nearer. The gold basket's names
// no basket.
Objects layout21() {
    struct Side {
        float basket, level, lower;
    };
    constexpr Side kLeft{0.175f, 0.715f, 0.48f}, kRight{0.825f, 0.285f, 0.52f};
    Course c(5);
    for (int k = 0; k < 5; ++k) {
        const Side& side = k % 2 ? kRight : kLeft;
        const float y = step_height(k, 0.35);
        c.add(c.basket(side.basket, y).dots(9));
        if (k == 0) continue;
        c.add(large(side.level, y).linked(c.id()));
        c.add(large(side.lower, static_cast<float>(k * 0.35 - 0.1)).linked(c.id()));
    }
    return c.take();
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

// A medium lid spinning 0.15 above every hoop, 0.05 s faster each hoop up; the gold basket's names
// no basket.
Objects layout23() {
    constexpr float kX[] = {0.24f, 0.76f, 0.24f, 0.5f, 0.95f, 0.305f, 0.695f, 0.5f, 0.175f, 0.825f, 0.305f};
    constexpr double kY[] = {0, 0.25, 0.6, 0.92, 1.17, 1.47, 1.85, 2.1, 2.45, 2.77, 3.02};
    Course c(11);
    for (int k = 0; k < 11; ++k) {
        c.add(c.basket(kX[k], static_cast<float>(kY[k])).dots(9));
        if (k == 0) continue;
        const float seconds = static_cast<float>(1.3 - 0.05 * (k - 1));
        Row lid = wall(2, kX[k], static_cast<float>(kY[k] + 0.15)).turned(90);
        c.add(lid.spins(seconds, k == 2 || k == 4).linked(c.id()));
    }
    return c.take();
}

// A stack of four between circle columns with three pairs in each gap, at its thirds.
Objects layout24() {
    Objects objects{basket(0.5f, 0.f, 0).dots(9)};
    const Objects columns = side_columns({0.091f, 0.182f, 0.273f, 0.3681f, 0.4632f, 0.5583f, 0.6603f, 0.7623f, 0.8643f},
                                         {{2, 0.5f, 1}, {5, 0.5f, 2}, {8, 0.5f, -1}}, 9);
    objects.insert(objects.end(), columns.begin(), columns.end());
    return objects;
}

}  // namespace

Objects bounce_layout(int id) {
    static constexpr LayoutBuilder kLayouts[] = {
        layout0,  layout1,  layout2,  layout3,  layout4,  layout5,  layout6,  layout7,  layout8,
        layout9,  layout10, layout11, layout12, layout13, layout14, layout15, layout16, layout17,
        layout18, layout19, layout20, layout21, layout22, layout23, layout24,
    };
    return build_layout(kLayouts, id);
}

}  // namespace catalogue
