/*
 * Puts the offer together from the base's steps, ring before ball because the ball is placed
 * inside the ring.
 */
#include "screens/ContinueLayer.h"

namespace {
constexpr uint8_t kNoThanksGrey = 93;
}  // namespace

void ContinueLayer::prepare() {
    if (!begin()) return;
    add_buttons("continue/continue.png", kNoThanksGrey, kNoThanksDelay);
    add_ring({"continue/continue_ring_1.png", engine::Color3B::WHITE, "continue/continue_ring_2.png",
              engine::Color3B::WHITE});
    add_ball("continue/con tinue_ball.png");
    enter();
}
