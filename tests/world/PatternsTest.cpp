// The thirty fixed patterns, row by row, and how one is chosen: tilt, index band, group, id.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "gameplay/Patterns.h"

namespace {

// One expected object: kind, wall size or shield shape, place, rotation and spin.
struct E {
    // The kind tells how the rest is read: 1 and 4 come from the helpers Bk and Ci, 3 is a wall
    // and 5 a shield.
    int kind;
    // For kinds 1 and 4 this stays 0 and is never compared; the test expects -1 in both size
    // fields of such an object.
    int size;  // wall size (kind 3), shield shape (kind 5), else unused
    float x, y;
    // The defaults from here down are real expectations, not fillers: Ci sets none of these four
    // and Bk only the rotation, so changing one changes what each such object must hold.
    float rotation = 0;
    bool clockwise = true;
    float seconds = 0.5f;
    bool spinning = false;
};
// Names for the two bool arguments of Wa and Pr; bare true and false would compile just as well
// with the two swapped.
constexpr bool CW = true, CCW = false, ON = true, OFF = false;
// Some rows add this to one object's y. It is ten times the 1e-6 tolerance of the place checks, so
// a pattern that drops the offset, or adds it to the wrong object, fails.
constexpr float eps = 0.00001f;
// The order of the braces follows the field order of E. The spin fields are left to their
// defaults, so a basket is expected not to spin.
E Bk(float x, float y, float rot = 0) { return {1, 0, x, y, rot}; }
E Ci(float x, float y) { return {4, 0, x, y}; }
E Wa(int size, float x, float y, float rot, bool cw, float s, bool on) { return {3, size, x, y, rot, cw, s, on}; }
// The shield shape travels in the size field; only the kind, 5 instead of 3, tells the test to
// compare it with protector_type rather than wall_size.
E Pr(int shape, float x, float y, float rot, bool cw, float s, bool on) { return {5, shape, x, y, rot, cw, s, on}; }

using Expected = std::function<std::vector<E>(float u, float v, float w)>;
// One call of Patterns::build and its expected result. An id has several rows where the score or x
// changes the layout: id 1 puts its second object .2 above the first at score 149, but .15 above
// it at 150.
struct Row {
    int id, score;
    // In the 100 group x picks the side, and the switch is not at the same place for every
    // pattern: 107 is already mirrored at 0.5, while 100, 104 and 108 still have their unmirrored
    // layout there and are mirrored at 0.6. In patterns 3 and 203 x also picks between different
    // layouts. Take care when rounding these values.
    float x, tilt;
    // The position of a letter is its place in the draw order, the letter itself is the parameter
    // it feeds. "uw" means the first draw goes to u and the second to w, with v unused and left at
    // 0.
    std::string reals;  // the reals the row uses, in the order they are drawn
    // Takes the drawn reals and returns the objects in the order in which build must list them.
    Expected objects;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<Row>& rows() {
    // Used both as the tilt given to build and in the expected rotations, which lets the rows
    // check its sign: ids ending in 5, 6 or 7 turn their basket by -t in the unmirrored layout and
    // by t in the mirrored one. The other baskets must stay at 0 although the tilt is 20. The
    // lambdas capture it by copy, as they outlive this local.
    const float t = 20;
    // Scores are often chosen next to a limit, such as 149 and 150 or 400 and 401, so that a limit
    // moved by one shows up. A new limit in a pattern needs a row on each side.
    static const std::vector<Row> table = {
        {0, 100, 0.1f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Wa(2, .9f + .125f * v, .135f + .15f * u, 0, CCW, 1, OFF), Bk(.7f + .125f * v, .1f + eps + .15f * u)}; }},
        {1, 149, 0.1f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Bk(.7f + .125f * v, .1f + .225f * u), Ci(.7f + .125f * v, .3f + .225f * u)}; }},
        {1, 150, 0.1f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Bk(.7f + .125f * v, .1f + .225f * u), Ci(.7f + .125f * v, .25f + .225f * u)}; }},
        {2, 100, 0.1f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Wa(4, .5f, .175f + .15f * u, 0, CCW, 1.5f, OFF), Bk(.05f * v, .175f + eps + .15f * u)}; }},
        {3, 150, 0.1f, t, "uw", [](float u, float, float w) { return std::vector<E>{
            Bk(.76f, .275f + .05f * u - .15f * w), Wa(2, .76f, .475f + .05f * u - .15f * w, 0, CCW, 1.5f, OFF)}; }},
        {3, 200, 0.1f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Wa(1, .24f, .275f + .05f * u, 90, CCW, 1.5f, OFF), Bk(1 - .05f * v, .275f + eps + .05f * u)}; }},
        {3, 400, 0.14f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Wa(1, .24f, .275f + .05f * u, 90, CCW, 1.5f, OFF), Bk(1 - .05f * v, .275f + eps + .05f * u)}; }},
        {3, 200, 0.2f, t, "uw", [](float u, float, float w) { const float y = .275f + .05f * u - .15f * w; return std::vector<E>{
            Bk(.76f, y), Pr(2, .76f, y, 270, CW, 2, ON), Wa(2, .76f, .455f + .05f * u - .15f * w, 90, CCW, 1.5f, OFF)}; }},
        {3, 350, 0.2f, t, "uw", [](float u, float, float w) { const float y = .275f + .05f * u - .15f * w; return std::vector<E>{
            Bk(.76f, y), Pr(2, .76f, y, 270, CW, 2, ON), Wa(2, .76f, .455f + .05f * u - .15f * w, 90, CW, 1.5f, ON)}; }},
        {3, 401, 0.2f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Wa(2, .24f, .275f + .05f * u, 90, CCW, 1.5f, OFF), Bk(1 - .05f * v, .275f + eps + .05f * u)}; }},
        {4, 200, 0.1f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Bk(.6f + .05f * v, .25f + .075f * u), Ci(.875f + .05f * v, .25f + .075f * u)}; }},
        {4, 201, 0.1f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Ci(.325f + .05f * v, .25f + .075f * u), Bk(.6f + .05f * v, .25f + .075f * u), Ci(.875f + .05f * v, .25f + .075f * u)}; }},
        {5, 100, 0.1f, t, "uv", [t](float u, float v, float) { return std::vector<E>{
            Pr(2, .6f + .2f * v, .2f + .125f * u, 0, CW, 2, ON), Bk(.6f + .2f * v, .2f + .125f * u, -t)}; }},
        {6, 100, 0.1f, t, "u", [t](float u, float, float) { return std::vector<E>{
            Wa(2, .5f, .2f, 90, CW, 1, ON), Bk(1 - .05f * u, .3f, -t)}; }},
        {7, 149, 0.1f, t, "u", [t](float u, float, float) { return std::vector<E>{
            Wa(2, .5f, .2f, 90, CCW, 1, OFF), Bk(1 - .05f * u, .3f, -t)}; }},
        {7, 300, 0.1f, t, "u", [t](float u, float, float) { return std::vector<E>{
            Wa(3, .5f, .2f, 90, CCW, 1, OFF), Bk(1 - .05f * u, .3f, -t)}; }},
        {7, 301, 0.1f, t, "u", [t](float u, float, float) { return std::vector<E>{
            Wa(3, .5f, .2f, 90, CCW, 1, OFF), Pr(2, 1 - .05f * u, .3f, 1, CW, 2, ON), Bk(1 - .05f * u, .3f, -t)}; }},
        {8, 100, 0.1f, t, "u", [](float u, float, float) { return std::vector<E>{
            Ci(.24f, .175f + .125f * u), Bk(.76f, .175f + eps + .125f * u)}; }},
        {9, 100, 0.1f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Wa(4, .5f, .175f + .125f * u, 0, CW, 1, ON), Bk(1 - .05f * v, .175f + eps + .125f * u)}; }},

        {100, 100, 0.5f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Wa(2, .995f + .05f * v, .185f + .05f * u, 0, CCW, 1, OFF), Bk(.795f + .05f * v, .15f + eps + .05f * u)}; }},
        {100, 100, 0.6f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Wa(2, .005f - .05f * v, .185f + .05f * u, 0, CCW, 1, OFF), Bk(.205f - .05f * v, .15f + eps + .05f * u)}; }},
        {101, 149, 0.4f, t, "u", [](float u, float, float) { return std::vector<E>{
            Bk(.825f, .075f + .125f * u), Ci(.825f, .275f + .125f * u)}; }},
        {101, 150, 0.6f, t, "u", [](float u, float, float) { return std::vector<E>{
            Bk(.175f, .075f + .125f * u), Ci(.175f, .225f + .125f * u)}; }},
        {102, 100, 0.4f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Bk(.9f - .05f * v, .15f + .15f * u), Wa(2, .9f - .05f * v, .325f + .15f * u, 90, CCW, 1.5f, OFF)}; }},
        {102, 100, 0.6f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Bk(.1f + .05f * v, .15f + .15f * u), Wa(2, .1f + .05f * v, .325f + .15f * u, 90, CCW, 1.5f, OFF)}; }},
        {103, 150, 0.4f, t, "u", [](float u, float, float) { return std::vector<E>{
            Bk(.9175f, .125f + .025f * u), Wa(2, .9175f, .325f + .025f * u, 0, CCW, 1.5f, OFF)}; }},
        {103, 150, 0.6f, t, "u", [](float u, float, float) { return std::vector<E>{
            Bk(.0825f, .125f + .025f * u), Wa(2, .0825f, .325f + .025f * u, 0, CCW, 1.5f, OFF)}; }},
        {103, 300, 0.4f, t, "u", [](float u, float, float) { const float y = .125f + .025f * u; return std::vector<E>{
            Bk(.9175f, y), Pr(2, .9175f, y, 270, CW, 2, ON), Wa(2, .9175f, .305f + .025f * u, 90, CCW, 1.5f, OFF)}; }},
        {103, 151, 0.6f, t, "u", [](float u, float, float) { const float y = .125f + .025f * u; return std::vector<E>{
            Bk(.0825f, y), Pr(2, .0825f, y, 270, CCW, 2, ON), Wa(2, .0825f, .305f + .025f * u, 90, CCW, 1.5f, OFF)}; }},
        {103, 301, 0.4f, t, "u", [](float u, float, float) { const float y = .125f + .025f * u; return std::vector<E>{
            Bk(.9175f, y), Pr(2, .9175f, y, 270, CW, 2, ON), Wa(2, .9175f, .305f + .025f * u, 90, CCW, 1.5f, ON)}; }},
        {103, 301, 0.6f, t, "u", [](float u, float, float) { const float y = .125f + .025f * u; return std::vector<E>{
            Bk(.0825f, y), Pr(2, .0825f, y, 270, CCW, 2, ON), Wa(2, .0825f, .305f + .025f * u, 90, CW, 1.5f, ON)}; }},
        {104, 200, 0.5f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Wa(3, .05f, .25f + .075f * u, 0, CCW, 1, OFF), Bk(.6f + .05f * v, .25f + .075f * u), Ci(.875f + .05f * v, .25f + eps + .075f * u)}; }},
        {104, 200, 0.6f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Ci(.125f - .05f * v, .25f + .075f * u), Bk(.4f - .05f * v, .25f + .075f * u), Wa(3, .95f, .25f + eps + .075f * u, 0, CCW, 1, OFF)}; }},
        {104, 201, 0.5f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Ci(.325f + .05f * v, .25f + .075f * u), Bk(.6f + .05f * v, .25f + .075f * u), Ci(.875f + .05f * v, .25f + eps + .075f * u)}; }},
        {104, 201, 0.6f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Ci(.125f - .05f * v, .25f + .075f * u), Bk(.4f - .05f * v, .25f + .075f * u), Ci(.675f - .05f * v, .25f + eps + .075f * u)}; }},
        {105, 100, 0.4f, t, "uv", [t](float u, float v, float) { return std::vector<E>{
            Pr(2, .6f + .2f * v, .2f + .125f * u, 0, CW, 2, ON), Bk(.6f + .2f * v, .2f + .125f * u, -t)}; }},
        {105, 100, 0.6f, t, "uv", [t](float u, float v, float) { return std::vector<E>{
            Pr(2, .4f - .2f * v, .2f + .125f * u, 0, CCW, 2, ON), Bk(.4f - .2f * v, .2f + .125f * u, t)}; }},
        {106, 149, 0.4f, t, "u", [t](float u, float, float) { return std::vector<E>{
            Ci(.63f - .05f * u, .25f), Bk(1 - .05f * u, .25f, -t)}; }},
        {106, 149, 0.6f, t, "u", [t](float u, float, float) { return std::vector<E>{
            Ci(.37f + .05f * u, .25f), Bk(.05f * u, .25f, t)}; }},
        {106, 150, 0.4f, t, "uv", [t](float u, float v, float) { return std::vector<E>{
            Wa(2, .5f, .175f + .025f * v, 90, CCW, 1.5f, ON), Bk(1 - .05f * u, .275f, -t)}; }},
        {106, 150, 0.6f, t, "uv", [t](float u, float v, float) { return std::vector<E>{
            Wa(2, .5f, .175f + .025f * v, 90, CW, 1.5f, ON), Bk(.05f * u, .275f, t)}; }},
        {107, 100, 0.49f, t, "u", [t](float u, float, float) { return std::vector<E>{
            Pr(3, 1 - .15f * u, .2f, 1, CW, 2, ON), Bk(1 - .15f * u, .2f, -t)}; }},
        {107, 100, 0.5f, t, "u", [t](float u, float, float) { return std::vector<E>{
            Pr(3, .15f * u, .2f, 1, CCW, 2, ON), Bk(.15f * u, .2f, t)}; }},
        {108, 100, 0.5f, t, "u", [](float u, float, float) { return std::vector<E>{
            Ci(.825f, .175f + .125f * u), Bk(.5f, .175f + eps + .125f * u)}; }},
        {108, 100, 0.6f, t, "u", [](float u, float, float) { return std::vector<E>{
            Ci(.175f, .175f + .125f * u), Bk(.5f, .175f + eps + .125f * u)}; }},
        {109, 100, 0.4f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Wa(4, .5f, .175f + .125f * u, 0, CCW, 1, ON), Bk(1 - .05f * v, .175f + eps + .125f * u)}; }},
        {109, 100, 0.6f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Wa(4, .5f, .175f + .125f * u, 0, CW, 1, ON), Bk(.05f * v, .175f + eps + .125f * u)}; }},

        {200, 100, 0.9f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Wa(2, .1f - .125f * v, .135f + .15f * u, 0, CCW, 1, OFF), Bk(.3f - .125f * v, .1f + eps + .15f * u)}; }},
        {201, 149, 0.9f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Bk(.3f - .125f * v, .1f + .225f * u), Ci(.3f - .125f * v, .3f + .225f * u)}; }},
        {201, 150, 0.9f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Bk(.3f - .125f * v, .1f + .225f * u), Ci(.3f - .125f * v, .25f + .225f * u)}; }},
        {202, 100, 0.9f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Wa(4, .5f, .175f + .15f * u, 0, CCW, 1.5f, OFF), Bk(1 - .05f * v, .175f + eps + .15f * u)}; }},
        {203, 150, 0.9f, t, "uw", [](float u, float, float w) { return std::vector<E>{
            Bk(.24f, .275f + .05f * u - .15f * w), Wa(2, .24f, .475f + .05f * u - .15f * w, 0, CCW, 1.5f, OFF)}; }},
        {203, 151, 0.9f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Wa(1, .76f, .275f + .05f * u, 90, CCW, 1.5f, OFF), Bk(.05f * v, .275f + eps + .05f * u)}; }},
        {203, 300, 0.85f, t, "uw", [](float u, float, float w) { const float y = .275f + .05f * u - .15f * w; return std::vector<E>{
            Bk(.24f, y), Pr(2, .24f, y, 270, CCW, 2, ON), Wa(2, .24f, .455f + .05f * u - .15f * w, 90, CCW, 1.5f, OFF)}; }},
        {203, 400, 0.8f, t, "uw", [](float u, float, float w) { const float y = .275f + .05f * u - .15f * w; return std::vector<E>{
            Bk(.24f, y), Pr(2, .24f, y, 270, CCW, 2, ON), Wa(2, .24f, .455f + .05f * u - .15f * w, 90, CW, 1.5f, ON)}; }},
        {203, 401, 0.8f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Wa(2, .76f, .275f + .05f * u, 90, CCW, 1.5f, OFF), Bk(.05f * v, .275f + eps + .05f * u)}; }},
        {204, 200, 0.9f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Ci(.125f - .05f * v, .25f + .075f * u), Bk(.4f - .05f * v, .25f + .075f * u)}; }},
        {204, 201, 0.9f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Ci(.125f - .05f * v, .25f + .075f * u), Bk(.4f - .05f * v, .25f + .075f * u), Ci(.675f - .05f * v, .25f + .075f * u)}; }},
        {205, 100, 0.9f, t, "uv", [t](float u, float v, float) { return std::vector<E>{
            Pr(2, .5f - .15f * v, .15f + .15f * u, 0, CCW, 2, ON), Bk(.5f - .15f * v, .15f + .15f * u, t)}; }},
        {206, 100, 0.9f, t, "u", [t](float u, float, float) { return std::vector<E>{
            Wa(2, .5f, .2f, 90, CCW, 1, ON), Bk(.05f * u, .3f, t)}; }},
        {207, 149, 0.9f, t, "u", [t](float u, float, float) { return std::vector<E>{
            Wa(2, .5f, .2f, 90, CCW, 1, OFF), Bk(.05f * u, .3f, t)}; }},
        {207, 150, 0.9f, t, "u", [t](float u, float, float) { return std::vector<E>{
            Wa(3, .5f, .2f, 90, CCW, 1, OFF), Bk(.05f * u, .3f, t)}; }},
        {207, 301, 0.9f, t, "u", [t](float u, float, float) { return std::vector<E>{
            Wa(3, .5f, .2f, 90, CCW, 1, OFF), Pr(2, .05f * u, .3f, 1, CW, 2, ON), Bk(.05f * u, .3f, t)}; }},
        {208, 100, 0.9f, t, "u", [](float u, float, float) { return std::vector<E>{
            Ci(.76f, .175f + .125f * u), Bk(.24f, .175f + eps + .125f * u)}; }},
        {209, 100, 0.9f, t, "uv", [](float u, float v, float) { return std::vector<E>{
            Wa(4, .5f, .175f + .125f * u, 0, CCW, 1, ON), Bk(.05f * v, .175f + eps + .125f * u)}; }},
    };
    return table;
}

