// New-ball challenges: fixed climbs in which every hoop counts.
//
// Bouncy circles of layouts 0 to 14 are placed by the basket rule, those of 15 to 17 across the
// middle three quarters. From layout 9 on, protectors sitting on a basket belong to it; in 14 to 17
// most obstacles belong to the basket they guard.
#include <vector>

#include "challenges/catalogue/CatalogueLayouts.h"
#include "challenges/catalogue/Course.h"

namespace catalogue {
namespace {

// Baskets zigzag between the sides and the middle, some tilted; three large walls near the middle.
Objects layout0() {
    return {
        basket(0.5f, 0.f, 0),
        wall(3, 0.555f, 0.275f).turned(90),
        basket(1.f, 0.295f, 1).turned(-15),
        basket(0.5f, 0.545f, 2),
        basket(0.f, 0.945f, 3),
        basket(1.f, 1.195f, 4).turned(-30),
        basket(0.5f, 1.345f, 5).turned(15),
        basket(0.f, 1.645f, 6).turned(15),
        wall(3, 0.5f, 1.895f).turned(90),
        basket(1.f, 1.995f, 7).turned(-15),
        basket(0.f, 2.245f, 8),
        wall(3, 0.5f, 2.495f),
        basket(1.f, 2.49501f, 9),
        gold(0.5f, 2.89501f),
    };
}

// Two baskets side by side at 1.1, one moving up and down; the gold basket level with the last.
Objects layout1() {
    return {
        basket(0.175f, 0.f, 0),
        basket(0.825f, 0.2f, 1),
        basket(0.95f, 0.5f, 2),
        wall(3, 0.5f, 0.5f),
        basket(0.175f, 0.75f, 3),
        basket(0.825f, 1.1f, 4),
        basket(0.175f, 1.1f, 5),
        wall(2, 0.825f, 1.25f).turned(90),
        basket(0.825f, 1.4f, 6),
        basket(0.305f, 1.65f, 7).moves(OBJECT_MOVING_VERTICAL, 0.5f, 9),
        basket(0.305f, 1.95f, 8),
        basket(1.f, 2.3f, 9),
        gold(0.f, 2.30003f),
        wall(4, 0.305f, 2.515f),
    };
}

// Three baskets side by side at 0.95, the outer two tilted; three moving baskets.
Objects layout2() {
    return {
        basket(0.5f, 0.f, 0),
        basket(0.5f, 0.3f, 1),
        wall(3, 0.175f, 0.3f),
        wall(3, 0.825f, 0.3f),
        basket(0.5f, 0.6f, 2).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 11),
        basket(0.f, 0.95f, 3).turned(30),
        basket(1.f, 0.95f, 4).turned(-30),
        basket(0.5f, 0.95f, 5).moves(OBJECT_MOVING_VERTICAL, 1.f, 11),
        basket(0.f, 1.2f, 6),
        wall(2, 0.305f, 1.2f),
        basket(1.f, 1.5f, 7),
        wall(2, 0.5f, 1.5f).turned(90),
        basket(0.f, 1.9f, 8),
        basket(0.5f, 2.15f, 9).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 15),
        wall(2, 0.63f, 2.5f),
        gold(1.f, 2.50007f),
    };
}

// Baskets at the sides in turn, rises 0.35 and 0.175; a wall of every size in the middle between
// each two opposite baskets, the upper two spinning; small walls spin beside the gold basket.
Objects layout3() {
    const Row middle[] = {wall(2, 0.5f, 0.175f).turned(90), wall(3, 0.5f, 0.7f), wall(3, 0.5f, 1.225f).spins(2.f),
                          wall(4, 0.5f, 1.75f).spins(1.5f)};
    const std::vector<float> heights = alternating_rises(0.35, 0.175, 8);
    Course c(9);
    for (int k = 0; k < 8; ++k) {
        c.add(c.basket(k % 2 ? 0.f : 1.f, heights[k]));
        if (k % 2 == 0) c.add(middle[k / 2]);
    }
    return c.add(c.basket(0.5f, 2.18751f))
        .add(wall(1, 0.175f, 2.18751f).spins(1.f, false))
        .add(wall(1, 0.825f, 2.18751f).spins(1.f, true))
        .take();
}

