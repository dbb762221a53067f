/*
 * Works out one endless basket at a time from the score and the memory of the last ones. plan
 * first picks a gap and a fraction, by fixed ranges below score 10 and through planFromScore from
 * there on, then corrects the fraction against the previous basket's place, and only then turns it
 * into coordinates, a tilt and perhaps a coin. It ends by writing the memory that the next call
 * reads, so calls must follow the order in which baskets are placed. The order and number of
 * random draws are part of the behaviour: moving, adding or skipping one changes every later
 * basket of a seeded run.
 */
#include "gameplay/Gameplayb2dGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace {

using engine::random::randomInt;

// r: one 32-bit draw as a real in [0, 1).
float r() { return engine::random::randomReal(0.0f, 1.0f); }

// The moving-basket bonus to the draw e, by score.
int moverBonus(int s) {
    // The bonus lifts the draw towards the limit of 80 above which a basket moves: at score 250 a
    // draw of 75 passes with a bonus of 6 or more.
    if (s >= 400) return randomInt(9, 20);
    if (s >= 300) return randomInt(6, 15);
    if (s >= 200) return randomInt(3, 10);
    if (s >= 101) return randomInt(0, 5);
    return 0;
}

// One in two above score 59, one in three from 30 to 59. Below 30 the answer is no and nothing is
// drawn.
bool horizontalMoverChosen(int s) {
    if (s > 75) return randomInt(0, 1) == 1;
    if (s >= 60) return randomInt(0, 1) == 1;
    if (s >= 51) return randomInt(0, 2) == 2;
    if (s >= 30) return randomInt(0, 2) == 2;
    return false;
}

// Steps 4 for scores of 10 and more: gap, place and motion.
void planFromScore(BasketPlan& p, const GeneratorMemory& m, const GeneratorInput& in) {
    const int s = in.score;
    const float lsf = m.last_side_fraction;
    const BasketGenerator::GapBounds bounds = BasketGenerator::gap_bounds(s, in.top.from_pattern);
    // At score 10 the gap lies between 0.125 and 0.25 H.
    p.gap = bounds.low + (bounds.high - bounds.low) * r();
    // The reach across the field widens with the score: up to 0.6 at score 10, the full width from
    // 50 on.
    p.fraction = std::min(0.5f + 0.01f * s, 1.0f) * r();

    // Baskets placed in this branch stand still: below score 16, up to 40 after a moving basket,
    // and after a pattern at any score.
    if ((s <= 40 && (in.top.moves || s < 16)) || in.top.from_pattern) {
        const int u = randomInt(1, 100);
        // A high jump after a low gap near an edge. As the branch takes other baskets only up to
        // score 40, the test for more than 50 leaves this to baskets after a pattern.
        if (u > 85 && s > 50 && m.last_gap < 0.2f && (lsf < 0.3f || lsf > 0.7f)) {
            p.gap = 0.375f;
            p.fraction = lsf < 0.3f ? 0.3f + 0.2f * r() : 0.7f + 0.2f * r();
            return;
        }
        const int u2 = randomInt(1, 100);
        if (u2 < 81) {
            const int u3 = randomInt(1, 100);
            if (u3 > 70 && s > 10 && m.last_gap > 0.2f) {
                // Near an edge the fraction stays in the same outer third as last time. As sides
                // alternate, that puts the basket across the field, with a low gap.
                if (lsf < 0.3f) p.fraction = 0.3f * r();
                else if (lsf > 0.7f) p.fraction = 0.7f + 0.3f * r();
                p.gap = 0.1f + 0.1f * r();
            }
        } else {
            // One time in five the basket hugs its own edge, with a low gap.
            p.fraction = 0.025f + 0.025f * r();
            p.gap = 0.1f + 0.1f * r();
        }
        return;
    }

    int e = randomInt(1, 100);
    // No bonus after a moving basket, so two in a row stay at the plain 20 percent.
    if (!in.top.moves) e += moverBonus(s);
    if (e <= 80) return;
    p.moves = true;
    // Widens the choice of path lengths: at score 80, k is 3 and the path has 7, 9, 11 or 13 dots.
    const int k = s > 75 ? 3 : s > 50 ? 2 : s > 25 ? 1 : 0;
    if (horizontalMoverChosen(s)) {
        p.moving_type = OBJECT_MOVING_HORIZONTAL;
        // A horizontal mover is centred, and a gap under 0.175 H is raised to 0.25 to keep it
        // clear of the basket below.
        p.fraction = 0.5f;
        if (p.gap < 0.175f) p.gap = 0.25f;
        p.path_dots = (lsf > 0.4f && lsf < 0.6f) ? 11 : 7 + 2 * randomInt(0, k);
    } else {
        p.moving_type = OBJECT_MOVING_VERTICAL;
        p.fraction = 0.25f * randomInt(1, 3);
        p.path_dots = 7 + 2 * randomInt(0, k);
    }
}

}  // namespace