// Build gets scripted draws instead of random ones, and the row's formulas are then worked out
// with the same numbers, so every place can be compared exactly. For the first row u is 0.3 and v
// is 0.6: the wall is due at x .9 + .075 = .975 and y .135 + .045 = .18.
TEST(PatternsTest, EveryPatternIsBuiltAsItsRowSays) {
    // The values differ from each other so that reals drawn in the wrong order give other places.
    // With u and v exchanged, the first row's wall would land at x .9375 and y .225.
    const double draws[] = {0.3, 0.6, 0.9};
    // A set, because several rows share an id and the check at the end counts patterns, not rows.
    std::set<int> ids;
    for (const Row& row : rows()) {
        ids.insert(row.id);
        // Starts again for each row, so the first real a pattern draws is 0.3 whatever the row
        // before it used.
        int drawn = 0;
        // The remainder keeps the index inside the array if build draws more than three times; the
        // surplus then shows up in the count check below instead of reading past the end.
        const auto objects = Patterns::build(row.id, row.score, row.x, row.tilt, [&] { return draws[drawn++ % 3]; });
        float letter[3] = {0, 0, 0};  // u, v, w in the order the row draws them
        // The distance from 'u' is the slot, so only u, v and w may appear in a row. For "uw" this
        // sets slot 0 to 0.3 and slot 2 to 0.6, and slot 1 keeps its 0.
        for (size_t i = 0; i < row.reals.size(); ++i) letter[row.reals[i] - 'u'] = static_cast<float>(draws[i]);
        const std::vector<E> expected = row.objects(letter[0], letter[1], letter[2]);
        const std::string where = "pattern " + std::to_string(row.id) + " score " + std::to_string(row.score) +
                                  " x " + std::to_string(row.x);
        // Catches a real that is drawn but has no effect on the layout, which the place checks
        // alone would miss.
        EXPECT_EQ(drawn, static_cast<int>(row.reals.size())) << where;
        // Must stop the test on a mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(objects.size(), expected.size()) << where;
        // Objects are compared by index, so their order in the layout is checked too: pattern 104
        // lists its wall first at x 0.5 and last at 0.6.
        for (size_t i = 0; i < objects.size(); ++i) {
            const CHALLENGE_OBJECT& o = objects[i];
            const E& e = expected[i];
            SCOPED_TRACE(where + " object " + std::to_string(i));
            EXPECT_EQ(o.kind, e.kind);
            // Also checks the negative case: anything that is not a wall must carry -1, not 0 or a
            // leftover size.
            EXPECT_EQ(o.wall_size, e.kind == 3 ? e.size : -1);
            EXPECT_EQ(o.protector_type, e.kind == 5 ? e.size : -1);
            // A near check rather than an equal one, because build may add up its floats in
            // another order than the row does. The tolerance must stay below eps.
            EXPECT_NEAR(o.x, e.x, 1e-6);
            EXPECT_NEAR(o.y, e.y, 1e-6);
            EXPECT_FLOAT_EQ(o.rotation, e.rotation);
            // Direction and duration are compared even when the object does not spin, so the CCW
            // and 1.5f of a wall marked OFF count as well.
            EXPECT_EQ(o.spin_clockwise, e.clockwise);
            EXPECT_FLOAT_EQ(o.spin_seconds, e.seconds);
            EXPECT_EQ(o.spinning, e.spinning);
            // The fields every pattern record shares.
            EXPECT_FALSE(o.moving);
            // The motion fields must hold these values although moving is false; a pattern that
            // sets one of them fails.
            EXPECT_EQ(o.moving_type, OBJECT_MOVING_HORIZONTAL);
            EXPECT_FLOAT_EQ(o.motion_float, 0.5f);
            EXPECT_EQ(o.motion_int, 7);
            EXPECT_EQ(o.motion_int_2, 0);
            EXPECT_FLOAT_EQ(o.motion_float_2, 0);
            EXPECT_EQ(o.link, -1);
        }
    }
    // Ten ids in each of the groups 0, 100 and 200. Deleting the last row of an id fails here.
    EXPECT_EQ(ids.size(), 30u) << "every pattern has a row";
    // 10 is the first id past the group that ends at 9; an unknown id gives an empty list.
    EXPECT_TRUE(Patterns::build(10, 100, 0.1f, 0, [] { return 0.5; }).empty()) << "no such pattern";
}

