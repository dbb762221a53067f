/*
 * Builds small bone animations in code and writes them as JSON. renderSkeleton asks buildSkeleton
 * for the data, which picks a builder by the entry's file name, and hands the result to toJson. A
 * skeleton holds skins, bones and animations; an animation's tracks name a bone or "root", and
 * their channels hold keys of a time in seconds followed by values. Bones and tracks are tied
 * together by name alone, so the two spellings must agree. Offsets count y up, and opacity runs
 * from 0 to 255.
 */
#include "tools/assetgen/Skeletons.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/Geometry.h"
#include "tools/assetgen/Output.h"
#include "tools/assetgen/Painters.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string num(double v) {
    char buf[32];
    // Near-zero results of sine and cosine are written as a plain 0: 70 * cos(90°) comes out
    // around 4e-15 in floating point. This also avoids "-0". Other values keep four significant
    // digits.
    std::snprintf(buf, sizeof buf, "%.4g", std::fabs(v) < 1e-9 ? 0.0 : v);
    return buf;
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        // Quotes and backslashes are escaped and nothing else, so names and paths must not hold
        // control characters.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

Channel ch(const std::string& name, std::vector<Key> keys) { return {name, std::move(keys)}; }
Channel constant(const std::string& name, std::vector<double> v) { return {name, {{0, std::move(v)}}}; }
// For bones that take no part in an animation: one key at time 0 sets the opacity to 0.
Track hidden(const std::string& bone) { return {bone, {constant("opacity", {0})}}; }

// Shared by every ball skin: which animation prefix each spine ball has.
const std::vector<std::pair<int, const char*>>& spineBalls() {
    // The number selects the picture through itemPicture, and the word becomes both the bone name
    // and the start of two animation names. Each word must therefore be unique, and changing its
    // spelling changes the names in the written file.
    static const std::vector<std::pair<int, const char*>> table = {
        {2060, "discoball"},   {2061, "ballon"},   {2062, "fireworks"}, {2063, "stear"},     {2064, "bike"},
        {2065, "fortune"},     {3000, "black"},    {3001, "chicken"},   {3002, "pinaple"},   {3003, "rocket"},
        {3004, "skull"},       {3005, "sparrow"},  {3006, "spinner"},   {3007, "tomator"},   {3008, "unicorn"},
        {3009, "watermellon"}, {3010, "jelly"},    {3011, "bomb"},      {3012, "fireflye"},  {3013, "propeller"},
        {3014, "rabit"},       {3015, "robo"},     {3016, "sports"},    {3017, "parrot"},    {3018, "plain"},
        {3019, "cookie"},      {4000, "bug"},      {4001, "sheep"},     {4002, "moon"},      {4003, "lama"},
        {4004, "copter"},      {4005, "bulb"},     {4006, "coin"},      {4007, "chameleon"}, {4008, "eagle"},
        {4009, "clam"},        {4010, "dog"},      {4011, "ufo"},       {4012, "puff"},      {4013, "cloud"},
        {4014, "medievel"},    {4015, "holiday"},  {4016, "clown"},     {4017, "super"},     {4018, "pencil"},
        {4019, "dogyer"},      {4020, "gold"},     {5000, "cage"},      {5001, "can"},       {5002, "chips"},
        {5003, "clock"},       {5004, "cola"},     {5005, "cower"},     {5006, "dice"},      {5007, "drum"},
        {5008, "flatearth"},   {5009, "limb"},     {5010, "random"},    {5011, "smile"},     {5012, "tesla"},
        {5013, "vinil"},       {5014, "wafell"},   {5015, "button"},    {5016, "valve"},     {5017, "charger"},
        {5018, "ghost"},       {5019, "bubleman"}, {5020, "timer"},     {6000, "apple"},     {6001, "knife"},
        {6002, "log"},
    };
    return table;
}

