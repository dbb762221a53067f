#pragma once
// Layout rows written the way the tables print them, one object per line:
//   "wall size=3 x=0.555 y=0.275 rot=90"
//   "basket x=1 y=1.525 link=4 move=v from=0.5 dots=17"
// Every field not named keeps the record's default. Fields: size, shape, x, y, rot, move (h, v,
// a, c), from (motion float), dots (motion int), cw (spin direction 1/0), secs, spinning (1/0),
// link, angle (second motion int), radius (second motion float).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "challenges/ChallengeObject.h"
#include "challenges/ChallengeTypes.h"

// How gtest prints an object in a failure: every field, in record order.
inline void PrintTo(const CHALLENGE_OBJECT& o, std::ostream* out) {
    *out << "{kind " << o.kind << ", size " << o.wall_size << ", shape " << o.protector_type << ", x " << o.x
         << ", y " << o.y << ", rot " << o.rotation << ", moving " << o.moving << ", move " << o.moving_type
         << ", from " << o.motion_float << ", dots " << o.motion_int << ", cw " << o.spin_clockwise << ", secs "
         << o.spin_seconds << ", spinning " << o.spinning << ", link " << o.link << ", angle " << o.motion_int_2
         << ", radius " << o.motion_float_2 << "}";
}

namespace challenges_test {

// A layout of the catalogue written out as rows, for a parameterised test.
struct WrittenLayout {
    CHALLENGE_TYPE type;
    int id;
    std::vector<std::string> rows;
};

inline void PrintTo(const WrittenLayout& written, std::ostream* out) {
    *out << "type " << written.type << " id " << written.id;
}

inline std::string test_name(const ::testing::TestParamInfo<WrittenLayout>& info) {
    return "type" + std::to_string(info.param.type) + "_id" + std::to_string(info.param.id);
}

inline CHALLENGE_OBJECT parse_row(const std::string& text) {
    std::istringstream in(text);
    std::string word;
    in >> word;
    CHALLENGE_OBJECT o;
    const char* kinds[] = {"", "basket", "gold", "wall", "circle", "protector", "token"};
    for (int k = 1; k <= 6; ++k)
        if (word == kinds[k]) o.kind = k;
    EXPECT_NE(o.kind, 0) << "unknown kind in: " << text;
    while (in >> word) {
        const auto eq = word.find('=');
        const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
        const float f = std::strtof(value.c_str(), nullptr);
        const int i = std::atoi(value.c_str());
        if (key == "size") o.wall_size = i;
        else if (key == "shape") o.protector_type = i;
        else if (key == "x") o.x = f;
        else if (key == "y") o.y = f;
        else if (key == "rot") o.rotation = f;
        else if (key == "move") {
            o.moving = true;
            o.moving_type = value == "h" ? 1 : value == "v" ? 2 : value == "a" ? 3 : 4;
        } else if (key == "from") o.motion_float = f;
        else if (key == "dots") o.motion_int = i;
        else if (key == "cw") o.spin_clockwise = i != 0;
        else if (key == "secs") o.spin_seconds = f;
        else if (key == "spinning") o.spinning = i != 0;
        else if (key == "link") o.link = i;
        else if (key == "angle") o.motion_int_2 = i;
        else if (key == "radius") o.motion_float_2 = f;
        else ADD_FAILURE() << "unknown field " << key << " in: " << text;
    }
    return o;
}

inline std::vector<CHALLENGE_OBJECT> parse_rows(const std::vector<std::string>& rows) {
    std::vector<CHALLENGE_OBJECT> objects;
    for (const std::string& row : rows) objects.push_back(parse_row(row));
    return objects;
}

// Names the first field of two objects that differ, for readable failures.
inline std::string first_difference(const CHALLENGE_OBJECT& a, const CHALLENGE_OBJECT& b) {
    std::ostringstream out;
    const auto field = [&](const char* name, auto x, auto y) {
        if (out.tellp() == 0 && !(x == y)) out << name << ": " << x << " vs " << y;
    };
    field("kind", a.kind, b.kind);
    field("wall size", a.wall_size, b.wall_size);
    field("protector kind", a.protector_type, b.protector_type);
    field("x", a.x, b.x);
    field("y", a.y, b.y);
    field("rotation", a.rotation, b.rotation);
    field("moving", a.moving, b.moving);
    field("moving kind", a.moving_type, b.moving_type);
    field("motion float", a.motion_float, b.motion_float);
    field("motion int", a.motion_int, b.motion_int);
    field("spin direction", a.spin_clockwise, b.spin_clockwise);
    field("spin seconds", a.spin_seconds, b.spin_seconds);
    field("spinning", a.spinning, b.spinning);
    field("link", a.link, b.link);
    field("second motion int", a.motion_int_2, b.motion_int_2);
    field("second motion float", a.motion_float_2, b.motion_float_2);
    return out.str();
}

inline void expect_rows(const std::vector<CHALLENGE_OBJECT>& actual, const std::vector<std::string>& rows) {
    const std::vector<CHALLENGE_OBJECT> expected = parse_rows(rows);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "row " << i << " (" << rows[i] << "): " << first_difference(actual[i], expected[i]);
}

// The same, with heights and places computed by the layout allowed a rounding difference.
inline void expect_near_row(const CHALLENGE_OBJECT& actual, const std::string& row) {
    CHALLENGE_OBJECT expected = parse_row(row);
    for (float CHALLENGE_OBJECT::*f : {&CHALLENGE_OBJECT::x, &CHALLENGE_OBJECT::y, &CHALLENGE_OBJECT::motion_float,
                                       &CHALLENGE_OBJECT::motion_float_2, &CHALLENGE_OBJECT::spin_seconds})
        if (std::abs(actual.*f - expected.*f) < 1e-5f) expected.*f = actual.*f;
    EXPECT_EQ(actual, expected) << row << ": " << first_difference(actual, expected);
}

}  // namespace challenges_test
