// Time challenges: climbs to finish before the countdown runs out.
#include <iterator>

#include "challenges/catalogue/CatalogueLayouts.h"
#include "challenges/catalogue/Course.h"

namespace catalogue {
namespace {

// Zig-zag 0.175/0.825, rise 0.25 (the same four baskets as score layout 0).
Objects layout0() { return climb(cycle({0.175f, 0.825f}, 4), even_heights(0.25, 4)); }

// Zig-zag 0.24/0.76, rise 0.35.
Objects layout1() { return climb(cycle({0.24f, 0.76f}, 6), even_heights(0.35, 6)); }

Objects layout2() {
    return climb({0.24f, 0.76f, 0.05f, 0.95f, 0.f, 0.5f, 1.f}, rising({0.25, 0.3, 0.35, 0.3, 0.25, 0.2}));
}

Objects layout3() {
    return climb({0.5f, 0.f, 1.f, 0.5f, 1.f, 0.f, 0.5f}, rising({0.3, 0.2, 0.35, 0.3, 0.35, 0.4}));
}

// Rise 0.3; basket 2 and the gold basket move sideways.
Objects layout4() {
    return {
        basket(0.f, 0.f, 0),
        basket(0.5f, 0.3f, 1),
        basket(0.5f, 0.6f, 2).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 15),
        basket(1.f, 0.9f, 3),
        basket(0.f, 1.2f, 4),
        gold(0.5f, 1.5f).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 15),
    };
}

// A zig-zag through the centre, rise 0.3; the side baskets above the start move up and down.
Objects layout5() {
    return {
        basket(0.f, 0.f, 0),
        basket(0.5f, 0.3f, 1),
        basket(1.f, 0.6f, 2).moves(OBJECT_MOVING_VERTICAL, 0.f, 9),
        basket(0.5f, 0.9f, 3),
        basket(0.f, 1.2f, 4).moves(OBJECT_MOVING_VERTICAL, 0.f, 11),
        basket(0.5f, 1.5f, 5),
        gold(1.f, 1.8f).moves(OBJECT_MOVING_VERTICAL, 0.f, 13),
    };
}

// Up the left side, then the right; medium walls in the middle except where the path crosses.
Objects layout6() {
    return {
        basket(0.f, 0.f, 0),
        basket(0.f, 0.3f, 1),
        wall(2, 0.5f, 0.3f),
        basket(0.f, 0.6f, 2),
        wall(2, 0.5f, 0.6f),
        basket(1.f, 0.9f, 3),
        basket(1.f, 1.2f, 4),
        wall(2, 0.5f, 1.2f),
        gold(1.f, 1.5f),
        wall(2, 0.5f, 1.5f),
    };
}

// Zig-zag 0/1, rise 0.35; a row of three circles level with every basket above the start.
Objects layout7() {
    Course c(4);
    for (int k = 0; k < 4; ++k) {
        const float y = step_height(k, 0.35);
        c.add(c.basket(k % 2 ? 1.f : 0.f, y));
        if (k > 0)
            for (float x : {0.305f, 0.5f, 0.695f}) c.add(circle(x, y));
    }
    return c.take();
}

// A centre column with a circle just above each basket, alternately right and left; the gold
// basket's circle comes before it and belongs to no basket.
Objects layout8() {
    return {
        basket(0.5f, 0.f, 0),
        basket(0.5f, 0.25f, 1),
        circle(0.76f, 0.3f).linked(1),
        basket(0.5f, 0.55f, 2),
        circle(0.24f, 0.6f).linked(2),
        basket(0.5f, 0.85f, 3),
        circle(0.76f, 0.9f).linked(3),
        basket(0.5f, 1.2f, 4),
        circle(0.24f, 1.25f).linked(4),
        circle(0.76f, 1.65f),
        gold(0.5f, 1.6f),
    };
}

// A wandering path up to the highest gold basket of the family.
Objects layout9() {
    return climb({0.24f, 0.825f, 0.24f, 0.5f, 1.f, 0.f, 0.5f, 0.f, 1.f},
                 {0.f, 0.1f, 0.5f, 0.85f, 1.3f, 1.55f, 2.f, 2.4f, 2.85f});
}

// From x 0.05 into a centre column, rise 0.3, whose baskets all move sideways from alternate ends.
Objects layout10() {
    Course c(7);
    c.add(c.basket(0.05f, 0.f));
    for (int k = 1; k < 7; ++k)
        c.add(c.basket(0.5f, step_height(k, 0.3)).moves(OBJECT_MOVING_HORIZONTAL, k % 2 ? 0.f : 1.f, 15));
    return c.take();
}