Skeleton basketEffect() {
    Skeleton s{180, 180, {{"default", "spine/basket_effect/hup_effects.png"}}, {}, {}};
    std::vector<Track> starsHidden;
    Animation perfect{
        "perfect",
        0.6,
        {{"root", {ch("scale", {{0, {0.4, 0.4}}, {0.6, {1.4, 1.4}}}), ch("opacity", {{0, {255}}, {0.6, {0}}})}}}};
    // Six stars fly out 70 points at 30, 90, 150 degrees and so on; star_2, for instance, ends at
    // (0, 70). They reach zero opacity at 0.55, just before the animation ends.
    for (int i = 0; i < 6; ++i) {
        std::string name = "star_" + std::to_string(i + 1);
        s.bones.push_back({name, 0, 0, "spine/basket_effect/star.png"});
        double a = (30 + i * 60) * kPi / 180;
        perfect.tracks.push_back(
            {name,
             {ch("offset", {{0, {0, 0}}, {0.5, {70 * std::cos(a), 70 * std::sin(a)}}}),
              ch("scale", {{0, {1, 1}}, {0.5, {0.4, 0.4}}}), ch("opacity", {{0, {255}}, {0.35, {255}}, {0.55, {0}}})}});
        starsHidden.push_back(hidden(name));
    }
    Animation thrown{
        "throw",
        0.35,
        {{"root", {ch("scale", {{0, {0.5, 0.5}}, {0.35, {1.2, 1.2}}}), ch("opacity", {{0, {200}}, {0.35, {0}}})}}}};
    Animation missed{
        "not_perfect",
        0.4,
        {{"root", {ch("scale", {{0, {0.6, 0.6}}, {0.4, {1.1, 1.1}}}), ch("opacity", {{0, {170}}, {0.4, {0}}})}}}};
    // The stars belong to "perfect" alone, so the other two animations carry a hiding track for
    // each of them.
    thrown.tracks.insert(thrown.tracks.end(), starsHidden.begin(), starsHidden.end());
    missed.tracks.insert(missed.tracks.end(), starsHidden.begin(), starsHidden.end());
    s.animations = {thrown, perfect, missed};
    return s;
}

Skeleton wallEffect() {
    // With no bones, the single skin does all the work through "root": it grows, slides 6 points
    // along x and fades out within 0.3 seconds.
    return {60,
            120,
            {{"default", "spine/wall_bounce/wall_effects.png"}},
            {},
            {{"bounc",
              0.3,
              {{"root",
                {ch("scale", {{0, {0.4, 0.8}}, {0.3, {1.1, 1.05}}}), ch("offset", {{0, {0, 0}}, {0.3, {6, 0}}}),
                 ch("opacity", {{0, {255}}, {0.3, {0}}})}}}}}};
}

Skeleton confetti() {
    Skeleton s{400, 400, {}, {}, {}};
    Animation bum{"bum", 1.6, {}};
    // The fixed seed makes the scatter repeatable, so building the file again gives the same
    // confetti.
    unsigned seed = 12345;
    auto rnd = [&seed](double a, double b) {
        seed = seed * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24 of a 32-bit seed, and dividing by 2^24 gives a
        // fraction from 0 up to but not including 1. The result is therefore at least a and below
        // b when a < b.
        return a + (b - a) * ((seed >> 8) / double(1u << 24));
    };
    for (int i = 0; i < 26; ++i) {
        std::string name = "c_" + std::to_string(i);
        s.bones.push_back({name, 0, 0, "spine/confeti/piece_" + std::to_string(i % 6) + ".png"});
        // The order of these calls matters: each one advances the seed, so adding or swapping a
        // call changes this piece and those after it.
        double vx = rnd(60, 240), vy = rnd(140, 340), g = 300, spin = rnd(-720, 720);
        std::vector<Key> path;
        // The curved flight is sampled as nine keys, 0.2 seconds apart. With vy = 240 a piece is
        // back at its starting height at t = 1.6, since 240 * 1.6 equals 300 * 1.6² / 2. Drag
        // shortens the sideways path only, to 0.6 of its length by then.
        for (int k = 0; k <= 8; ++k) {
            double t = 1.6 * k / 8;
            double drag = 1 - 0.25 * t;  // paper slows down
            path.push_back({t, {vx * t * drag, vy * t - g * t * t / 2}});
        }
        bum.tracks.push_back(
            {name,
             {ch("offset", path), ch("rotation", {{0, {0}}, {1.6, {spin}}}),
              ch("scale", {{0, {0.3, 0.3}}, {0.15, {1, 1}}}), ch("opacity", {{0, {255}}, {1.2, {255}}, {1.6, {0}}})}});
    }
    s.animations = {bum};
    return s;
}

