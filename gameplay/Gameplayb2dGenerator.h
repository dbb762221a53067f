#pragma once
// Where the endless run's next basket goes: its height above the highest basket, its side and
// horizontal place, its tilt, whether it travels, and whether it carries a coin. The rules read
// the score and what the world remembers of the last baskets; every random draw comes from the
// shared engine, one by one in the order the rules take them, so a seeded run repeats itself.
//
// A place is a fraction d (0..1) of the free width F = W - the basket's width, measured from the
// left edge of the design area when `next_side_flag` is set and from the right edge otherwise;
// the flag flips with every basket, so baskets alternate sides.
#include "challenges/ChallengeObject.h"

// What the world remembers between two generated baskets.
struct GeneratorMemory {
    bool next_side_flag = true;
    float last_side_fraction = 0;  // d of the newest basket, from its own side
    float last_gap = 0;            // gap of the newest basket above the one before, in H
    float last_basket_x = 0;       // place of the newest basket, from the left edge
    int coin_chance = 10;          // percent
};

// The highest basket of the world, when there is one.
struct TopBasket {
    bool exists = false;
    float x = 0, y = 0;  // layer coordinates
    bool moves = false;  // it travels a path
    bool from_pattern = false;
};

struct GeneratorInput {
    int score = 0;
    int basket_count = 0;  // before the new one
    TopBasket top;
    bool tutorial_completed = false;
    bool multiplier_window_open = false;
    float layer_width = 0, layer_height = 0;
    float design_width = 0, design_height = 0;  // W and H
    float basket_width = 0;                     // the new basket's bounding-box width
};

struct BasketPlan {
    float gap = 0;       // g, in H
    float fraction = 0;  // d, from this basket's side
    float x = 0, y = 0;  // layer coordinates
    float rotation = 0;  // degrees
    bool moves = false;
    OBJECT_MOVING_TYPE moving_type = OBJECT_MOVING_HORIZONTAL;
    float start = 0;     // where on its path it starts (the direction value)
    int path_dots = 0;
    bool coin = false;
    // Which place rules fired (either rules out a tilt).
    bool edge_rule = false, centring_rule = false;
};

class BasketGenerator {
public:
    BasketGenerator() = delete;

    // The next basket, updating `memory` as the world does once it is placed.
    static BasketPlan plan(GeneratorMemory& memory, const GeneratorInput& in);

    // The gap bounds a (lowest) and P (highest) for a score, in H.
    struct GapBounds {
        float low, high;
    };
    static GapBounds gap_bounds(int score, bool top_from_pattern);
    // The inclusive range the pattern counter grows by after a catch, by score and patterns placed;
    // {0, 0} for scores of 14 and below.
    struct Increment {
        int lo, hi;
    };
    static Increment pattern_increment(int score, int patterns_placed);
};
