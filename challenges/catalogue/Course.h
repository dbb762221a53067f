#pragma once
// A climb built basket by basket with its obstacles in between: ordinary baskets take the local
// ids 0, 1, 2 ... in build order, and the last basket of the climb is the gold one. Heights that a
// layout gives by a rule are computed from the step's index, so that no rounding error builds up.
#include <initializer_list>
#include <vector>

#include "challenges/catalogue/LayoutRows.h"

namespace catalogue {

class Course {
public:
    explicit Course(int baskets) : baskets_(baskets) {}

    // The next basket of the climb, to be placed with add(): the gold basket when it is the last.
    Row basket(float x, float y);
    // The local id of the basket made last; for the gold basket, the id that the next ordinary
    // basket would have taken, which no basket has.
    int id() const { return made_ - 1; }
    // The link that ties an obstacle to the basket made last: its id, or -1 for the gold basket.
    int link() const { return made_ < baskets_ ? id() : -1; }

    Course& add(Row row) {
        objects_.push_back(row);
        return *this;
    }
    Objects take();

private:
    Objects objects_;
    int baskets_;
    int made_ = 0;
};

// The height of step k of a climb that rises by `rise` at every step.
inline float step_height(int k, double rise) { return static_cast<float>(k * rise); }

// `count` heights 0, rise, 2 rise ...
std::vector<float> even_heights(double rise, int count);
// Heights from 0 by the given rises, one more height than rises.
std::vector<float> rising(std::initializer_list<double> rises);
// `count` heights from 0 whose rises alternate between `first` and `second`, `first` to begin.
std::vector<float> alternating_rises(double first, double second, int count);
// `count` places that run through `pattern` over and over.
std::vector<float> cycle(std::initializer_list<float> pattern, int count);

// Baskets alone at (xs[k], ys[k]), the last one gold.
Objects climb(const std::vector<float>& xs, const std::vector<float>& ys);

}  // namespace catalogue
