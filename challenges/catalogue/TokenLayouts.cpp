// Token (collect) challenges: every token of the layout has to be collected on the way up.
// Layout 0 is written row by row; layouts 1 to 9 repeat a tier of baskets and token figures.
#include <initializer_list>
#include <utility>

#include "challenges/catalogue/CatalogueLayouts.h"

namespace catalogue {
namespace {

constexpr float kRowOfFour[] = {0.305f, 0.435f, 0.565f, 0.695f};
constexpr float kRowOfFive[] = {0.24f, 0.37f, 0.5f, 0.63f, 0.76f};

// Builds a layout figure by figure, numbering its ordinary baskets in build order.
class TokenLayout {
public:
    TokenLayout& add(Row row) {
        objects_.push_back(row);
        return *this;
    }
    Row basket(float x, float y) { return catalogue::basket(x, y, nextId_++); }
    TokenLayout& row_of_four(float y) {
        for (float x : kRowOfFour) add(token(x, y));
        return *this;
    }
    TokenLayout& row_of_five(float y) {
        for (float x : kRowOfFive) add(token(x, y));
        return *this;
    }
    TokenLayout& column(float x, std::initializer_list<float> ys) {
        for (float y : ys) add(token(x, y));
        return *this;
    }
    // A row of five moving up and down, neighbours starting at opposite ends of their paths.
    TokenLayout& wave(float y) {
        for (int i = 0; i < 5; ++i)
            add(token(kRowOfFive[i], y).moves(OBJECT_MOVING_VERTICAL, i % 2 ? 1.f : 0.f, 11).radius(1.75f));
        return *this;
    }
    // Tokens that turn as one wheel about (x, y).
    TokenLayout& ring(float x, float y, float radius, std::initializer_list<float> startAngles) {
        for (float angle : startAngles) add(token(x, y).circles(angle, radius).dots(11));
        return *this;
    }
    TokenLayout& circle_pair(float y) {
        add(circle(0.f, y));
        return add(circle(1.f, y));
    }
    // A gold basket that circles at radius 0, so it keeps its point.
    TokenLayout& still_circling_gold(float x, float y) { return add(gold(x, y).circles(0, 0.f).dots(11)); }

