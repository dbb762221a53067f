#pragma once
// Every number by which the gameplay world tells its objects apart: the collision categories and
// masks of their fixtures, the node tags that contact handling sorts sprites by, and the tags of
// the actions that run on baskets. Objects build their fixtures from these and contact handling
// reads them back, so the two can never disagree.
#include <cstdint>

namespace collision {

// Categories: one bit per kind of fixture.
inline constexpr uint16_t CATEGORY_BALL = 1;
inline constexpr uint16_t CATEGORY_RIM = 2;          // the two rim circles of a basket
inline constexpr uint16_t CATEGORY_WALL = 4;         // side walls, walls and shields
inline constexpr uint16_t CATEGORY_NET = 8;          // a sensor while its basket holds the ball
inline constexpr uint16_t CATEGORY_CATCH_ZONE = 16;  // a sensor box across the hoop
inline constexpr uint16_t CATEGORY_COIN = 32;        // a sensor
inline constexpr uint16_t CATEGORY_GHOST_BALL = 64;  // the aiming trajectory's ball
inline constexpr uint16_t CATEGORY_BOUNCER = 128;
inline constexpr uint16_t CATEGORY_TOKEN = 256;      // a sensor
inline constexpr uint16_t CATEGORY_SPARE = 512;      // held by nothing; the ball meets it anyway

// Masks: what each kind meets.
// The ball meets everything but itself and the ghost ball.
inline constexpr uint16_t MASK_BALL = CATEGORY_RIM | CATEGORY_WALL | CATEGORY_NET | CATEGORY_CATCH_ZONE |
                                      CATEGORY_COIN | CATEGORY_BOUNCER | CATEGORY_TOKEN | CATEGORY_SPARE;
// The ghost ball bounces off walls, shields and side walls only.
inline constexpr uint16_t MASK_GHOST_BALL = CATEGORY_WALL;
// The side walls turn back both balls.
inline constexpr uint16_t MASK_SIDE_WALL = CATEGORY_BALL | CATEGORY_GHOST_BALL;
// Baskets, obstacles and pickups meet the ball alone.
inline constexpr uint16_t MASK_OBJECT = CATEGORY_BALL;

static_assert(MASK_BALL == 958);
static_assert(MASK_SIDE_WALL == 65);

}  // namespace collision

// Node tags of the gameplay layer's children.
namespace node_tag {

inline constexpr int LEFT_SIDE_WALL = 2;
inline constexpr int RIGHT_SIDE_WALL = 3;
inline constexpr int BALL = 4;
inline constexpr int BASKET = 5;
inline constexpr int COIN = 6;
inline constexpr int WALL = 7;
inline constexpr int BOUNCER = 8;
inline constexpr int SHIELD = 9;  // a hoop protector
inline constexpr int TOKEN = 10;

}  // namespace node_tag

// Tags of the actions on a basket and its net; an action is stopped by its tag.
namespace basket_action {

inline constexpr int NET_STRETCH = 1123;         // on the net: the shot snap and the weak-release settle
inline constexpr int NET_CATCH_BOUNCE = 1124;    // on the net
inline constexpr int ROTATION = 1125;            // on the basket: back to 0 or its layout angle
inline constexpr int NET_HIT_FROM_BELOW = 1126;  // on the net
inline constexpr int PATH = 1127;                // on the basket: travel along a line path

}  // namespace basket_action