// Every score has two neighbouring bands, a low one from 0 and a high one right above it. A last
// index inside the high band sends the next choice to the low band, any other to the high one: at
// 300 a last index of 2 gives 3 to 7, at 250 a last index of 4 gives 0 to 2. Scores up to 30 have
// only index 0.
TEST(PatternsTest, IndexBandFollowsScoreAndTheLastIndex) {
    struct Case {
        // Both ends are inclusive, and a last index of -1 stands for no pattern before.
        int score, last, lo, hi;
    } cases[] = {
        {0, -1, 0, 0},   {30, 5, 0, 0},   {31, -1, 1, 1},  {50, 1, 0, 0},   {51, 1, 2, 2},  {75, 2, 0, 1},
        {76, -1, 2, 3},  {100, 3, 0, 1},  {125, 1, 2, 4},  {126, 2, 3, 5},  {150, 3, 0, 2}, {200, -1, 3, 6},
        {250, 4, 0, 2},  {300, 2, 3, 7},  {301, 3, 4, 8},  {400, 4, 0, 3},  {401, -1, 4, 9}, {9999, 9, 0, 3},
    };
    for (const Case& c : cases) {
        const Patterns::Band band = Patterns::index_band(c.score, c.last);
        EXPECT_EQ(band.lo, c.lo) << c.score << " after " << c.last;
        EXPECT_EQ(band.hi, c.hi) << c.score << " after " << c.last;
    }
    // The outer limits belong to the outer groups: 0.3 is still group 0 and 0.7 is already group
    // 200. The result is added to an index to form the id, so index 4 in group 100 is pattern 104.
    EXPECT_EQ(Patterns::group_for(0.3f), 0);
    EXPECT_EQ(Patterns::group_for(0.31f), 100);
    EXPECT_EQ(Patterns::group_for(0.69f), 100);
    EXPECT_EQ(Patterns::group_for(0.7f), 200);
}