    Objects take() { return std::move(objects_); }

private:
    Objects objects_;
    int nextId_ = 0;
};

// Baskets alternate between x 0.24 and 0.76, then stand at the edges; two diagonals of tokens end it.
Objects layout0() {
    return {
        basket(0.24f, 0.f, 0),
        basket(0.76f, 0.3f, 1),
        token(0.76f, 0.4f),
        basket(0.24f, 0.6f, 2),
        token(0.24f, 0.7f),
        basket(0.76f, 0.9f, 3),
        token(0.435f, 0.9f),
        basket(0.24f, 1.2f, 4),
        token(0.565f, 1.2f),
        basket(0.76f, 1.5f, 5),
        token(0.5f, 1.65f),
        basket(0.24f, 1.8f, 6),
        token(0.5f, 1.95f),
        basket(1.f, 2.1f, 7),
        token(0.5f, 1.95f),  // a second token on the same point
        basket(0.f, 2.55f, 8),
        token(0.825f, 2.25f),
        token(0.695f, 2.35f),
        token(0.565f, 2.45f),
        token(0.435f, 2.55f),
        gold(1.f, 3.f),
        token(0.175f, 2.7f),
        token(0.305f, 2.8f),
        token(0.435f, 2.9f),
        token(0.565f, 3.f),
    };
}

// Rows of four at the height of the right-edge basket, which moves up and down.
Objects layout1() {
    TokenLayout l;
    for (int k = 0; k < 5; ++k) {
        const float y = 0.5f * k;
        l.add(l.basket(0.f, y));
        Row right = k < 4 ? l.basket(1.f, y + 0.2f) : gold(1.f, y + 0.2f);
        l.add(right.moves(OBJECT_MOVING_VERTICAL, 0.f, 9 + 2 * k)).row_of_four(y + 0.2f);
    }
    return l.take();
}

// Columns of tokens straight above baskets that alternate between the edges.
Objects layout2() {
    TokenLayout l;
    l.add(l.basket(0.f, 0.f)).column(0.f, {0.2f, 0.3f, 0.4f, 0.5f});
    for (int k = 1; k < 5; ++k) {
        const float x = k % 2 ? 1.f : 0.f, y = 0.4f * k;
        l.add(l.basket(x, y)).column(x, {y + 0.1f, y + 0.2f, y + 0.3f, y + 0.4f, y + 0.5f});
    }
    return l.add(gold(0.5f, 1.9f).moves(OBJECT_MOVING_HORIZONTAL, 1.f, 15)).add(token(0.5f, 2.f)).take();
}

// Rings of six halfway between basket levels; the baskets climb one edge in pairs.
Objects layout3() {
    struct Edge {
        float x, low, high;  // high < 0: a single basket
    };
    const Edge after_ring[] = {
        {1.f, 0.001f, 0.401f}, {0.f, 0.402f, 0.802f}, {1.f, 0.803f, 1.203f}, {0.f, 1.204f, 1.604f}, {1.f, 1.605f, -1.f},
    };
    TokenLayout l;
    l.add(l.basket(0.f, 0.f));
    for (int m = 0; m < 5; ++m) {
        l.ring(0.5f, 0.2f + 0.401f * m, 1.75f, {0, 60, 120, 180, 240, 300});
        const Edge& e = after_ring[m];
        l.add(l.basket(e.x, e.low));
        if (e.high >= 0) l.add(l.basket(e.x, e.high));
    }
    return l.still_circling_gold(0.5f, 2.005f).take();
}

// Waves between the edges; the right-edge baskets above the first move up and down.
Objects layout4() {
    TokenLayout l;
    for (int m = 0; m < 7; ++m) {
        const float y = 0.401f * m;
        l.add(l.basket(0.f, y)).wave(y + 0.2f);
        Row right = l.basket(1.f, y + 0.001f);
        if (m > 0) right.moves(OBJECT_MOVING_VERTICAL, 0.f, 5);
        l.add(right);
    }
    return l.still_circling_gold(0.5f, 2.807f).take();
}

// V's of tokens above floors of five bouncy circles across the width.
Objects layout5() {
    constexpr float kFloor[] = {0.15f, 0.325f, 0.5f, 0.675f, 0.85f};
    constexpr float kVRise[] = {0.345f, 0.295f, 0.245f, 0.295f, 0.345f};
    TokenLayout l;
    for (int m = 0; m < 8; ++m) {
        const float y = 0.376f * m;
        l.add(l.basket(0.f, y));
        for (float x : kFloor) l.add(circle(x, y + 0.15f));
        for (int i = 0; i < 5; ++i) l.add(token(kRowOfFive[i], y + kVRise[i]));
        l.add(l.basket(1.f, y + 0.001f));
    }
    return l.still_circling_gold(0.5f, 3.033f).take();
}

// Tiers of three baskets; a frame of eight tokens around the middle basket of the next tier.
Objects layout6() {
    TokenLayout l;
    for (int m = 0; m < 6; ++m) {
        const float y = 0.377f * m;
        l.add(l.basket(0.f, y)).add(l.basket(0.5f, y + 0.001f)).add(l.basket(1.f, y + 0.002f));
        if (m == 5) break;
        const float c = 0.377f * (m + 1);
        l.column(0.24f, {c, c + 0.1f, c - 0.1f}).column(0.76f, {c, c + 0.1f, c - 0.1f}).column(0.5f, {c + 0.1f, c - 0.1f});
    }
    l.still_circling_gold(0.5f, 2.212f);
    return l.add(token(0.24f, 2.212f)).add(token(0.24f, 2.312f)).add(token(0.5f, 2.312f))
        .add(token(0.76f, 2.312f)).add(token(0.76f, 2.212f)).take();
}

// A centre column with a block of ten tokens above every basket and circles on both edges.
Objects layout7() {
    TokenLayout l;
    for (int m = 0; m < 5; ++m) {
        const float y = 0.4f * m;
        l.add(l.basket(0.5f, y)).row_of_five(y + 0.23f).row_of_five(y + 0.17f).circle_pair(y + 0.2f);
    }
    return l.add(l.basket(0.5f, 2.f)).add(gold(0.5f, 2.4f)).take();
}

// Tiers of four baskets between very large walls at the edges, with token columns beside the walls.
Objects layout8() {
    TokenLayout l;
    float c = 0.f;
    for (int tier = 0; tier < 5; ++tier) {
        const bool low = tier == 2;  // sets its three upper baskets lower
        const float left = low ? 1.979f : c + 0.4f, middle = low ? 1.83f : c + 0.251f, r = low ? 1.981f : c + 0.402f;
        l.add(l.basket(0.5f, c)).circle_pair(c);
        l.add(l.basket(0.275f, left)).add(token(0.275f, left + 0.1f));
        l.add(l.basket(0.5f, middle));
        l.add(l.basket(0.725f, r)).add(token(0.725f, r + 0.1f));
        for (float x : {0.02f, 0.98f}) l.column(x, {r - 0.09f, r - 0.03f, r + 0.03f, r + 0.09f});
        for (float x : {0.05f, 0.95f}) l.add(wall(4, x, r).spin(false, 0.f));
        c = r + 0.4f;
    }
    return l.add(l.basket(0.5f, 3.985f)).circle_pair(3.985f).add(gold(0.5f, 4.385f)).take();
}

// Blocks of twenty between the baskets of a centre column, then a double ring below the gold basket.
Objects layout9() {
    // Four rows of five; the third lists 0.76 before 0.63.
    const auto block = [](TokenLayout& l, float y0, float y1, float y2, float y3) {
        l.row_of_five(y0).row_of_five(y1);
        for (float x : {0.24f, 0.37f, 0.5f, 0.76f, 0.63f}) l.add(token(x, y2));
        l.row_of_five(y3);
    };
    TokenLayout l;
    l.add(l.basket(0.5f, 0.f));
    block(l, 0.175f, 0.235f, 0.295f, 0.355f);
    l.circle_pair(0.175f).circle_pair(0.325f).circle_pair(0.475f);
    l.add(l.basket(0.5f, 0.475f));
    block(l, 0.625f, 0.685f, 0.745f, 0.805f);
    for (int twice = 0; twice < 2; ++twice) l.circle_pair(0.625f).circle_pair(0.775f).circle_pair(0.925f);
    l.add(l.basket(0.5f, 0.925f));
    l.ring(0.5f, 1.175f, 1.25f, {0, 72, 144, 216, 288}).ring(0.5f, 1.175f, 2.f, {36, 102, 180, 252, 324});
    l.circle_pair(1.075f).circle_pair(1.225f).circle_pair(1.375f);
    return l.add(gold(0.5f, 1.375f)).take();
}

}  // namespace

Objects token_layout(int id) {
    static constexpr LayoutBuilder kLayouts[] = {
        layout0, layout1, layout2, layout3, layout4, layout5, layout6, layout7, layout8, layout9,
    };
    return build_layout(kLayouts, id);
}

}  // namespace catalogue