// The first bouncy circles, low down; medium walls among the upper baskets and a gold basket that
// moves sideways.
Objects layout4() {
    return {
        basket(0.f, 0.f, 0),
        circle(0.305f, 0.15f),
        circle(0.695f, 0.15f),
        basket(1.f, 0.3f, 1),
        basket(0.f, 0.55f, 2).moves(OBJECT_MOVING_VERTICAL, 0.5f, 7),
        circle(0.5f, 0.55f),
        basket(0.76f, 0.95f, 3).moves(OBJECT_MOVING_VERTICAL, 0.5f, 5),
        wall(2, 0.5f, 1.05f),
        basket(0.63f, 1.15f, 4),
        wall(2, 0.24f, 1.25f),
        basket(0.37f, 1.35f, 5),
        wall(2, 0.63f, 1.5f),
        basket(0.825f, 1.65f, 6),
        wall(2, 0.305f, 1.8f).turned(90),
        gold(0.5f, 2.02503f).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 13),
    };
}

// A single column; the nine baskets between the start and the gold one move sideways from their
// right end on paths that grow and shrink again.
Objects layout5() {
    constexpr float kY[] = {0.f, 0.2f, 0.4f, 0.65f, 0.95f, 1.3f, 1.65f, 1.95f, 2.2f, 2.4f, 2.6f};
    constexpr int kDots[] = {7, 9, 11, 13, 15, 13, 11, 9, 7};  // baskets 1 to 9
    Course c(11);
    for (int k = 0; k < 11; ++k) {
        Row b = c.basket(0.5f, kY[k]);
        if (k >= 1 && k <= 9) b.moves(OBJECT_MOVING_HORIZONTAL, 1.f, kDots[k - 1]);
        c.add(b);
    }
    return c.take();
}

// Clusters of still circles: singles, a diamond, a row and a pair; a wall turned 90 and a spinning one.
Objects layout6() {
    return {
        basket(0.f, 0.f, 0),
        basket(1.f, 0.2f, 1),
        circle(0.24f, 0.2f),
        basket(0.5f, 0.4f, 2),
        circle(0.76f, 0.4f),
        basket(1.f, 0.6f, 3),
        circle(0.5f, 0.625f),
        circle(0.37f, 0.7f),
        circle(0.63f, 0.7f),
        basket(0.f, 0.775f, 4),
        circle(0.5f, 0.775f),
        basket(0.24f, 1.15f, 5),
        basket(1.f, 1.3f, 6),
        circle(0.37f, 1.3f),
        circle(0.5f, 1.3f),
        circle(0.63f, 1.3f),
        basket(0.f, 1.5f, 7),
        wall(3, 0.5f, 1.5f).turned(90),
        wall(2, 0.5f, 1.7f).spins(1.5f),
        circle(0.24f, 1.8f),
        circle(0.76f, 1.8f),
        gold(1.f, 1.90009f),
    };
}

// A centre column with circles beside it, then side to side past three very large walls in the
// middle, the lower two spinning.
Objects layout7() {
    return {
        basket(0.5f, 0.f, 0),
        basket(0.5f, 0.25f, 1),
        circle(0.175f, 0.25f),
        basket(0.5f, 0.5f, 2),
        circle(0.825f, 0.5f),
        basket(0.5f, 0.75f, 3),
        circle(0.075f, 0.75f),
        circle(0.24f, 0.75f),
        basket(0.5f, 1.f, 4),
        circle(0.925f, 1.f),
        circle(0.76f, 1.f),
        basket(0.f, 1.3f, 5),
        wall(4, 0.5f, 1.3f).spins(1.5f),
        basket(1.f, 1.6f, 6),
        wall(4, 0.5f, 1.6f).spins(1.25f),
        basket(0.f, 1.9f, 7),
        wall(4, 0.5f, 1.9f),
        circle(0.5f, 2.15f),
        basket(1.f, 2.275f, 8),
        circle(0.5f, 2.4f),
        gold(0.f, 2.60009f),
        circle(0.305f, 2.7f),
        circle(0.305f, 2.83f),
    };
}