BasketGenerator::GapBounds BasketGenerator::gap_bounds(int score, bool top_from_pattern) {
    // Score 20 gives 0.1 to 0.275 H; from score 30 on the range stays at 0.1 to 0.3.
    GapBounds b{std::max(0.15f - 0.0025f * score, 0.1f), std::min(0.225f + 0.0025f * score, 0.3f)};
    if (score > 24 && b.low < 0.2f && top_from_pattern) {
        b.low = 0.2f;
        if (b.high < 0.2f) b.high = 0.3f;
    }
    return b;
}

// Tested from the highest score down, so the first match wins. Within a band the first patterns
// come with larger steps: at score 80, 3 to 5 while at most two are placed, then 2 to 4.
BasketGenerator::Increment BasketGenerator::pattern_increment(int score, int placed) {
    if (score >= 501) return {3, 8};
    if (score >= 401) return {3, 7};
    if (score >= 301) return {3, 6};
    if (score >= 201) return {2, 6};
    if (score >= 151) return {2, 5};
    if (score >= 101) return placed > 4 ? Increment{2, 4} : Increment{3, 5};
    if (score >= 76) return placed > 2 ? Increment{2, 4} : Increment{3, 5};
    if (score >= 41) return placed > 1 ? Increment{2, 3} : Increment{3, 5};
    if (score >= 15) return placed >= 1 ? Increment{1, 3} : Increment{3, 5};
    return {0, 0};
}

