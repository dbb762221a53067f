/*
 * Builds the lists of places and heights that layouts are made from, and the course that turns
 * them into rows, numbering baskets as they are made.
 */
#include "challenges/catalogue/Course.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace catalogue {

Row Course::basket(float x, float y) {
    // Counted before the test, as id() is made_ - 1: Course(3) gives ids 0 and 1, then gold.
    ++made_;
    return made_ == baskets_ ? gold(x, y) : catalogue::basket(x, y, id());
}

// Call it last: the rows are moved out of the course.
Objects Course::take() { return std::move(objects_); }

std::vector<float> even_heights(double rise, int count) {
    std::vector<float> heights;
    for (int k = 0; k < count; ++k) heights.push_back(step_height(k, rise));
    return heights;
}

std::vector<float> rising(std::initializer_list<double> rises) {
    std::vector<float> heights{0.f};
    double y = 0;
    for (double rise : rises) {
        y += rise;
        heights.push_back(static_cast<float>(y));
    }
    return heights;
}

std::vector<float> alternating_rises(double first, double second, int count) {
    std::vector<float> heights;
    // Whole pairs, then a half pair: 0.35 and 0.175 at k = 3 give 0.525 + 0.35 = 0.875.
    for (int k = 0; k < count; ++k) heights.push_back(static_cast<float>(k / 2 * (first + second) + k % 2 * first));
    return heights;
}

std::vector<float> cycle(std::initializer_list<float> pattern, int count) {
    std::vector<float> places;
    // An empty pattern would divide by zero.
    for (int k = 0; k < count; ++k) places.push_back(pattern.begin()[static_cast<std::size_t>(k) % pattern.size()]);
    return places;
}

Objects climb(const std::vector<float>& xs, const std::vector<float>& ys) {
    // The shorter list decides, so gold falls on its last place.
    const int count = static_cast<int>(std::min(xs.size(), ys.size()));
    Course course(count);
    for (int k = 0; k < count; ++k) course.add(course.basket(xs[k], ys[k]));
    return course.take();
}

}  // namespace catalogue