// The last id arrives with its group still in it and must be reduced to an index before the band
// is chosen. In the last case 202 becomes 2, which at score 250 lies in the low band, so ids 3 to
// 7 are due; the group comes from the new x, not from the last id.
TEST(PatternsTest, ChoiceNormalisesTheLastIdAndReportsTheChosenIdOnce) {
    engine::random::seed(7);
    struct Case {
        int score;
        float x;
        // The limits are full ids, group included, unlike the plain indexes in the band test.
        int last, lo, hi;
    } cases[] = {
        {30, 0.1f, -1, 0, 0},   {30, 0.5f, 3, 100, 100}, {30, 0.9f, 7, 200, 200},
        {200, 0.1f, -1, 3, 6},  {250, 0.5f, 104, 100, 102}, {250, 0.9f, 204, 200, 202}, {250, 0.1f, 202, 3, 7},
    };
    for (const Case& c : cases) {
        // The pick inside a band is random, so each case is repeated; the fixed seed makes a
        // failing run repeatable.
        for (int i = 0; i < 40; ++i) {
            // Fresh on every pass, so a size of 1 means exactly one report for this call.
            std::vector<int> reported;
            const ChallengeLayout layout = Patterns::get_pattern_by_id(c.score, c.x, c.last, [&](int id) { reported.push_back(id); });
            // Has to stop the test on failure, because the lines below read the first element.
            ASSERT_EQ(reported.size(), 1u);
            EXPECT_GE(reported[0], c.lo) << c.score << " " << c.last;
            EXPECT_LE(reported[0], c.hi) << c.score << " " << c.last;
            EXPECT_FALSE(layout.objects.empty());
            // A layout built from a pattern carries its content in the object list alone; these
            // two fields keep the same values whichever id was picked.
            EXPECT_EQ(layout.type, -1);
            EXPECT_EQ(layout.basket_count, 0);
        }
    }
    EXPECT_FALSE(Patterns::get_pattern_by_id(10, 0.5f, -1, nullptr).objects.empty()) << "no call-back is fine";
}