Skeleton logo() {
    // "idle" ends on the values it starts with, so it can repeat without a jump. "start"
    // overshoots to 1.2, dips to 0.95 and ends at scale 1 and rotation 0, which is where "idle"
    // begins.
    return {400,
            220,
            {{"default", "spine/logo/logo.png"}},
            {},
            {{"idle",
              2.4,
              {{"root",
                {ch("scale", {{0, {1, 1}}, {1.2, {1.03, 1.03}}, {2.4, {1, 1}}}),
                 ch("rotation", {{0, {0}}, {0.6, {1.5}}, {1.8, {-1.5}}, {2.4, {0}}})}}}},
             {"start",
              1.2,
              {{"root",
                {ch("scale", {{0, {0, 0}}, {0.45, {1.2, 1.2}}, {0.8, {0.95, 0.95}}, {1.2, {1, 1}}}),
                 ch("rotation", {{0, {-12}}, {0.6, {0}}}), ch("opacity", {{0, {0}}, {0.3, {255}}})}}}}}};
}

Skeleton finger() {
    Skeleton s{100, 100, {}, {{"hand", 0, 0, "spine/finger/hand.png"}}, {}};
    // "idle_2" shows a press and drag: the hand shrinks, moves down and to the left, then fades as
    // it lets go. It is at zero opacity from 1.6 to 1.8 while it travels back, and reappears by
    // 2.0 at its starting point. "idle" is a tap on the spot.
    s.animations = {
        {"idle_2",
         2.0,
         {{"hand",
           {ch("offset", {{0, {0, 0}}, {0.25, {0, 0}}, {1.0, {-28, -42}}, {1.4, {-28, -42}}, {2.0, {0, 0}}}),
            ch("scale", {{0, {1, 1}}, {0.2, {0.9, 0.9}}, {1.4, {0.9, 0.9}}, {1.6, {1, 1}}}),
            ch("opacity", {{0, {255}}, {1.4, {255}}, {1.6, {0}}, {1.8, {0}}, {2.0, {255}}})}}}},
        {"idle", 1.0, {{"hand", {ch("scale", {{0, {1, 1}}, {0.5, {0.9, 0.9}}, {1.0, {1, 1}}})}}}},
    };
    return s;
}

Skeleton goal() {
    // Bobs up by 8 points with a slight swell. The first and last keys are equal, so the loop
    // closes smoothly.
    return {100,
            100,
            {{"default", "spine/basket_target/goal.png"}},
            {},
            {{"idle",
              1.0,
              {{"root",
                {ch("offset", {{0, {0, 0}}, {0.5, {0, 8}}, {1.0, {0, 0}}}),
                 ch("scale", {{0, {1, 1}}, {0.5, {1.05, 1.05}}, {1.0, {1, 1}}})}}}}}};
}

Skeleton balls() {
    Skeleton s{120, 120, {}, {}, {}};
    // All bones have to exist before the next loop, because the hiding tracks are made from
    // s.bones. A ball added later would have none in the earlier animations.
    for (auto [item, prefix] : spineBalls()) s.bones.push_back({prefix, 0, 0, itemPicture(item)});
    for (auto [item, prefix] : spineBalls()) {
        // Hides the other balls, since all of them share one skeleton. With 71 balls each
        // animation gets 70 of these tracks plus its own. The prefix is copied into p because
        // C++17 lambdas can't capture a structured binding by name.
        auto others = [&, p = std::string(prefix)](Animation& a) {
            for (const Bone& b : s.bones)
                if (b.name != p) a.tracks.push_back(hidden(b.name));
        };
        // A slight squash, wider as it gets lower, that returns to its starting shape.
        Animation idle{
            std::string(prefix) + "_idle",
            1.6,
            {{prefix, {ch("scale", {{0, {1, 1}}, {0.8, {1.04, 0.97}}, {1.6, {1, 1}}}), constant("opacity", {255})}}}};
        // Ends at 360 degrees and scale 1, which looks the same as the start, so going back to the
        // idle animation shows no jump.
        Animation active{std::string(prefix) + "_active",
                         0.6,
                         {{prefix,
                           {ch("scale", {{0, {1, 1}}, {0.2, {1.2, 1.2}}, {0.6, {1, 1}}}),
                            ch("rotation", {{0, {0}}, {0.6, {360}}}), constant("opacity", {255})}}}};
        others(idle);
        others(active);
        s.animations.push_back(std::move(idle));
        s.animations.push_back(std::move(active));
    }
    return s;
}

