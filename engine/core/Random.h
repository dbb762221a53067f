#pragma once
// The shared random engine: one 32-bit Mersenne Twister for the whole game, seedable by tests.
#include <cstdint>
#include <random>

namespace engine {
namespace random {

std::mt19937& engine();
void seed(uint32_t value);

// Uniform integer in [lo, hi], both included.
int randomInt(int lo, int hi);
// One 32-bit draw times 2^-32: a value in [0, 1).
double random01();
// lo + (hi - lo) × random01(), computed in double; never reaches hi (unless lo == hi).
float randomReal(float lo, float hi);
// The same mapping from a given 32-bit draw.
float realFromDraw(uint32_t draw, float lo, float hi);

}  // namespace random
}  // namespace engine
