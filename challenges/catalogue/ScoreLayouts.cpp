// Score challenges: climbs that must hold enough points when the gold basket catches the ball.
#include <vector>

#include "challenges/catalogue/CatalogueLayouts.h"
#include "challenges/catalogue/Course.h"

namespace catalogue {
namespace {

// Zig-zag 0.175/0.825, rise 0.25 (the same four baskets as time layout 0).
Objects layout0() { return climb(cycle({0.175f, 0.825f}, 4), even_heights(0.25, 4)); }

// A zig-zag through the centre between x 0.05 and 0.95, rise 0.4.
Objects layout1() { return climb(cycle({0.05f, 0.5f, 0.95f, 0.5f}, 7), even_heights(0.4, 7)); }

Objects layout2() {
    return climb({0.24f, 0.76f, 0.305f, 1.f, 0.435f, 1.f, 0.24f, 0.63f, 0.f, 1.f},
                 {0.f, 0.25f, 0.55f, 0.75f, 1.025f, 1.2f, 1.45f, 1.775f, 2.f, 2.325f});
}

// A circle 0.05 above every basket after the start, 0.225 to one side of it; two beside the gold
// basket, whose link names no basket.
Objects layout3() {
    return {
        basket(0.175f, 0.f, 0),
        basket(0.695f, 0.225f, 1),
        circle(0.47f, 0.275f).linked(1),
        basket(0.f, 0.475f, 2),
        circle(0.225f, 0.525f).linked(2),
        basket(0.695f, 0.75f, 3),
        circle(0.47f, 0.8f).linked(3),
        basket(0.24f, 0.975f, 4),
        circle(0.015f, 1.025f).linked(4),
        basket(0.825f, 1.15f, 5),
        circle(1.05f, 1.2f).linked(5),
        gold(0.24f, 1.4f),
        circle(0.465f, 1.45f).linked(6),
        circle(0.015f, 1.45f).linked(6),
    };
}

// A centre column at rise 0.35 with a large wall level with each basket after the start, left and
// right in turn; the gold basket's wall names no basket.
Objects layout4() {
    Course c(4);
    for (int k = 0; k < 4; ++k) {
        const float y = step_height(k, 0.35);
        c.add(c.basket(0.5f, y));
        if (k > 0) c.add(wall(3, k % 2 ? 0.175f : 0.825f, y).linked(c.id()));
    }
    return c.take();
}

Objects layout5() {
    return climb({0.175f, 0.76f, 0.175f, 0.695f, 0.305f, 1.f, 0.37f, 0.695f, 0.24f, 0.95f, 0.5f},
                 {0.f, 0.25f, 0.6f, 0.85f, 1.2f, 1.6f, 1.9f, 2.15f, 2.475f, 2.75f, 3.1f});
}

// Zig-zag 0/1 at rise 0.3 past a medium wall turned 90 in the middle level with every basket after the start.
Objects layout6() {
    Course c(5);
    for (int k = 0; k < 5; ++k) {
        const float y = step_height(k, 0.3);
        c.add(c.basket(k % 2 ? 1.f : 0.f, y));
        if (k > 0) c.add(wall(2, 0.5f, y).turned(90).linked(c.link()));
    }
    return c.take();
}

// A zig-zag through the centre, rises 0.35 and 0.25 in turn; the centre baskets move sideways.
Objects layout7() {
    const std::vector<float> xs = cycle({0.f, 0.5f, 1.f, 0.5f}, 11), ys = alternating_rises(0.35, 0.25, 11);
    Course c(11);
    for (int k = 0; k < 11; ++k) {
        Row b = c.basket(xs[k], ys[k]);
        if (k % 2) b.moves(OBJECT_MOVING_HORIZONTAL, 0.5f, 9);
        c.add(b);
    }
    return c.take();
}

// Zig-zag 0.24/0.76, rise 0.25.
Objects layout8() { return climb(cycle({0.24f, 0.76f}, 11), even_heights(0.25, 11)); }

// Rise 0.35; two medium walls flank the gold basket and belong to the start basket, so they stay.
Objects layout9() {
    return {
        basket(0.f, 0.f, 0),
        basket(1.f, 0.35f, 1),
        basket(0.5f, 0.7f, 2),
        gold(0.5f, 1.05f),
        wall(2, 0.175f, 1.05f).linked(0),
        wall(2, 0.825f, 1.05f).linked(0),
    };
}

// A slanted zig-zag, rise 0.3.
Objects layout10() { return climb(cycle({0.24f, 0.435f, 0.76f, 0.565f}, 8), even_heights(0.3, 8)); }

// Zig-zag 0.175/0.825 with rises 0.25, then 0.3; beside every basket after the start, on its inner
// side, a circle level with it and one 0.1 above. The gold basket's pair names no basket.
Objects layout11() {
    constexpr double kY[] = {0, 0.25, 0.55, 0.85, 1.15, 1.45};
    Course c(6);
    for (int k = 0; k < 6; ++k) {
        c.add(c.basket(k % 2 ? 0.825f : 0.175f, static_cast<float>(kY[k])));
        if (k == 0) continue;
        const float x = k % 2 ? 0.55f : 0.45f;
        for (double dy : {0.0, 0.1}) c.add(circle(x, static_cast<float>(kY[k] + dy)).linked(c.id()));
    }
    return c.take();
}

// A centre column with growing rises.
Objects layout12() { return climb(cycle({0.5f}, 6), rising({0.2, 0.25, 0.3, 0.35, 0.4})); }

// A wandering path, rises 0.25 and 0.35 in turn.
Objects layout13() {
    return climb({0.305f, 0.825f, 0.175f, 0.63f, 0.f, 1.f, 0.37f, 0.95f, 0.24f}, alternating_rises(0.25, 0.35, 9));
}

// A centre column at rise 0.35: medium walls level with basket 1, circles level with the gold basket.
Objects layout14() {
    return {
        basket(0.5f, 0.f, 0),
        basket(0.5f, 0.35f, 1),
        wall(2, 0.175f, 0.35f).linked(1),
        wall(2, 0.825f, 0.35f).linked(1),
        gold(0.5f, 0.7f),
        circle(0.05f, 0.7f),
        circle(0.95f, 0.7f),
    };
}

// A centre column at rise 0.3, a circle 0.12 above each basket after the start; the gold basket's
// names no basket.
Objects layout15() {
    Course c(4);
    for (int k = 0; k < 4; ++k) {
        c.add(c.basket(0.5f, step_height(k, 0.3)));
        if (k > 0) c.add(circle(0.5f, static_cast<float>(k * 0.3 + 0.12)).linked(c.id()));
    }
    return c.take();
}

// A zig-zag that narrows toward the centre.
Objects layout16() {
    return climb({0.95f, 0.05f, 0.825f, 0.175f, 0.76f, 0.24f, 0.695f, 0.305f, 0.63f, 0.24f, 0.565f, 0.435f, 0.5f},
                 {0.f, 0.2f, 0.45f, 0.75f, 1.1f, 1.5f, 1.85f, 2.15f, 2.4f, 2.7f, 3.05f, 3.35f, 3.6f});
}

// Up the right side past obstacles in the middle; the wall beside the gold basket names no basket.
Objects layout17() {
    return {
        basket(0.05f, 0.f, 0),
        basket(0.95f, 0.35f, 1),
        wall(3, 0.5f, 0.35f).linked(1),
        basket(0.95f, 0.75f, 2),
        wall(3, 0.5f, 0.75f).linked(2),
        basket(0.95f, 1.15f, 3),
        circle(0.5f, 1.15f).linked(3),
        gold(0.5f, 1.5f),
        wall(3, 0.695f, 1.5f).linked(4),
    };
}

// Zig-zag 0.175/0.825; 0.075 above each basket after the start two circles 0.225 to either side of it.
Objects layout18() {
    constexpr double kY[] = {0, 0.2, 0.45, 0.75, 1, 1.2, 1.5};
    Course c(7);
    for (int k = 0; k < 7; ++k) {
        const double x = k % 2 ? 0.825 : 0.175;
        c.add(c.basket(static_cast<float>(x), static_cast<float>(kY[k])));
        if (k > 0)
            for (double dx : {0.225, -0.225})
                c.add(circle(static_cast<float>(x + dx), static_cast<float>(kY[k] + 0.075)).linked(c.link()));
    }
    return c.take();
}

// The longest climb of the family.
Objects layout19() {
    return climb({0.24f, 0.76f, 0.5f, 0.175f, 0.695f, 0.24f, 0.565f, 1.f, 0.f, 0.305f, 1.f, 0.76f, 0.5f, 0.f, 0.825f,
                  0.f, 0.76f},
                 {0.f, 0.25f, 0.55f, 0.75f, 1.f, 1.35f, 1.6f, 2.f, 2.225f, 2.5f, 2.7f, 3.125f, 3.45f, 3.825f, 4.125f,
                  4.375f, 4.7f});
}

// Every basket after the start is circled by two or three bouncy circles centred on it.
Objects layout20() {
    return {
        basket(0.24f, 0.f, 0),
        basket(0.825f, 0.275f, 1),
        circle(0.825f, 0.275f).circles(0, 1.5f, true).linked(1),
        circle(0.825f, 0.275f).circles(180, 1.5f, true).linked(1),
        basket(0.305f, 0.625f, 2),
        circle(0.305f, 0.625f).circles(0, 1.5f, false).linked(2),
        circle(0.305f, 0.625f).circles(180, 1.5f, false).linked(2),
        basket(0.825f, 0.975f, 3),
        circle(0.825f, 0.975f).circles(0, 1.5f, true).linked(3),
        circle(0.825f, 0.975f).circles(180, 1.5f, true).linked(3),
        wall(3, 0.37f, 1.325f),
        basket(0.825f, 1.325f, 4),
        circle(0.825f, 1.325f).circles(0, 1.5f, true).linked(4),
        circle(0.825f, 1.325f).circles(180, 1.5f, true).linked(4),
        basket(0.24f, 1.675f, 5),
        circle(0.24f, 1.675f).circles(0, 1.5f, false).linked(5),
        circle(0.24f, 1.675f).circles(90, 1.5f, false).linked(5),
        circle(0.24f, 1.675f).circles(180, 1.5f, false).linked(5),
        basket(0.63f, 2.025f, 6),
        circle(0.63f, 2.025f).circles(0, 1.5f, true).linked(6),
        circle(0.63f, 2.025f).circles(90, 1.5f, true).linked(6),
        circle(0.63f, 2.025f).circles(180, 1.5f, true).linked(6),
        gold(0.5f, 2.325f),
        circle(0.5f, 2.325f).circles(0, 1.5f, false),
        circle(0.5f, 2.325f).circles(120, 1.5f, false),
        circle(0.5f, 2.325f).circles(240, 1.5f, false),
    };
}

// Zig-zag 0/1 past a large wall in the middle level with every basket after the start; the walls
// belong to the start basket and stay. The four below the gold basket spin, each way in turn.
Objects layout21() {
    const float heights[] = {0.f, 0.325f, 0.6f, 0.9f, 1.25f, 1.7f};
    Course c(6);
    for (int k = 0; k < 6; ++k) {
        c.add(c.basket(k % 2 ? 1.f : 0.f, heights[k]));
        if (k == 0) continue;
        Row middle = wall(3, 0.5f, heights[k]).linked(0);
        if (k < 5)
            middle.spins(1.f, k % 2 == 1);
        else
            middle.turned(90);
        c.add(middle);
    }
    return c.take();
}

// Zig-zag 0.05/0.95 with a cluster between each two baskets: a still circle and two circling it,
// turning each way in turn. Four circles circle a point level with the gold basket, before it.
Objects layout22() {
    const float heights[] = {0.f, 0.37f, 0.74f, 1.11f, 1.495f, 1.745f};
    const float clusters[] = {0.185f, 0.555f, 0.925f, 1.295f};
    Course c(6);
    for (int k = 0; k < 4; ++k) {
        c.add(c.basket(k % 2 ? 0.95f : 0.05f, heights[k]));
        c.add(circle(0.5f, clusters[k]));
        for (float angle : {0.f, 180.f}) c.add(circle(0.5f, clusters[k]).circles(angle, 1.5f, k % 2 == 0));
    }
    c.add(c.basket(0.05f, heights[4]));
    for (float radius : {1.f, 2.f})
        for (float angle : {0.f, 180.f}) c.add(circle(0.305f, 1.745f).circles(angle, radius, false));
    return c.add(c.basket(0.95f, heights[5])).take();
}

// A centre column of baskets that circle their places; the gold basket keeps its place.
Objects layout23() {
    return {
        basket(0.5f, 0.f, 0),
        basket(0.5f, 0.4f, 1).turned(1).circles(0, 2.f, true),
        basket(0.5f, 0.75f, 2).turned(1).circles(1, 2.25f, false),
        basket(0.5f, 1.125f, 3).turned(1).circles(0, 2.5f, true),
        basket(0.5f, 1.45f, 4).turned(1).circles(1, 2.25f, false),
        basket(0.5f, 1.805f, 5).turned(1).circles(0, 2.75f, true),
        basket(0.5f, 2.18f, 6).turned(1).circles(1, 2.5f, false),
        wall(3, 0.f, 2.43f),
        wall(3, 1.f, 2.43f),
        gold(0.5f, 2.43f).circles(0, 0.f, true),
        circle(0.5f, 2.43f).circles(0, 1.5f, false).linked(7),  // the three name no basket
        circle(0.5f, 2.43f).circles(120, 1.5f, false).linked(7),
        circle(0.5f, 2.43f).circles(240, 1.5f, false).linked(7),
    };
}

// Zig-zag 0.24/0.76 with one centre basket; every basket but the start and the centre one moves,
// up and down and sideways in turn.
Objects layout24() {
    return {
        basket(0.24f, 0.f, 0),
        basket(0.76f, 0.25f, 1).moves(OBJECT_MOVING_VERTICAL, 0.f, 7),
        basket(0.24f, 0.5f, 2).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 7),
        basket(0.76f, 0.8f, 3).moves(OBJECT_MOVING_VERTICAL, 0.f, 7),
        basket(0.24f, 1.1f, 4).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 7),
        basket(0.5f, 1.35f, 5),
        basket(0.76f, 1.7f, 6).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 7),
        basket(0.24f, 2.05f, 7).moves(OBJECT_MOVING_VERTICAL, 1.f, 7),
        basket(0.76f, 2.45f, 8).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 7),
        gold(0.24f, 2.85f).moves(OBJECT_MOVING_VERTICAL, 1.f, 7),
    };
}

}  // namespace

Objects score_layout(int id) {
    static constexpr LayoutBuilder kLayouts[] = {
        layout0,  layout1,  layout2,  layout3,  layout4,  layout5,  layout6,  layout7,  layout8,
        layout9,  layout10, layout11, layout12, layout13, layout14, layout15, layout16, layout17,
        layout18, layout19, layout20, layout21, layout22, layout23, layout24,
    };
    return build_layout(kLayouts, id);
}

}  // namespace catalogue
