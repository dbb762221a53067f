/*
 * Picks the pattern for the next basket and turns it into a list of placed objects. The choice
 * draws a tilt, narrows the indexes to a band by score and last index, adds the group of the
 * newest basket's place, and hands the resulting id to the builder. The builder splits the id into
 * group and index again and runs one switch, whose cases draw their reals and place objects at
 * fixed offsets. The left and right groups largely mirror each other; the middle one holds both
 * forms. Nothing is kept between calls, so the caller must hand back the last id.
 */
#include "gameplay/Patterns.h"

#include "challenges/catalogue/LayoutRows.h"
#include "engine/core/Random.h"

namespace {

using catalogue::Row;
using Objects = std::vector<CHALLENGE_OBJECT>;

// The basket sits this much above the obstacle's level.
constexpr float kAbove = 0.00001f;

// A wall's or protector's spin: direction (clockwise turns +180 degrees a half turn), seconds per
// half turn, and whether it turns at all.
struct Spin {
    bool clockwise;
    float seconds;
    bool on;
};
// A still piece keeps a direction and a time, which spun passes on to the row; only the spins call
// is left out.
constexpr Spin still(bool clockwise, float seconds) { return {clockwise, seconds, false}; }
constexpr Spin turning(bool clockwise, float seconds) { return {clockwise, seconds, true}; }
constexpr bool CW = true, CCW = false;

Row spun(Row row, float rotation, Spin spin) {
    row.turned(rotation).spin(spin.clockwise, spin.seconds);
    // The two calls take their arguments in opposite orders. A bool and a float convert to each
    // other silently, so a swap would still compile.
    if (spin.on) row.spins(spin.seconds, spin.clockwise);
    return row;
}

CHALLENGE_OBJECT B(float x, float y, float rotation = 0) { return Row(CHALLENGE_OBJECT_BASKET, x, y).turned(rotation); }
CHALLENGE_OBJECT C(float x, float y) { return Row(CHALLENGE_OBJECT_BOUNCY_CIRCLE, x, y); }
CHALLENGE_OBJECT W(int size, float x, float y, float rotation, Spin spin) {
    return spun(Row(CHALLENGE_OBJECT_WALL, x, y).sized(size), rotation, spin);
}
CHALLENGE_OBJECT P(int shape, float x, float y, float rotation, Spin spin) {
    return spun(Row(CHALLENGE_OBJECT_HOOP_PROTECTOR, x, y).shaped(shape), rotation, spin);
}

// The pattern's reals, drawn once each on first use; every case names them in the order u, v, w.
class Reals {
public:
    // Keeps a reference, not a copy: the function passed in must outlive this object, as it does
    // within one build call.
    explicit Reals(const std::function<double()>& real) : real_(real) {}
    float u() { return get(0); }
    float v() { return get(1); }
    float w() { return get(2); }

private:
    // Draws on the first request and repeats that value afterwards. The slot does not fix the
    // order of draws: a case that asks for u and then w gives w the second draw. An empty function
    // yields 0.
    float get(int i) {
        if (!drawn_[i]) {
            value_[i] = static_cast<float>(real_ ? real_() : 0.0);
            drawn_[i] = true;
        }
        return value_[i];
    }
    const std::function<double()>& real_;
    float value_[3] = {0, 0, 0};
    bool drawn_[3] = {false, false, false};
};

// Ids 0..9: the newest basket stands at the left.
Objects leftPattern(int index, int s, float x, float t, Reals& r) {
    switch (index) {
        case 0: {
            // The reals are named before use because the order in which call arguments are
            // evaluated is unspecified; drawing inside the calls below could swap u and v.
            const float u = r.u(), v = r.v();
            // Both objects shift by the same u and v, so the basket stays 0.2 left of the wall.
            // With u = 0.5 and v = 0.4 the wall is at (0.95, 0.21) and the basket at (0.75,
            // 0.17501).
            return {W(2, 0.9f + 0.125f * v, 0.135f + 0.15f * u, 0, still(CCW, 1)),
                    B(0.7f + 0.125f * v, 0.1f + kAbove + 0.15f * u)};
        }
        case 1: {
            const float u = r.u(), v = r.v();
            // The circle hangs 0.2 above the basket below score 150 and 0.15 above it from 150 on.
            const float circleY = (s < 150 ? 0.3f : 0.25f) + 0.225f * u;
            return {B(0.7f + 0.125f * v, 0.1f + 0.225f * u), C(0.7f + 0.125f * v, circleY)};
        }
        case 2: {
            const float u = r.u(), v = r.v();
            return {W(4, 0.5f, 0.175f + 0.15f * u, 0, still(CCW, 1.5f)), B(0.05f * v, 0.175f + kAbove + 0.15f * u)};
        }
        case 3: {
            if (s <= 150) {
                const float u = r.u(), w = r.w();
                // u raises and w lowers the whole group, so y runs from 0.125 to 0.325. With u =
                // 0.4 and w = 0.2 it is 0.265, and the wall lies 0.2 higher at 0.465.
                const float y = 0.275f + 0.05f * u - 0.15f * w;
                return {B(0.76f, y), W(2, 0.76f, 0.475f + 0.05f * u - 0.15f * w, 0, still(CCW, 1.5f))};
            }
            // Reached from score 151. A newest basket very near the left edge gets this upright
            // wall early, in size 1; from 401 the place no longer matters and the size is 2.
            if (s >= 401 || x < 0.15f) {
                const float u = r.u(), v = r.v();
                return {W(s >= 401 ? 2 : 1, 0.24f, 0.275f + 0.05f * u, 90, still(CCW, 1.5f)),
                        B(1 - 0.05f * v, 0.275f + kAbove + 0.05f * u)};
            }
            const float u = r.u(), w = r.w();
            const float y = 0.275f + 0.05f * u - 0.15f * w;
            // Scores 151 to 400 end here: the shield turns throughout, while the wall 0.18 above
            // the basket starts turning at 301.
            const Spin wallSpin = s <= 300 ? still(CCW, 1.5f) : turning(CW, 1.5f);
            return {B(0.76f, y), P(2, 0.76f, y, 270, turning(CW, 2)),
                    W(2, 0.76f, 0.455f + 0.05f * u - 0.15f * w, 90, wallSpin)};
        }
        case 4: {
            const float u = r.u(), v = r.v();
            const float y = 0.25f + 0.075f * u;
            Objects out;
            // The left circle joins from score 201. The shared v keeps each circle 0.275 from the
            // basket: 0.325, 0.6 and 0.875 at v = 0.
            if (s >= 201) out.push_back(C(0.325f + 0.05f * v, y));
            out.push_back(B(0.6f + 0.05f * v, y));
            out.push_back(C(0.875f + 0.05f * v, y));
            return out;
        }
        case 5: {
            const float u = r.u(), v = r.v();
            const float px = 0.6f + 0.2f * v, py = 0.2f + 0.125f * u;
            // Shield and basket share one centre. The tilt is negated in this group and positive
            // in the right one, so t = 20 gives -20 here and 20 there.
            return {P(2, px, py, 0, turning(CW, 2)), B(px, py, -t)};
        }
        case 6: {
            const float u = r.u();
            return {W(2, 0.5f, 0.2f, 90, turning(CW, 1)), B(1 - 0.05f * u, 0.3f, -t)};
        }
        case 7: {
            const float u = r.u();
            // The still wall grows from size 2 to 3 at score 150; from 301 a turning shield is
            // added around the basket.
            if (s < 301)
                return {W(s < 150 ? 2 : 3, 0.5f, 0.2f, 90, still(CCW, 1)), B(1 - 0.05f * u, 0.3f, -t)};
            return {W(3, 0.5f, 0.2f, 90, still(CCW, 1)), P(2, 1 - 0.05f * u, 0.3f, 1, turning(CW, 2)),
                    B(1 - 0.05f * u, 0.3f, -t)};
        }
        case 8: {
            const float u = r.u();
            return {C(0.24f, 0.175f + 0.125f * u), B(0.76f, 0.175f + kAbove + 0.125f * u)};
        }
        case 9: {
            const float u = r.u(), v = r.v();
            return {W(4, 0.5f, 0.175f + 0.125f * u, 0, turning(CW, 1)), B(1 - 0.05f * v, 0.175f + kAbove + 0.125f * u)};
        }
        default: return {};
    }
}

// Ids 100..109: the newest basket stands in the middle; most have a mirrored form for x > 0.5.
Objects middlePattern(int index, int s, float x, float t, Reals& r) {
    // Exactly 0.5 counts as left. The left form puts its pieces towards the right, and the other
    // form mirrors a place p to 1 - p.
    const bool left = x <= 0.5f;
    switch (index) {
        case 0: {
            const float u = r.u(), v = r.v();
            const float wy = 0.185f + 0.05f * u, by = 0.15f + kAbove + 0.05f * u;
            // At v = 0.4 the basket is at 0.815 here and at 0.185 in the mirrored form. Wall
            // centres may pass the edge: this one reaches 1.015.
            if (left) return {W(2, 0.995f + 0.05f * v, wy, 0, still(CCW, 1)), B(0.795f + 0.05f * v, by)};
            return {W(2, 0.005f - 0.05f * v, wy, 0, still(CCW, 1)), B(0.205f - 0.05f * v, by)};
        }
        case 1: {
            const float u = r.u();
            const float cx = left ? 0.825f : 0.175f;
            return {B(cx, 0.075f + 0.125f * u), C(cx, (s < 150 ? 0.275f : 0.225f) + 0.125f * u)};
        }
        case 2: {
            const float u = r.u(), v = r.v();
            const float cx = left ? 0.9f - 0.05f * v : 0.1f + 0.05f * v;
            return {B(cx, 0.15f + 0.15f * u), W(2, cx, 0.325f + 0.15f * u, 90, still(CCW, 1.5f))};
        }
        case 3: {
            const float u = r.u();
            const float cx = left ? 0.9175f : 0.0825f;
            const float y = 0.125f + 0.025f * u;
            if (s <= 150) return {B(cx, y), W(2, cx, 0.325f + 0.025f * u, 0, still(CCW, 1.5f))};
            // From score 301 the wall turns against the shield: counter-clockwise beside a
            // clockwise shield in the left form, and the reverse in the mirrored one.
            const Spin wallSpin = s <= 300 ? still(CCW, 1.5f) : turning(!left, 1.5f);
            return {B(cx, y), P(2, cx, y, 270, turning(left, 2)), W(2, cx, 0.305f + 0.025f * u, 90, wallSpin)};
        }
        case 4: {
            const float u = r.u(), v = r.v();
            // In both forms the rightmost of the three objects takes the slightly raised level.
            const float y = 0.25f + 0.075f * u, above = 0.25f + kAbove + 0.075f * u;
            if (left) {
                // Up to score 200 a still wall at a fixed x fills the outer place; from 201 a
                // circle replaces it and moves with v like the others.
                CHALLENGE_OBJECT first = s <= 200 ? W(3, 0.05f, y, 0, still(CCW, 1)) : C(0.325f + 0.05f * v, y);
                return {first, B(0.6f + 0.05f * v, y), C(0.875f + 0.05f * v, above)};
            }
            CHALLENGE_OBJECT last = s <= 200 ? W(3, 0.95f, above, 0, still(CCW, 1)) : C(0.675f - 0.05f * v, above);
            return {C(0.125f - 0.05f * v, y), B(0.4f - 0.05f * v, y), last};
        }
        case 5: {
            const float u = r.u(), v = r.v();
            const float py = 0.2f + 0.125f * u;
            if (left) {
                const float px = 0.6f + 0.2f * v;
                return {P(2, px, py, 0, turning(CW, 2)), B(px, py, -t)};
            }
            const float px = 0.4f - 0.2f * v;
            return {P(2, px, py, 0, turning(CCW, 2)), B(px, py, t)};
        }
        case 6: {
            if (s < 150) {
                const float u = r.u();
                if (left) return {C(0.63f - 0.05f * u, 0.25f), B(1 - 0.05f * u, 0.25f, -t)};
                return {C(0.37f + 0.05f * u, 0.25f), B(0.05f * u, 0.25f, t)};
            }
            const float u = r.u(), v = r.v();
            // Here v moves only the wall's height and u only the basket's place, so their distance
            // varies, unlike the patterns that share an offset.
            const CHALLENGE_OBJECT wall = W(2, 0.5f, 0.175f + 0.025f * v, 90, turning(!left, 1.5f));
            if (left) return {wall, B(1 - 0.05f * u, 0.275f, -t)};
            return {wall, B(0.05f * u, 0.275f, t)};
        }
        case 7: {
            const float u = r.u();
            // The comparison is strict, so x = 0.5 takes the mirrored form in this case.
            if (x < 0.5f) {
                const float px = 1 - 0.15f * u;
                return {P(3, px, 0.2f, 1, turning(CW, 2)), B(px, 0.2f, -t)};
            }
            const float px = 0.15f * u;
            return {P(3, px, 0.2f, 1, turning(CCW, 2)), B(px, 0.2f, t)};
        }
        case 8: {
            const float u = r.u();
            // The basket stays in the middle for both forms; only the circle changes sides, away
            // from the newest basket.
            return {C(left ? 0.825f : 0.175f, 0.175f + 0.125f * u), B(0.5f, 0.175f + kAbove + 0.125f * u)};
        }
        case 9: {
            const float u = r.u(), v = r.v();
            const CHALLENGE_OBJECT wall = W(4, 0.5f, 0.175f + 0.125f * u, 0, turning(!left, 1));
            return {wall, B(left ? 1 - 0.05f * v : 0.05f * v, 0.175f + kAbove + 0.125f * u)};
        }
        default: return {};
    }
}

// Ids 200..209: the newest basket stands at the right.
Objects rightPattern(int index, int s, float x, float t, Reals& r) {
    switch (index) {
        case 0: {
            const float u = r.u(), v = r.v();
            // The wall's centre may lie beyond the left edge: v = 0.9 gives -0.0125, with the
            // basket at 0.1875.
            return {W(2, 0.1f - 0.125f * v, 0.135f + 0.15f * u, 0, still(CCW, 1)),
                    B(0.3f - 0.125f * v, 0.1f + kAbove + 0.15f * u)};
        }
        case 1: {
            const float u = r.u(), v = r.v();
            const float circleY = (s < 150 ? 0.3f : 0.25f) + 0.225f * u;
            return {B(0.3f - 0.125f * v, 0.1f + 0.225f * u), C(0.3f - 0.125f * v, circleY)};
        }
        case 2: {
            const float u = r.u(), v = r.v();
            return {W(4, 0.5f, 0.175f + 0.15f * u, 0, still(CCW, 1.5f)), B(1 - 0.05f * v, 0.175f + kAbove + 0.15f * u)};
        }
        case 3: {
            if (s <= 150) {
                const float u = r.u(), w = r.w();
                const float y = 0.275f + 0.05f * u - 0.15f * w;
                return {B(0.24f, y), W(2, 0.24f, 0.475f + 0.05f * u - 0.15f * w, 0, still(CCW, 1.5f))};
            }
            // Mirrors the left group's test: x > 0.85 stands for x < 0.15.
            if (s >= 401 || x > 0.85f) {
                const float u = r.u(), v = r.v();
                return {W(s >= 401 ? 2 : 1, 0.76f, 0.275f + 0.05f * u, 90, still(CCW, 1.5f)),
                        B(0.05f * v, 0.275f + kAbove + 0.05f * u)};
            }
            const float u = r.u(), w = r.w();
            const float y = 0.275f + 0.05f * u - 0.15f * w;
            const Spin wallSpin = s <= 300 ? still(CCW, 1.5f) : turning(CW, 1.5f);
            // The shield's direction is mirrored from the left group, but the wall's is not: when
            // it turns, it turns clockwise in both.
            return {B(0.24f, y), P(2, 0.24f, y, 270, turning(CCW, 2)),
                    W(2, 0.24f, 0.455f + 0.05f * u - 0.15f * w, 90, wallSpin)};
        }
        case 4: {
            const float u = r.u(), v = r.v();
            const float y = 0.25f + 0.075f * u;
            Objects out{C(0.125f - 0.05f * v, y), B(0.4f - 0.05f * v, y)};
            if (s >= 201) out.push_back(C(0.675f - 0.05f * v, y));
            return out;
        }
        case 5: {
            const float u = r.u(), v = r.v();
            // This case has its own ranges, 0.35 to 0.5 across and 0.15 to 0.3 up, not a mirror of
            // the left group's.
            const float px = 0.5f - 0.15f * v, py = 0.15f + 0.15f * u;
            return {P(2, px, py, 0, turning(CCW, 2)), B(px, py, t)};
        }
        case 6: {
            const float u = r.u();
            return {W(2, 0.5f, 0.2f, 90, turning(CCW, 1)), B(0.05f * u, 0.3f, t)};
        }
        case 7: {
            const float u = r.u();
            if (s < 301) return {W(s < 150 ? 2 : 3, 0.5f, 0.2f, 90, still(CCW, 1)), B(0.05f * u, 0.3f, t)};
            // The shield turns clockwise, as in the left group; only the basket's place and tilt
            // are mirrored.
            return {W(3, 0.5f, 0.2f, 90, still(CCW, 1)), P(2, 0.05f * u, 0.3f, 1, turning(CW, 2)), B(0.05f * u, 0.3f, t)};
        }
        case 8: {
            const float u = r.u();
            return {C(0.76f, 0.175f + 0.125f * u), B(0.24f, 0.175f + kAbove + 0.125f * u)};
        }
        case 9: {
            const float u = r.u(), v = r.v();
            return {W(4, 0.5f, 0.175f + 0.125f * u, 0, turning(CCW, 1)), B(0.05f * v, 0.175f + kAbove + 0.125f * u)};
        }
        default: return {};
    }
}

}  // namespace