// Side baskets moving up and down from their upper end, two spinning walls, pairs of circles below
// the gold basket.
Objects layout8() {
    return {
        basket(0.f, 0.f, 0),
        basket(1.f, 0.5f, 1).moves(OBJECT_MOVING_VERTICAL, 1.f, 13),
        basket(0.f, 0.8f, 2).moves(OBJECT_MOVING_VERTICAL, 1.f, 13),
        basket(1.f, 1.1f, 3).moves(OBJECT_MOVING_VERTICAL, 1.f, 13),
        wall(3, 0.5f, 1.1f).spins(1.5f),
        basket(0.f, 1.4f, 4).moves(OBJECT_MOVING_VERTICAL, 1.f, 13),
        wall(3, 0.5f, 1.4f).spins(1.5f),
        basket(0.5f, 1.6f, 5),
        basket(0.5f, 1.9f, 6).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 9),
        circle(0.075f, 1.9f),
        circle(0.925f, 1.9f),
        circle(0.305f, 2.1f),
        circle(0.695f, 2.1f),
        circle(0.37f, 2.175f),
        circle(0.63f, 2.175f),
        gold(0.5f, 2.27506f),
    };
}

// Protectors on baskets 1 to 6, those on 1 to 5 spinning; two still ones near the gold basket, which
// moves sideways, carry the id that no basket has.
Objects layout9() {
    return {
        basket(0.95f, 0.f, 0),
        basket(0.435f, 0.25f, 1),
        shield_on(2, 0.435f, 0.25f, 1).spins(2.f, true),
        basket(0.825f, 0.45f, 2),
        shield_on(3, 0.825f, 0.45f, 2).spins(2.f, true),
        basket(0.5f, 0.75f, 3),
        shield_on(1, 0.5f, 0.75f, 3).spins(2.f, false),
        basket(0.f, 1.075f, 4),
        shield_on(4, 0.f, 1.075f, 4).spins(0.75f, false),
        basket(1.f, 1.275f, 5),
        shield_on(3, 1.f, 1.275f, 5).spins(1.5f, true),
        basket(0.76f, 1.6f, 6),
        shield_on(4, 0.76f, 1.6f, 6).turned(205),
        wall(3, 0.37f, 1.6f),
        basket(0.f, 1.9f, 7),
        wall(4, 0.5f, 1.9f).spins(1.f, false),
        basket(0.5f, 2.2f, 8),
        circle(0.37f, 2.325f),
        circle(0.63f, 2.325f),
        protector(4, 0.24f, 2.375f).turned(80).linked(9),
        protector(4, 0.76f, 2.375f).turned(190).linked(9),
        gold(0.5f, 2.55011f).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 15),
    };
}

// Zig-zag 0.175/0.825 with a circle between each two baskets, then a centre column; a spinning
// protector on basket 6 and walls turned 90 spinning opposite ways beside the gold basket.
Objects layout10() {
    return {
        basket(0.175f, 0.f, 0),
        circle(0.355f, 0.2f),
        basket(0.825f, 0.35f, 1),
        circle(0.63f, 0.6f),
        basket(0.175f, 0.7f, 2),
        circle(0.37f, 0.9f),
        basket(0.825f, 1.f, 3),
        circle(0.76f, 1.135f),
        basket(0.175f, 1.235f, 4),
        basket(0.5f, 1.585f, 5),
        circle(0.305f, 1.585f),
        circle(0.695f, 1.585f),
        basket(0.5f, 1.835f, 6),
        shield_on(2, 0.5f, 1.835f, 6).spins(2.f),
        gold(0.5f, 2.18505f),
        wall(3, 0.1925f, 2.18505f).turned(90).spins(1.25f, true),
        wall(3, 0.8075f, 2.18505f).turned(90).spins(1.25f, false),
    };
}