// Predicts each choice by running the same distributions on a copy of the random engine. This ties
// the test to the number, order and ranges of the chooser's first draws: adding a draw before
// them, or swapping two, makes the predicted id wrong.
TEST(PatternsTest, TiltIsDrawnFirstAndIsZeroForAboutAThirdOfTheCalls) {
    engine::random::seed(11);
    int untilted = 0, tiltedBaskets = 0;
    const int calls = 600;
    for (int i = 0; i < calls; ++i) {
        // Replay the chooser's first draws: t0, k, then the index (band 3..5 at score 140 before
        // any pattern; group 0 at x 0.1).
        std::mt19937 replay = engine::random::engine();
        // Drawn even when the tilt ends up as 0, so the index is the third draw in either case.
        // The copy is taken by value, so this leaves the engine the chooser uses untouched.
        const int t0 = std::uniform_int_distribution<int>(15, 30)(replay);
        const int k = std::uniform_int_distribution<int>(0, 2)(replay);
        // In group 0 the index is the id itself, so it can be compared with the reported id
        // directly.
        const int id = std::uniform_int_distribution<int>(3, 5)(replay);
        // One of three equally likely values of k drops the tilt; otherwise it is a whole number
        // from 15 to 30 and so never 0 by chance.
        const float tilt = k == 2 ? 0.0f : static_cast<float>(t0);
        // Outside the range 3 to 5, so a call-back that is never called cannot match by accident.
        int chosen = -1;
        const ChallengeLayout layout = Patterns::get_pattern_by_id(140, 0.1f, -1, [&](int c) { chosen = c; });
        ASSERT_EQ(chosen, id);
        if (tilt == 0) ++untilted;
        // Of the three possible ids only 5 shows the tilt; the baskets of 3 and 4 are not turned.
        // Its shield comes first and its basket second, hence index 1 below.
        if (id == 5) {  // its basket turns by -t
            ++tiltedBaskets;
            EXPECT_FLOAT_EQ(layout.objects[1].rotation, -tilt);
        }
    }
    // Makes sure the rotation check above ran at least once.
    EXPECT_GT(tiltedBaskets, 0);
    // A third of 600 is 200, and the accepted range is 151 to 249. That is more than four standard
    // deviations of about 11.5 to each side, so another seed should pass as well, while a chance
    // of one in two or one in five would not.
    EXPECT_GT(untilted, calls / 4);
    EXPECT_LT(untilted, calls * 5 / 12);
}

}  // namespace