BasketPlan BasketGenerator::plan(GeneratorMemory& m, const GeneratorInput& in) {
    BasketPlan p;
    // Drawn even when no vertical mover needs it, which keeps the sequence of draws the same.
    const int M = randomInt(0, 1);
    const int s = in.score;
    const bool flag = m.next_side_flag;

    // The highest basket's place is taken from where a travelling basket is now.
    if (in.top.exists && in.top.moves && in.layer_width > 0) {
        // A moving basket has left its remembered place, so its present x replaces it, turned to
        // the side that basket was measured from.
        const float f = in.top.x / in.layer_width;
        m.last_side_fraction = flag ? 1 - f : f;
    }
    const float lsf = m.last_side_fraction;

    if (in.basket_count == 0) {
        p.gap = 0.15f;
        p.fraction = 0.2f;
    } else if (s == 0 && in.basket_count == 1) {
        p.gap = 0.15f;
        p.fraction = 0.175f + 0.05f * r();
        if (flag) p.gap = 0.15f + 0.05f * r();
    } else if (s < 10) {
        p.gap = 0.15f + 0.05f * r();
        p.fraction = 0.175f + 0.075f * r();
        if (lsf > 0.05f && lsf < 0.95f && randomInt(0, 1) == 1) p.fraction = 0.025f + 0.025f * r();
    } else {
        planFromScore(p, m, in);
    }
    const bool horizontal = p.moves && p.moving_type == OBJECT_MOVING_HORIZONTAL;

    // Side corrections, with the previous place X and this one Y both seen from this side.
    const float X = flag ? 1 - lsf : lsf;
    // A lambda, because the corrections below change the fraction and each test needs the current
    // place. Like X, it counts from the left edge.
    auto Y = [&] { return flag ? p.fraction : 1 - p.fraction; };
    if ((X < 0.3f && Y() < 0.3f) || (X > 0.7f && Y() > 0.7f)) p.fraction = 0.4f + 0.2f * r();
    if (!horizontal && s > 5 && std::fabs(X - Y()) < 0.375f) {
        const float apart = std::fabs(X - Y());
        // Pushes the basket away from the last one until they are 0.4 to 0.5 apart. With X 0.5, Y
        // 0.6 and a draw of 0.5 the shift is 0.35, giving Y 0.95.
        const float shift = 0.4f + 0.1f * r() - apart;
        p.fraction += ((Y() > X) == flag) ? shift : -shift;
    }
    // The push can leave the field, so the fraction is brought back into 0 to 1 before the edge
    // snapping.
    p.fraction = std::clamp(p.fraction, 0.0f, 1.0f);
    // Keeps baskets out of the strips just inside the edges by moving them right up to the edge.
    if (p.fraction > 0.05f && p.fraction < 0.175f) p.fraction = 0.05f * r();
    else if (p.fraction > 0.825f && p.fraction < 0.95f) p.fraction = 0.95f + 0.05f * r();

    if (p.moves) p.start = horizontal ? (X <= 0.5f ? 0.0f : 1.0f) : static_cast<float>(M);

    // Away from the edge the last basket stood at.
    const float w = Y();
    if (w < 0.35f && X < 0.35f) {
        // Both baskets are on the left, so this one goes to 0.7 to 0.8 from the left, whichever
        // side it is measured from.
        p.fraction = flag ? 0.7f + 0.1f * r() : 0.2f + 0.1f * r();
        p.edge_rule = true;
    } else if (w > 0.65f && X > 0.65f) {
        p.fraction = flag ? 0.175f + 0.125f * r() : 0.7f + 0.125f * r();
        p.edge_rule = true;
    }

    p.y = in.top.exists ? in.top.y + p.gap * in.design_height : in.layer_height / 2 - 0.15f * in.design_height;

    if ((X < 0.25f && Y() < 0.25f) || (X > 0.75f && Y() > 0.75f)) {
        p.fraction = 0.5f;
        p.centring_rule = true;
    }

    const float F = in.design_width - in.basket_width;
    const float left = in.layer_width / 2 - F / 2;
    // With a layer and design width of 400 and a basket 100 wide, F is 300 and left is 50; a
    // fraction of 0.2 gives x 110 from the left side and 290 from the right.
    p.x = flag ? left + F * p.fraction : in.layer_width / 2 + F / 2 - F * p.fraction;

    const int z = randomInt(1, 100);
    // Tilts start at score 5 and come three times in four. The largest angle grows from 12.5
    // degrees there to 45 at score 18.
    if (2.5f * s > 10 && z > 25 && !p.edge_rule && !p.centring_rule) {
        const int G = randomInt(1, 100);
        float t = 10 + (std::min(2.5f * s, 45.0f) - 10) * r();
        const int keepUpTo = s <= 24 ? 80 : s <= 49 ? 60 : s <= 74 ? 40 : 20;
        // Tilts above 25 degrees are mostly redrawn as smaller ones at high scores: 80 percent are
        // kept up to score 24, only 20 percent from 75 on.
        if (t > 25 && G > keepUpTo) t = 10 + 15 * r();
        p.rotation = X < Y() ? -t : t;
    }

    m.next_side_flag = !flag;
    // Stored from this basket's own side; the next call converts it with the flipped flag.
    m.last_side_fraction = p.fraction;
    m.last_basket_x = F > 0 ? (p.x - left) / F : 0;
    m.last_gap = p.gap;

    if (!p.moves && in.basket_count + 1 >= 2) {
        const int c = randomInt(1, 100);
        // Each standing basket without a coin raises the chance, so after nine misses at 10 each
        // it is 100 and the next coin is certain. It also grows while the tutorial is unfinished,
        // when no coin is given.
        if (c <= m.coin_chance && in.tutorial_completed) {
            m.coin_chance = 10;
            p.coin = true;
        } else {
            m.coin_chance = std::min(m.coin_chance + (in.multiplier_window_open ? 12 : 10), 100);
        }
    }
    return p;
}