// A dense mix: rows of circles, protectors spinning on baskets 3 and 7 and about a circle, a basket
// moving on a long path, slanted walls in pairs.
Objects layout11() {
    return {
        basket(0.24f, 0.f, 0),
        basket(0.7925f, 0.25f, 1),
        circle(0.24f, 0.25f),
        circle(0.37f, 0.25f),
        circle(0.5f, 0.25f),
        basket(0.2075f, 0.5f, 2),
        circle(0.76f, 0.5f),
        circle(0.63f, 0.5f),
        circle(0.5f, 0.5f),
        basket(0.825f, 0.75f, 3),
        shield_on(4, 0.825f, 0.75f, 3).spins(0.75f),
        circle(0.5f, 0.975f),
        protector(3, 0.5f, 0.975f).spins(1.25f),
        basket(0.5f, 1.15f, 4),
        circle(0.5f, 1.325f),
        basket(0.5f, 1.5f, 5).moves(OBJECT_MOVING_HORIZONTAL, 0.5f, 15),
        basket(0.5f, 1.825f, 6),
        wall(3, 0.24f, 1.825f),
        wall(3, 0.76f, 1.825f),
        circle(0.5f, 2.f),
        basket(0.5f, 2.175f, 7),
        shield_on(2, 0.5f, 2.175f, 7).spins(1.25f),
        basket(0.5f, 2.425f, 8),
        wall(2, 0.24f, 2.525f).turned(135),
        wall(2, 0.76f, 2.525f).turned(45),
        basket(0.5f, 2.7f, 9),
        circle(0.0825f, 2.7f),
        circle(0.9175f, 2.7f),
        wall(2, 0.24f, 2.875f).turned(45),
        wall(2, 0.76f, 2.875f).turned(135),
        gold(0.5f, 3.1252f),
        circle(0.175f, 3.225f),
        circle(0.825f, 3.225f),
    };
}

// Nothing moves or spins: a zigzag column of very large walls at x 0.5, turned 45 and 135 in turn
// every 0.35, halfway between the baskets, with circles beside them.
Objects layout12() {
    constexpr float kX[] = {0.825f, 0.175f, 0.76f, 0.37f, 0.63f, 0.435f, 0.5f, 0.435f, 0.435f};
    constexpr float kY[] = {0.f, 0.35f, 0.7f, 1.f, 1.4f, 1.75f, 2.1f, 2.45f, 2.8f};  // about 0.35 apart
    Course c(11);
    for (int k = 0; k < 9; ++k) {
        c.add(c.basket(kX[k], kY[k]));
        const float y = static_cast<float>(0.175 + 0.35 * k);
        c.add(wall(4, 0.5f, y).turned(k % 2 ? 135.f : 45.f));
        // Circles beside the walls: pairs below baskets 1 and 5, one below each of 2, 3, 4, 6, 7, 8.
        if (k == 0 || k == 4) c.add(circle(0.3f, y)).add(circle(0.7f, y));
        if (k != 0 && k != 4 && k < 8) c.add(circle(k % 2 ? 0.7f : 0.3f, y));
        if (k == 7)
            for (float column : {2.7f, 2.8f, 2.9f}) c.add(circle(0.7925f, column));
    }
    return c.add(c.basket(0.305f, 3.f))
        .add(c.basket(0.7805f, 3.25f))
        .add(wall(3, 0.435f, 3.35f).turned(135))
        .take();
}