// Each limit splits the indexes: a last index below it leads to a band starting at the limit or
// higher, any other to one ending just under it. At score 160 a last index of 2 gives 3 to 6, and
// 5 gives 0 to 2. So from score 31 on an index never follows itself, even when the score has moved
// to another row.
Patterns::Band Patterns::index_band(int score, int lastIndex) {
    struct Row {
        int maxScore, limit;
        Band below, otherwise;
    };
    // By score: the band when the last index is below the limit, and the band otherwise.
    static constexpr Row kRows[] = {
        {30, 0, {0, 0}, {0, 0}},    {50, 1, {1, 1}, {0, 0}},    {75, 2, {2, 2}, {0, 1}},
        {100, 2, {2, 3}, {0, 1}},   {125, 2, {2, 4}, {0, 1}},   {150, 3, {3, 5}, {0, 2}},
        {200, 3, {3, 6}, {0, 2}},   {300, 3, {3, 7}, {0, 2}},   {400, 4, {4, 8}, {0, 3}},
    };
    // The first row that fits wins, so the rows must stay in rising order of maxScore.
    for (const Row& row : kRows)
        if (score <= row.maxScore) return lastIndex < row.limit ? row.below : row.otherwise;
    return lastIndex < 4 ? Band{4, 9} : Band{0, 3};
}

