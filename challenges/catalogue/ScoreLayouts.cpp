// Score challenges: climbs that must hold enough points when the gold basket catches the ball.
#include "challenges/catalogue/CatalogueLayouts.h"

namespace catalogue {
namespace {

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

}  // namespace

Objects score_layout(int id) {
    switch (id) {
        case 20: return layout20();
        case 23: return layout23();
        default: return {};  // written out in a later round
    }
}

}  // namespace catalogue