// A dense mix: bouncy circles, a moving basket on each kind of line, a protector on basket 6.
Objects layout13() {
    return {
        basket(0.305f, 0.f, 0),
        circle(0.63f, 0.45f),
        circle(0.63f, 0.65f),
        basket(0.95f, 0.45f, 1),
        circle(0.5f, 0.75f),
        basket(0.f, 0.875f, 2),
        basket(0.47f, 1.275f, 3),
        circle(0.285f, 1.325f),
        circle(0.675f, 1.325f),
        basket(1.f, 1.525f, 4).moves(OBJECT_MOVING_VERTICAL, 0.5f, 17),
        circle(0.675f, 1.725f),
        circle(0.37f, 1.775f),
        circle(0.675f, 1.625f),
        circle(0.675f, 1.525f),
        circle(0.675f, 1.425f),
        basket(0.5f, 2.125f, 5).moves(OBJECT_MOVING_HORIZONTAL, 0.5f, 15),
        circle(0.24f, 2.275f),
        circle(0.76f, 2.275f),
        basket(0.24f, 2.475f, 6),
        shield_on(3, 0.24f, 2.475f, 6).spins(0.75f),
        gold(0.76f, 2.82501f),
        circle(0.95f, 2.82501f),
        wall(4, 0.305f, 2.82501f).turned(135).spins(0.35f, false),
    };
}

// Side to side at rise 0.275, then into the middle, through rows of three spinning protectors at
// x 0.05, 0.5 and 0.95, faster row by row, each row belonging to the basket level with it (the one on
// the basket turned like its rim). Beside basket 7 only the protector on it belongs to it. The gold
// basket's protector names no basket.
Objects layout14() {
    constexpr float kColumns[] = {0.05f, 0.5f, 0.95f};
    constexpr float kSeconds[] = {1.5f, 1.35f, 1.2f, 1.05f, 0.9f, 0.75f};  // rows of baskets 1 to 6
    Course c(9);
    c.add(c.basket(0.175f, 0.f));
    for (int k = 1; k <= 6; ++k) {
        const float y = step_height(k, 0.275);
        const int column = k == 6 ? 1 : k % 2 ? 2 : 0;
        c.add(c.basket(kColumns[column], y));
        for (int j = 0; j < 3; ++j)
            c.add(j == column ? shield_on(4, kColumns[j], y, c.id()).spins(kSeconds[k - 1])
                              : protector(4, kColumns[j], y).spins(kSeconds[k - 1]).linked(c.id()));
    }
    c.add(c.basket(0.24f, 2.f));
    c.add(shield_on(4, 0.24f, 2.f, c.id()).spins(0.75f));
    c.add(protector(4, 0.76f, 2.f).spins(0.75f));
    c.add(circle(0.695f, 2.f));
    c.add(c.basket(0.5f, 2.2752f));
    // The circles beside the gold basket stand a hair above it, a step of 0.00001 each.
    return c.add(protector(3, 0.5f, 2.2752f).spins(1.f).linked(c.id()))
        .add(circle(0.0825f, 2.27521f))
        .add(circle(0.9175f, 2.27522f))
        .take();
}

