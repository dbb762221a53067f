#pragma once
// One placed object of a challenge or pattern layout, and the layout the catalogue hands out.
//
// Coordinates: y is the height of the object's centre above the start line, in design heights;
// x is a fraction of a span that depends on the object's kind and on the challenge type (see
// Gameplayb2d's placement). A basket's link is its own local id; any other object's link names the
// basket it belongs to (-1: none) and disappears when the ball first lands in that basket.
#include <cstdint>
#include <vector>

#include "challenges/ChallengeTypes.h"

// How a moving object travels: back and forth along a line, or around a circle, for ever.
enum OBJECT_MOVING_TYPE : int32_t {
    OBJECT_MOVING_HORIZONTAL = 1,
    OBJECT_MOVING_VERTICAL = 2,
    OBJECT_MOVING_ANGLED = 3,  // the horizontal line turned clockwise by motion_int_2 degrees
    OBJECT_MOVING_CIRCLE = 4,  // radius motion_float_2 object heights, start angle motion_float
};

// The kinds of object a layout places.
enum CHALLENGE_OBJECT_KIND : int32_t {
    CHALLENGE_OBJECT_BASKET = 1,
    CHALLENGE_OBJECT_GOLD_BASKET = 2,  // the finish of a challenge
    CHALLENGE_OBJECT_WALL = 3,
    CHALLENGE_OBJECT_BOUNCY_CIRCLE = 4,
    CHALLENGE_OBJECT_HOOP_PROTECTOR = 5,
    CHALLENGE_OBJECT_TOKEN = 6,
};

// Every object starts from these defaults and takes what its layout row gives; fields that its
// kind does not use are ignored.
struct CHALLENGE_OBJECT {
    int32_t kind = 0;             // CHALLENGE_OBJECT_KIND; anything else is skipped when placing
    int32_t wall_size = -1;       // walls: 1 small, 2 medium, 3 large, 4 very large
    int32_t protector_type = -1;  // hoop protectors: shield shape 1 to 4
    float x = 0.5f;
    float y = 0.f;
    float rotation = 0.f;  // degrees, clockwise; a basket returns to it after every throw
    bool moving = false;   // baskets, bouncy circles and tokens only
    int32_t moving_type = OBJECT_MOVING_HORIZONTAL;
    float motion_float = 0.5f;  // a line: start as a fraction 0..1 of the path; a circle: start angle
    int32_t motion_int = 7;     // a line: its number of dots
    bool spin_clockwise = true;  // spinning walls and protectors, and objects on a circle
    float spin_seconds = 0.5f;   // seconds per half turn
    bool spinning = false;       // walls and protectors only
    int32_t link = -1;
    int32_t motion_int_2 = 0;      // OBJECT_MOVING_ANGLED: the line's angle in degrees
    float motion_float_2 = 0.f;    // OBJECT_MOVING_CIRCLE: the radius in heights of the object

    bool is_basket() const { return kind == CHALLENGE_OBJECT_BASKET || kind == CHALLENGE_OBJECT_GOLD_BASKET; }
    bool operator==(const CHALLENGE_OBJECT& o) const {
        return kind == o.kind && wall_size == o.wall_size && protector_type == o.protector_type && x == o.x &&
               y == o.y && rotation == o.rotation && moving == o.moving && moving_type == o.moving_type &&
               motion_float == o.motion_float && motion_int == o.motion_int && spin_clockwise == o.spin_clockwise &&
               spin_seconds == o.spin_seconds && spinning == o.spinning && link == o.link &&
               motion_int_2 == o.motion_int_2 && motion_float_2 == o.motion_float_2;
    }
    bool operator!=(const CHALLENGE_OBJECT& o) const { return !(*this == o); }
};

// What the catalogue returns for one challenge; the caller owns it.
struct ChallengeLayout {
    std::vector<CHALLENGE_OBJECT> objects;  // in build order; empty when there is no such challenge
    int32_t type = 0;                       // the CHALLENGE_TYPE asked for, whatever its value
    int32_t basket_count = 0;               // objects that are baskets or gold baskets

    bool operator==(const ChallengeLayout& o) const {
        return type == o.type && basket_count == o.basket_count && objects == o.objects;
    }
    bool operator!=(const ChallengeLayout& o) const { return !(*this == o); }
};