// Zig-zag 0.175/0.825 at rise 0.3 bending in at the top; a spinning protector on every basket from
// basket 2 up, turning each way in turn. The gold basket's names no basket.
Objects layout11() {
    constexpr float kX[] = {0.175f, 0.825f, 0.175f, 0.825f, 0.175f, 0.76f, 0.24f};
    constexpr int kShield[] = {2, 3, 3, 1, 1};  // baskets 2 to 5 and the gold basket
    Course c(7);
    for (int k = 0; k < 7; ++k) {
        const float y = step_height(k, 0.3);
        c.add(c.basket(kX[k], y));
        if (k >= 2) c.add(protector(kShield[k - 2], kX[k], y).spins(1.25f, k % 2 == 1).linked(c.id()));
    }
    return c.take();
}

// A zig-zag through the centre at the short rise 0.21.
Objects layout12() { return climb(cycle({0.f, 0.5f, 1.f, 0.5f}, 7), even_heights(0.21, 7)); }

// A centre column at rise 0.35 with a sideways-moving circle halfway between each two baskets.
Objects layout13() {
    Course c(5);
    for (int k = 0; k < 5; ++k) {
        c.add(c.basket(0.5f, step_height(k, 0.35)));
        if (k == 4) break;
        const float halfway = static_cast<float>((k + 0.5) * 0.35);
        c.add(circle(0.5f, halfway).moves(OBJECT_MOVING_HORIZONTAL, k % 2 ? 1.f : 0.f, 15));
    }
    return c.take();
}

// Zig-zag 0/1; halfway below each basket a very large wall, alternating its turn and faster higher up.
Objects layout14() {
    return {
        basket(0.f, 0.f, 0),
        basket(1.f, 0.4f, 1),
        wall(4, 0.5f, 0.2f).spins(1.25f, true).linked(1),
        basket(0.f, 0.8f, 2),
        wall(4, 0.5f, 0.6f).spins(1.25f, false).linked(2),
        basket(1.f, 1.2f, 3),
        wall(4, 0.5f, 1.f).spins(1.f, true).linked(3),
        basket(0.f, 1.6f, 4),
        wall(4, 0.5f, 1.4f).spins(1.f, false).linked(4),
        basket(1.f, 2.f, 5),
        wall(4, 0.5f, 1.8f).spins(0.75f, true).linked(5),
        gold(0.f, 2.4f),
        wall(4, 0.5f, 2.2f).spins(0.75f, false).linked(6),  // names no basket: stays all run
    };
}

// Zig-zag 0.175/0.825; a pair of circles in the middle, just below and just above each basket's height.
Objects layout15() {
    constexpr double kY[] = {0, 0.2, 0.5, 0.8, 1.1, 1.4};
    Course c(6);
    for (int k = 0; k < 6; ++k) {
        c.add(c.basket(k % 2 ? 0.825f : 0.175f, static_cast<float>(kY[k])));
        if (k > 0)
            for (double dy : {-0.05, 0.05}) c.add(circle(0.5f, static_cast<float>(kY[k] + dy)));
    }
    return c.take();
}

// A wandering path of nine baskets, three of them moving.
Objects layout16() {
    return {
        basket(0.695f, 0.f, 0),
        basket(0.24f, 0.25f, 1),
        basket(0.695f, 0.6f, 2),
        basket(0.305f, 0.85f, 3).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 9),
        basket(1.f, 1.05f, 4),
        basket(0.f, 1.475f, 5),
        basket(0.695f, 1.85f, 6).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 9),
        basket(0.05f, 2.15f, 7),
        gold(0.76f, 2.55f).moves(OBJECT_MOVING_VERTICAL, 0.5f, 15),
    };
}

// Side to side past a very large wall turned 90 level with every basket after the start.
Objects layout17() {
    constexpr float kX[] = {0.05f, 1.f, 0.f, 1.f};
    constexpr float kY[] = {0.f, 0.35f, 0.725f, 1.125f};
    Course c(4);
    for (int k = 0; k < 4; ++k) {
        c.add(c.basket(kX[k], kY[k]));
        if (k > 0) c.add(wall(4, 0.5f, kY[k]).turned(90));
    }
    return c.take();
}

// A circle 0.15 straight above every basket after the start, belonging to it; the gold basket's
// belongs to none.
Objects layout18() {
    constexpr float kX[] = {0.f, 1.f, 0.305f, 0.63f, 0.175f, 0.565f, 0.24f, 0.695f, 0.24f};
    constexpr double kY[] = {0, 0.3, 0.55, 0.9, 1.175, 1.525, 1.775, 2.1, 2.475};
    Course c(9);
    for (int k = 0; k < 9; ++k) {
        c.add(c.basket(kX[k], static_cast<float>(kY[k])));
        if (k > 0) c.add(circle(kX[k], static_cast<float>(kY[k] + 0.15)).linked(c.link()));
    }
    return c.take();
}

