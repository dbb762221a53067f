// The balls of the new-ball challenges: challenge i awards entry i of the shop's challenge balls,
// asked for anew on every call.
#include <algorithm>

#include "challenges/Challenges.h"
#include "shop/Shop.h"

namespace {

constexpr SHOP_ITEM kNoChallengeBall = 3000;

}  // namespace

std::vector<SHOP_ITEM> Challenges::get_challenges_balls() { return Shop::getItems(SHOP_ITEMS_CATEGORY_CHALLENGE_BALLS); }

SHOP_ITEM Challenges::get_challenges_ball_by_id(int id) {
    const std::vector<SHOP_ITEM> balls = get_challenges_balls();
    return id >= 0 && id < static_cast<int>(balls.size()) ? balls[id] : kNoChallengeBall;
}

int Challenges::get_challenge_id_by_ball(SHOP_ITEM ball) {
    const std::vector<SHOP_ITEM> balls = get_challenges_balls();
    const auto found = std::find(balls.begin(), balls.end(), ball);
    return found == balls.end() ? 0 : static_cast<int>(found - balls.begin());
}