// Moving circles guard the baskets: pairs on short lines to both sides or above and below, pairs
// circling baskets 5 and 7, which circle at radius 0 and so keep their places. The circle above the
// gold basket carries the id that no basket has.
Objects layout15() {
    return {
        basket(0.f, 0.f, 0),
        basket(0.5f, 0.25f, 1),
        circle(0.5f, 0.4f).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 9).linked(1),
        circle(0.5f, 0.1f).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 9).linked(1),
        basket(1.f, 0.6f, 2),
        circle(0.72f, 0.6f).moves(OBJECT_MOVING_VERTICAL, 0.f, 9).linked(2),
        circle(0.56f, 0.6f).moves(OBJECT_MOVING_VERTICAL, 1.f, 9).linked(2),
        basket(0.175f, 0.95f, 3),
        shield_on(2, 0.175f, 0.95f, 3).spins(0.75f),
        basket(0.695f, 1.2f, 4),
        circle(0.f, 1.2f).linked(4),
        circle(0.4025f, 1.2f).linked(4),
        wall(3, 0.56f, 1.35f).turned(135).linked(4),
        wall(3, 0.83f, 1.35f).turned(45).linked(4),
        basket(0.825f, 1.45f, 5).circles(0, 0.f),
        circle(0.825f, 1.45f).circles(0, 1.75f).linked(5),
        circle(0.825f, 1.45f).circles(180, 1.75f).linked(5),
        wall(2, 0.37f, 1.55f),
        basket(1.f, 1.8f, 6),
        circle(0.7275f, 1.8f).linked(6),
        circle(0.7275f, 2.f).moves(OBJECT_MOVING_VERTICAL, 0.f, 7).linked(6),
        wall(3, 0.175f, 1.8f),
        basket(0.5f, 2.125f, 7).circles(0, 0.f),
        circle(0.5f, 2.125f).circles(0, 1.75f).linked(7),
        circle(0.5f, 2.125f).circles(180, 1.75f).linked(7),
        basket(0.5f, 2.375f, 8).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 15),
        circle(0.5f, 2.5f).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 15).linked(8),
        basket(0.5f, 2.725f, 9),
        wall(3, 0.195f, 2.725f).spins(0.75f, true).linked(9),
        wall(3, 0.805f, 2.725f).spins(0.75f, false).linked(9),
        basket(0.5f, 3.15f, 10),
        circle(0.05f, 3.f).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 5).linked(10),
        circle(0.95f, 3.f).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 5).linked(10),
        wall(3, 0.175f, 3.35f).turned(135),
        wall(3, 0.825f, 3.35f).turned(45),
        gold(0.5f, 3.55001f),
        circle(0.5f, 3.8f).linked(11),
    };
}

// Nothing moves: walls, spinning protectors and circles about the baskets, belonging to them. Three
// walls name a basket built after them, and the spinning wall of the top row the id that no basket
// has.
Objects layout16() {
    return {
        basket(0.24f, 0.f, 0),
        wall(1, 0.62f, 0.1f).linked(1),
        basket(0.95f, 0.15f, 1),
        circle(0.7f, 0.15f).linked(1),
        wall(3, 0.78f, 0.45f).turned(90).linked(2),
        basket(1.f, 0.55f, 2),
        protector(3, 0.5f, 0.55f).spins(1.5f).linked(2),
        circle(1.f, 0.8f).linked(2),
        wall(3, 0.45f, 0.75f).linked(3),
        basket(0.2075f, 0.8f, 3),
        circle(0.f, 1.f).linked(3),
        circle(0.5f, 0.95f).linked(3),
        basket(1.f, 1.075f, 4),
        wall(3, 0.5f, 1.2f).linked(4),
        protector(1, 0.95f, 1.3f).spins(1.25f, false).linked(4),
        basket(0.f, 1.475f, 5),
        circle(0.3f, 1.475f).linked(5),
        basket(0.f, 1.675f, 6),
        basket(0.95f, 1.675f, 7),
        protector(3, 0.5f, 1.675f).spins(1.25f).linked(7),
        circle(1.f, 1.9f).linked(7),
        wall(3, 0.5f, 1.95f).linked(7),
        basket(0.f, 2.14f, 8),
        circle(0.3f, 2.14f).linked(8),
        basket(1.f, 2.34f, 9),
        protector(3, 0.5f, 2.34f).spins(1.f).linked(9),
        circle(0.7f, 2.34f).linked(9),
        wall(3, 0.175f, 2.59f).spins(0.4f).linked(10),
        wall(3, 0.38f, 2.59f),
        wall(3, 0.62f, 2.59f),
        circle(1.f, 2.54f),
        circle(1.f, 2.64f),
        circle(1.f, 2.74f),
        gold(0.5f, 2.74001f),
    };
}