// Zig-zag 0/1 at rise 0.35; a large wall spinning in the middle level with every basket after the
// start, turning each way in turn.
Objects layout19() {
    Course c(9);
    for (int k = 0; k < 9; ++k) {
        const float y = step_height(k, 0.35);
        c.add(c.basket(k % 2 ? 1.f : 0.f, y));
        if (k > 0) c.add(wall(3, 0.5f, y).spins(1.f, k % 2 == 1).linked(c.link()));
    }
    return c.take();
}

// A column of circles every 0.1 up the middle; the baskets climb it in pairs on either side, the
// gold basket level with the last of them. Built by height, baskets before the circle at theirs.
Objects layout20() {
    struct Stand {
        int tenth;  // height in tenths
        float x;
    };
    constexpr Stand kBaskets[] = {{0, 0.f}, {3, 0.f}, {5, 1.f}, {9, 1.f}, {10, 0.f}, {14, 0.f}, {14, 1.f}};
    Course c(7);
    const Stand* next = kBaskets;
    for (int tenth = 0; tenth <= 18; ++tenth) {
        const float y = static_cast<float>(tenth / 10.0);
        for (; next != std::end(kBaskets) && next->tenth == tenth; ++next) c.add(c.basket(next->x, y));
        if (tenth > 0) c.add(circle(0.5f, y).linked(tenth == 6 ? 1 : tenth == 12 ? 3 : -1));
    }
    return c.take();
}

// Zig-zag through the centre: a large wall turned 90 above each centre basket and a circle above
// each side basket after the start. The six heights above their baskets (0.15, 0.15, 0.125, 0.125,
// 0.1, 0.1) go to the six obstacles in build order.
Objects layout21() {
    return {
        basket(1.f, 0.f, 0),
        basket(0.5f, 0.3f, 1),
        wall(3, 0.5f, 0.45f).turned(90),
        basket(0.f, 0.6f, 2),
        circle(0.f, 0.75f).linked(2),
        basket(0.5f, 0.95f, 3),
        wall(3, 0.5f, 1.075f).turned(90),
        basket(1.f, 1.3f, 4),
        circle(1.f, 1.425f).linked(4),
        basket(0.5f, 1.7f, 5),
        wall(3, 0.5f, 1.8f).turned(90),
        gold(0.f, 2.1f),
        circle(0.f, 2.2f).linked(6),  // names no basket: stays all run
    };
}

// A staircase from the lower left to the upper right under a slanted very large wall.
Objects layout22() {
    return {
        basket(0.05f, 0.f, 0),
        basket(0.24f, 0.25f, 1),
        basket(0.37f, 0.6f, 2),
        basket(0.5f, 0.9f, 3),
        basket(0.63f, 1.275f, 4),
        basket(0.76f, 1.55f, 5),
        wall(4, 0.5f, 2.f).turned(45),
        gold(0.95f, 1.85f),
    };
}

// Zig-zag 0.05/0.95 with a circle moving up and down in the middle level with each basket.
Objects layout23() {
    return {
        basket(0.05f, 0.f, 0),
        basket(0.95f, 0.35f, 1),
        circle(0.5f, 0.35f).moves(OBJECT_MOVING_VERTICAL, 1.f, 7).linked(1),
        basket(0.05f, 0.7f, 2),
        circle(0.5f, 0.7f).moves(OBJECT_MOVING_VERTICAL, 1.f, 7).linked(2),
        basket(0.95f, 1.1f, 3),
        circle(0.5f, 1.1f).moves(OBJECT_MOVING_VERTICAL, 0.f, 9).linked(3),
        basket(0.05f, 1.5f, 4),
        circle(0.5f, 1.5f).moves(OBJECT_MOVING_VERTICAL, 0.f, 9).linked(4),
        basket(1.f, 1.95f, 5),
        circle(0.5f, 1.95f).linked(5),
        circle(0.695f, 1.95f).linked(5),
        gold(0.05f, 2.4f),
        circle(0.37f, 2.4f).linked(6),  // names no basket: stays all run
    };
}

// Side to side past spinning walls of two sizes in the middle; a still one beside the gold basket.
Objects layout24() {
    return {
        basket(0.f, 0.f, 0),
        basket(1.f, 0.3f, 1),
        wall(4, 0.5f, 0.3f).spins(1.f, true),
        basket(0.f, 0.6f, 2),
        wall(3, 0.5f, 0.825f).spins(1.f, true),
        basket(1.f, 0.95f, 3),
        wall(3, 0.5f, 1.075f).spins(1.f, false),
        gold(1.f, 1.25f),
        wall(4, 0.24f, 1.25f),
    };
}

}  // namespace

Objects time_layout(int id) {
    static constexpr LayoutBuilder kLayouts[] = {
        layout0,  layout1,  layout2,  layout3,  layout4,  layout5,  layout6,  layout7,  layout8,
        layout9,  layout10, layout11, layout12, layout13, layout14, layout15, layout16, layout17,
        layout18, layout19, layout20, layout21, layout22, layout23, layout24,
    };
    return build_layout(kLayouts, id);
}

}  // namespace catalogue