// A pill as long as the settings track (3 : 1), so the knob at its off end leaves the track's
// centred "OFF" label in sight.
Skeleton toggle() {
    Skeleton s{150,
               50,
               {},
               {{"fill", 0, 0, "spine/settings_toggle/fill.png"}, {"knob", 0, 0, "spine/settings_toggle/knob.png"}},
               {}};
    // The pill spans -75 to 75, so at either stop the knob's centre is 25 from the end, half of
    // the pill's height.
    constexpr double kTravel = 50;  // the knob's centre from the pill's centre
    // The sign of the knob's position decides the fill: right of the centre means opacity 255,
    // left means 0. So "turn_on", from -50 to 50, takes the fill from 0 to 255, while the two idle
    // states pass the same position twice and hold still.
    auto state = [](const char* name, double dur, double from, double to) {
        return Animation{name,
                         dur,
                         {{"knob", {ch("offset", {{0, {from, 0}}, {dur, {to, 0}}})}},
                          {"fill", {ch("opacity", {{0, {from > 0 ? 255.0 : 0.0}}, {dur, {to > 0 ? 255.0 : 0.0}}})}}}};
    };
    s.animations = {state("idle_on", 0.05, kTravel, kTravel), state("idle_off", 0.05, -kTravel, -kTravel),
                    state("turn_on", 0.25, -kTravel, kTravel), state("turn_off", 0.25, kTravel, -kTravel)};
    return s;
}

Skeleton pinataExplosion() {
    Skeleton s{200, 200, {{"default", "spine/pinata_explosion/burst.png"}}, {}, {}};
    Animation a{"explode", 0.8, {{"root", {ch("scale", {{0, {0.3, 0.3}}, {0.3, {1.2, 1.2}}, {0.8, {1.35, 1.35}}})}}}};
    for (int i = 0; i < 12; ++i) {
        std::string name = "shard_" + std::to_string(i);
        s.bones.push_back({name, 0, 0, "spine/pinata_explosion/shard_" + std::to_string(i % 4) + ".png"});
        // Twelve shards leave 30 degrees apart, starting at 15, with distances cycling through 60,
        // 72 and 84. Shard 4, for example, flies 72 points at 135 degrees. Using fixed formulas
        // instead of random numbers keeps the ring even.
        double ang = (i * 30 + 15) * kPi / 180, r = 60 + (i % 3) * 12;
        a.tracks.push_back({name,
                            {ch("offset", {{0, {0, 0}}, {0.6, {r * std::cos(ang), r * std::sin(ang)}}}),
                             ch("rotation", {{0, {0}}, {0.8, {i % 2 ? 300.0 : -300.0}}}),
                             ch("opacity", {{0, {255}}, {0.5, {255}}, {0.8, {0}}})}});
    }
    // Index 0 is the "root" track given when the animation was created; the shard tracks were
    // added behind it. Putting another track in front would fade the wrong target.
    a.tracks[0].channels.push_back(ch("opacity", {{0, {255}}, {0.25, {255}}, {0.8, {0}}}));
    s.animations = {a};
    return s;
}

Skeleton pinataHit() {
    Skeleton s{100, 100, {{"default", "spine/pinata_hit/hit.png"}}, {}, {}};
    auto hit = [&s](const char* name, double turn) {
        Animation a{name,
                    0.35,
                    {{"root",
                      {ch("scale", {{0, {0.5, 0.5}}, {0.35, {1.2, 1.2}}}), ch("rotation", {{0, {turn}}}),
                       ch("opacity", {{0, {255}}, {0.35, {0}}})}}}};
        for (int i = 0; i < 5; ++i) {
            // Sparks are 72 degrees apart, so the turn of 36 used for "hit2" sends them exactly
            // between the directions of "hit". The same angle also rotates the main picture.
            double ang = (i * 72 + turn) * kPi / 180;
            a.tracks.push_back({"spark_" + std::to_string(i),
                                {ch("offset", {{0, {0, 0}}, {0.3, {40 * std::cos(ang), 40 * std::sin(ang)}}})}});
        }
        return a;
    };
    for (int i = 0; i < 5; ++i) s.bones.push_back({"spark_" + std::to_string(i), 0, 0, "spine/pinata_hit/spark.png"});
    s.animations = {hit("hit", 0), hit("hit2", 36)};
    return s;
}