// The highest climb: crosses of circles on short lines, an upside-down basket, circles on slanted
// lines and two circling the gold basket. The protectors beside basket 9 name basket 10, built
// after them.
Objects layout17() {
    return {
        basket(0.5f, 0.f, 0),
        basket(0.5f, 0.4f, 1),
        circle(0.24f, 0.4f).linked(1),
        circle(0.76f, 0.4f).linked(1),
        circle(0.5f, 0.55f).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 5).linked(1),
        circle(0.5f, 0.25f).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 5).linked(1),
        basket(0.95f, 0.8f, 2),
        circle(0.5f, 0.8f).linked(2),
        basket(0.175f, 1.f, 3),
        wall(4, 0.5f, 1.f),
        wall(4, 0.76f, 1.2f).spins(1.f),
        basket(0.24f, 1.4f, 4),
        basket(0.5f, 1.775f, 5),
        circle(0.15f, 1.775f).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 5).linked(5),
        circle(0.85f, 1.775f).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 5).linked(5),
        circle(0.5f, 1.935f).moves(OBJECT_MOVING_VERTICAL, 0.f, 5).linked(5),
        circle(0.5f, 1.615f).moves(OBJECT_MOVING_VERTICAL, 1.f, 5).linked(5),
        basket(0.5f, 2.075f, 6).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 11),
        circle(0.2f, 2.075f).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 11).linked(6),
        circle(0.8f, 2.075f).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 11).linked(6),
        basket(0.5f, 2.425f, 7),
        protector(3, 0.095f, 2.525f),
        circle(0.095f, 2.525f),
        protector(3, 0.905f, 2.525f),
        circle(0.905f, 2.525f),
        basket(0.5f, 2.8f, 8),
        circle(0.15f, 2.8f).moves(OBJECT_MOVING_HORIZONTAL, 0.f, 5).linked(8),
        circle(0.85f, 2.8f).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 5).linked(8),
        circle(0.5f, 2.96f).moves(OBJECT_MOVING_VERTICAL, 0.f, 5).linked(8),
        circle(0.5f, 2.64f).moves(OBJECT_MOVING_VERTICAL, 1.f, 5).linked(8),
        basket(0.5f, 3.15f, 9).moves(OBJECT_MOVING_VERTICAL, 0.5f, 7),
        protector(2, -0.135f, 3.15f).linked(10),
        protector(2, 1.135f, 3.15f).linked(10),
        basket(0.5f, 3.575f, 10).turned(180),
        protector(2, 0.5f, 3.575f).turned(90).linked(10),  // on the upside-down rim
        circle(0.24f, 3.575f).linked(10),
        circle(0.76f, 3.575f).linked(10),
        circle(0.3f, 3.75f).linked(10),
        circle(0.5f, 3.75f).linked(10),
        circle(0.7f, 3.75f).linked(10),
        basket(0.5f, 3.925f, 11),
        wall(3, 0.05f, 3.975f).linked(11),
        wall(3, 0.95f, 3.975f).linked(11),
        basket(0.5f, 4.325f, 12),
        circle(0.175f, 4.225f).slants(45, 0.f, 9).linked(12),
        circle(0.825f, 4.225f).slants(135, 1.f, 9).linked(12),
        gold(0.5f, 4.675f),
        circle(0.5f, 4.675f).circles(0, 1.5f, true),
        circle(0.5f, 4.675f).circles(180, 2.75f, false),
    };
}

}  // namespace

Objects new_ball_layout(int id) {
    static constexpr LayoutBuilder kLayouts[] = {
        layout0,  layout1,  layout2,  layout3,  layout4,  layout5,  layout6,  layout7,  layout8,
        layout9,  layout10, layout11, layout12, layout13, layout14, layout15, layout16, layout17,
    };
    return build_layout(kLayouts, id);
}

}  // namespace catalogue
