/*
 * Draws integers and reals from one generator that seeds itself from std::random_device on first
 * use; seed() restarts its sequence for every later caller.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace random {

std::mt19937& engine() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

void seed(uint32_t value) { engine().seed(value); }

int randomInt(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    std::uniform_int_distribution<int> dist(lo, hi);
    return dist(engine());
}

double random01() { return static_cast<double>(engine()()) * (1.0 / 4294967296.0); }

float randomReal(float lo, float hi) { return realFromDraw(engine()(), lo, hi); }

float realFromDraw(uint32_t draw, float lo, float hi) {
    if (lo == hi) return lo;
    const double r = lo + (static_cast<double>(hi) - lo) * (static_cast<double>(draw) * (1.0 / 4294967296.0));
    // With lo 0, hi 1 and draw 4294967295, r is about 0.9999999998, which rounds to 1.0 as a
    // float, so the step below returns 0.99999994.
    float f = static_cast<float>(r);
    // Rounding to float can land on the upper bound; step back inside.
    if ((hi > lo && f >= hi) || (hi < lo && f <= hi)) f = std::nextafter(hi, lo);
    return f;
}

}  // namespace random
}  // namespace engine
