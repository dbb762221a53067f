// Time challenges: climbs to finish before the countdown runs out.
#include "challenges/catalogue/CatalogueLayouts.h"

namespace catalogue {
namespace {

// Zigzag 0/1; halfway below each basket a very large wall, alternating its turn and faster higher up.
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

}  // namespace

Objects time_layout(int id) {
    switch (id) {
        case 14: return layout14();
        case 16: return layout16();
        default: return {};  // written out in a later round
    }
}

}  // namespace catalogue