int Patterns::group_for(float x) {
    if (x <= 0.3f) return 0;
    return x < 0.7f ? 100 : 200;
}

std::vector<CHALLENGE_OBJECT> Patterns::build(int id, int score, float x, float tilt,
                                              const std::function<double()>& real) {
    Reals reals(real);
    // Id 205 gives index 5 of group 2. An index outside 0 to 9, such as 12 or -1, falls to the
    // group's default and gives no objects.
    const int index = id % 100;
    switch (id / 100) {
        case 0: return leftPattern(index, score, x, tilt, reals);
        case 1: return middlePattern(index, score, x, tilt, reals);
        case 2: return rightPattern(index, score, x, tilt, reals);
        default: return {};
    }
}

ChallengeLayout Patterns::get_pattern_by_id(int score, float x, int last, const std::function<void(int)>& chosen) {
    using engine::random::randomInt;
    const int t0 = randomInt(15, 30);
    const int k = randomInt(0, 2);
    // One of the three values of k leaves the basket upright; the others keep the 15 to 30
    // degrees. Both numbers are drawn even for patterns without a tilt, so the shared engine
    // advances alike.
    const float tilt = k == 2 ? 0.0f : static_cast<float>(t0);

    // Strips the group so that bands compare bare indexes: 207 becomes 7, 104 becomes 4, and -1
    // stays below every limit.
    int lastIndex = last;
    if (last >= 200) lastIndex = last - 200;
    else if (last >= 100) lastIndex = last - 100;

    const Band band = index_band(score, lastIndex);
    const int id = randomInt(band.lo, band.hi) + group_for(x);

    ChallengeLayout layout;
    layout.type = -1;
    layout.basket_count = 0;
    layout.objects = build(id, score, x, tilt, [] { return engine::random::random01(); });
    // Reports the full id, group included, which is the form that last expects on the next call.
    if (chosen) chosen(id);
    return layout;
}
