// The skins drawn by the "balls" skeleton: each skin's animation prefix and how its skeleton turns
// while the ball spins.
#include <algorithm>
#include <iterator>
#include <utility>

#include "gameplay/Ball.h"

namespace {

using Prefix = std::pair<SHOP_ITEM, const char*>;

// By item, in ascending order.
constexpr Prefix kSpinePrefixes[] = {
    {2060, "discoball"}, {2061, "ballon"},    {2062, "fireworks"},    {2063, "stear"},     {2064, "bike"},
    {2065, "fortune"},   {3000, "black"},     {3001, "chicken"},      {3002, "pinaple"},   {3003, "rocket"},
    {3004, "skull"},     {3005, "sparrow"},   {3006, "spinner"},      {3007, "tomator"},   {3008, "unicorn"},
    {3009, "watermellon"}, {3010, "jelly"},   {3011, "bomb"},         {3012, "fireflye"},  {3013, "propeller"},
    {3014, "rabit"},     {3015, "robo"},      {3016, "sports"},       {3017, "parrot"},    {3018, "plain"},
    {3019, "cookie"},    {4000, "bug"},       {4001, "sheep"},        {4002, "moon"},      {4003, "lama"},
    {4004, "copter"},    {4005, "bulb"},      {4006, "coin"},         {4007, "chameleon"}, {4008, "eagle"},
    {4009, "clam"},      {4010, "dog"},       {4011, "ufo"},          {4012, "puff"},      {4013, "cloud"},
    {4014, "medievel"},  {4015, "holiday"},   {4016, "clown"},        {4017, "super"},     {4018, "pencil"},
    {4019, "dogyer"},    {4020, "gold"},      {5000, "cage"},         {5001, "can"},       {5002, "chips"},
    {5003, "clock"},     {5004, "cola"},      {5005, "cower"},        {5006, "dice"},      {5007, "drum"},
    {5008, "flatearth"}, {5009, "limb"},      {5010, "random"},       {5011, "smile"},     {5012, "tesla"},
    {5013, "vinil"},     {5014, "wafell"},    {5015, "button"},       {5016, "valve"},     {5017, "charger"},
    {5018, "ghost"},     {5019, "bubleman"},  {5020, "timer"},        {6000, "apple"},     {6001, "knife"},
    {6002, "log"},
};
// Guards the row count only: a dropped or doubled row stops the build, but a row out of order
// still compiles and would make the binary search below miss entries.
static_assert(std::size(kSpinePrefixes) == 71);

// Skeletons that stay upright while the ball spins.
constexpr SHOP_ITEM kUpright[] = {2060, 2062, 2063, 2064, 2065, 3001, 3003, 3006, 3010, 3012, 3013,
                                  3014, 3016, 3017, 3018, 3019, 4000, 4001, 4002, 4004, 4008, 4009,
                                  4010, 4011, 4012, 4015, 4016, 4017, 5012, 5017, 5018, 5020, 6001};
// Skeletons that barely turn.
constexpr SHOP_ITEM kNearlyStill[] = {3002, 3005, 3009, 3015, 5016};

template <class Range>
bool contains(const Range& range, SHOP_ITEM item) {
    return std::find(std::begin(range), std::end(range), item) != std::end(range);
}

}  // namespace

// An id without a row falls back to "tomator", the prefix of item 3007.
std::string Ball::get_challenge_ball_spine_name(SHOP_ITEM item) {
    const auto* end = std::end(kSpinePrefixes);
    const auto* it = std::lower_bound(std::begin(kSpinePrefixes), end, item,
                                      [](const Prefix& p, SHOP_ITEM i) { return p.first < i; });
    // lower_bound stops at the first row not below the item, which may belong to another item:
    // 3020 lands on 4000 and fails the equality test, while 6003 reaches the end, which must be
    // tested before the row is read.
    return it != end && it->first == item ? it->second : "tomator";
}

// Picks the factor by list: 2060 gives -1, 3002 gives -0.025, and 3000, which is in neither list,
// gives -0.1. No item is in both lists, so the order of the tests does not affect the result.
float Ball::spine_counter_rotation(SHOP_ITEM item) {
    if (contains(kUpright, item)) return -1.0f;
    if (contains(kNearlyStill, item)) return -0.025f;
    return -0.1f;
}

// Accepts whole ranges rather than table rows, so 3020 counts as a spine skin although it has no
// row and gets the fallback prefix; 2066 and 6003 do not count.
bool Ball::is_spine_skin(SHOP_ITEM item) {
    return (item >= 2060 && item <= 2065) || (item >= 3000 && item <= 5999) || (item >= 6000 && item <= 6002);
}