Skeleton blinkingStars() {
    Skeleton s{300, 300, {}, {}, {}};
    Animation idle{"idle", 1.5, {}};
    const double at[][2] = {{-120, 60},  {-70, 120}, {0, 135},   {75, 115}, {125, 55},
                            {-135, -20}, {135, -25}, {-95, -90}, {95, -95}, {0, -130}};
    for (int i = 0; i < 10; ++i) {
        std::string name = "s_" + std::to_string(i);
        s.bones.push_back({name, at[i][0], at[i][1], "spine/pinata_stars/star.png"});
        double phase = 0.15 * i;
        // Brings the peak back into the 1.5 second loop. Star 8 has phase 1.2, and 1.2 + 0.4 = 1.6
        // wraps to 0.1, so its keys stay in time order.
        auto wrap = [](double t) { return std::fmod(t, 1.5); };
        std::vector<Key> op = {{0, {120}}, {wrap(phase + 0.4), {255}}, {1.5, {120}}};
        // A peak at time 0 would collide with the first key, so it would move to the middle of the
        // loop.
        if (op[1].t <= 0) op[1].t = 0.75;
        idle.tracks.push_back(
            {name, {ch("opacity", op), ch("scale", {{0, {0.7, 0.7}}, {op[1].t, {1.1, 1.1}}, {1.5, {0.7, 0.7}}})}});
    }
    s.animations = {idle};
    return s;
}

// Bones "0".."19" mark where the burst's coins start, per pinata shape. The node
// is scaled so its box is 0.052 of the pinata's width, so a bone at x points
// lies x * 0.052 / 52 = x / 1000 pinata widths from the centre.
Skeleton starPositions() {
    Skeleton s{52, 52, {}, {}, {}};
    const int count = 20;
    // These bones only mark places. Their empty image makes toJson leave the "image" field out.
    for (int i = 0; i < count; ++i) s.bones.push_back({std::to_string(i), 0, 0, ""});
    for (const PinataKind& kind : pinataKinds()) {
        auto shape = pinataShape(kind.word);
        // The last argument depends on the animation name alone, so reordering the pinata kinds
        // doesn't change it.
        auto points = spreadInside(shape, count, hashOf(kind.animation));
        Animation a{kind.animation, 1.0, {}};
        for (size_t i = 0; i < points.size(); ++i) {
            // Converts picture points to thousandths of the pinata's width, measured from its
            // centre. A point on the right edge gives x = 500, half a width, and the line below
            // flips y so that the top edge gives 500 too.
            double x = (points[i].x - kPinataSize / 2) / kPinataSize * 1000;
            double y = (kPinataSize / 2 - points[i].y) / kPinataSize * 1000;
            a.tracks.push_back({std::to_string(i), {constant("offset", {x, y})}});
        }
        s.animations.push_back(std::move(a));
    }
    return s;
}

Skeleton challengeButton() {
    Skeleton s{500,
               130,
               {{"default", "spine/challenges_select_button/glow.png"},
                {"time", "spine/challenges_select_button/time.png"},
                {"crown", "spine/challenges_select_button/crown.png"},
                {"bounce", "spine/challenges_select_button/bounce.png"},
                {"target", "spine/challenges_select_button/target.png"},
                {"token", "spine/challenges_select_button/token.png"},
                {"ball", "spine/challenges_select_button/ball.png"}},
               // The 120-wide shine sweeps from end to end inside the button's 500.
               {{"shine", -190, 0, "spine/challenges_select_button/blick.png"}},
               {}};
    // "idle" pulses the glow and hides the shine. In "blick" the shine starts at -190 and moves
    // 380 to +190, so its edges run from -250 to 250. It fades in and out on the way, and the
    // remaining time up to 1.6 is a pause between sweeps.
    s.animations = {
        {"idle", 2.0, {{"root", {ch("opacity", {{0, {190}}, {1.0, {255}}, {2.0, {190}}})}}, hidden("shine")}},
        {"blick",
         1.6,
         {{"shine",
           {ch("offset", {{0, {0, 0}}, {0.9, {380, 0}}, {1.6, {380, 0}}}),
            ch("opacity", {{0, {0}}, {0.2, {255}}, {0.7, {255}}, {0.9, {0}}})}}}},
    };
    return s;
}

}  // namespace

