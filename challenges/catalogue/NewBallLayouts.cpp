// New-ball challenges: fixed climbs in which every hoop counts.
#include "challenges/catalogue/CatalogueLayouts.h"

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
        protector(3, 0.24f, 2.475f).turned(270).spins(0.75f).linked(6),
        gold(0.76f, 2.82501f),
        circle(0.95f, 2.82501f),
        wall(4, 0.305f, 2.82501f).turned(135).spins(0.35f, false),
    };
}

}  // namespace

Objects new_ball_layout(int id) {
    switch (id) {
        case 0: return layout0();
        case 13: return layout13();
        default: return {};  // written out in a later round
    }
}

}  // namespace catalogue