bool buildSkeleton(const ManifestEntry& entry, Skeleton& out, std::string& error) {
    // The keys must match the file names in the manifest letter for letter, including unusual
    // spellings, because the lookup is exact.
    static const std::map<std::string, std::function<Skeleton()>> builders = {
        {"hup_effects", basketEffect},
        {"wall_effects", wallEffect},
        {"confeti", confetti},
        {"logo", logo},
        {"tutorial", finger},
        {"goal", goal},
        {"balls", balls},
        {"toggle", toggle},
        {"piniata_explosion", pinataExplosion},
        {"piniata_effect", pinataHit},
        {"blinking_stars", blinkingStars},
        {"star_coin_positions", starPositions},
        {"challenges_buton", challengeButton},
    };
    // Without a slash find_last_of returns npos, and adding 1 wraps it to 0, so the whole path is
    // taken. The next line cuts at the first dot: "spine/a/goal.json" gives "goal".
    std::string file = entry.path.substr(entry.path.find_last_of('/') + 1);
    std::string name = file.substr(0, file.find('.'));
    auto it = builders.find(name);
    if (it == builders.end()) {
        error = "no skeleton named '" + name + "'";
        return false;
    }
    // The builder runs on a match only, so out keeps its old content when the name is unknown.
    out = it->second();
    return true;
}

std::string toJson(const Skeleton& s) {
    // Separators are written before each item except the first, which keeps the JSON free of
    // trailing commas even for empty lists. Skins, animations, tracks and channels become object
    // keys, so names must be unique within their parent. Order follows the vectors, so equal input
    // gives equal text.
    std::ostringstream o;
    o << "{\n  \"size\": [" << num(s.w) << ", " << num(s.h) << "],\n  \"skins\": {";
    for (size_t i = 0; i < s.skins.size(); ++i)
        o << (i ? ", " : " ") << quoted(s.skins[i].first) << ": " << quoted(s.skins[i].second);
    o << (s.skins.empty() ? "" : " ") << "},\n  \"bones\": [";
    for (size_t i = 0; i < s.bones.size(); ++i) {
        const Bone& b = s.bones[i];
        o << (i ? "," : "") << "\n    { \"name\": " << quoted(b.name) << ", \"x\": " << num(b.x)
          << ", \"y\": " << num(b.y);
        if (!b.image.empty()) o << ", \"image\": " << quoted(b.image);
        o << " }";
    }
    o << (s.bones.empty() ? "" : "\n  ") << "],\n  \"animations\": {";
    for (size_t a = 0; a < s.animations.size(); ++a) {
        const Animation& anim = s.animations[a];
        o << (a ? "," : "") << "\n    " << quoted(anim.name) << ": { \"duration\": " << num(anim.duration)
          << ", \"tracks\": {";
        for (size_t t = 0; t < anim.tracks.size(); ++t) {
            const Track& tr = anim.tracks[t];
            o << (t ? "," : "") << "\n      " << quoted(tr.target) << ": {";
            for (size_t c = 0; c < tr.channels.size(); ++c) {
                o << (c ? ", " : " ") << quoted(tr.channels[c].first) << ": [";
                for (size_t k = 0; k < tr.channels[c].second.size(); ++k) {
                    const Key& key = tr.channels[c].second[k];
                    // A key is written as one flat array with the time first: time 0.5 with values
                    // 70 and 0 becomes [0.5, 70, 0]. The number of values depends on the channel,
                    // two for an offset or scale and one for rotation or opacity.
                    o << (k ? ", " : "") << "[" << num(key.t);
                    for (double v : key.v) o << ", " << num(v);
                    o << "]";
                }
                o << "]";
            }
            o << " }";
        }
        o << " } }";
    }
    o << "\n  }\n}\n";
    return o.str();
}

bool renderSkeleton(const ManifestEntry& entry, const std::string& root, std::string& error) {
    Skeleton s;
    // If no builder matches, the && stops before anything is written, and error holds the message
    // from buildSkeleton.
    return buildSkeleton(entry, s, error) && writeFileAtomic(root + "/" + entry.path, toJson(s), error);
}

}  // namespace assetgen
