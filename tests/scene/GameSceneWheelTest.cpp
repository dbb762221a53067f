// The fortune wheel in the game scene: what a spin costs, what its prizes pay, the popups a won
// ball or key opens, the info popup of a locked fortune ball, and the wheel's way back.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/Game.h"
#include "challenges/Challenges.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "rewards/BallMissionPopup.h"
#include "rewards/FortuneWheelInfoPopup.h"
#include "rewards/FortuneWheelLayer.h"
#include "rewards/FortuneWheelManager.h"
#include "scene/GameSceneScreensFixture.h"
#include "screens/CoinsAmmountSprite.h"
#include "shop/ShopLayer.h"
#include "shop/StarShopLayer.h"

namespace {

constexpr SHOP_ITEM kFortuneBall = 5003;

class WheelTest : public GameScreensTest {
protected:
    static std::string headline(GameScene* game) {
        BallMissionPopup* popup = game->getBallMissionPopup();
        return popup && popup->getHeadline() ? popup->getHeadline()->getString() : "";
    }
    // The tokens of a burst, counted as they launch over a second; each starts at `centre`.
    static int burstTokens(GameScene* game, engine::Vec2 centre) {
        std::set<engine::Node*> seen;
        for (int frame = 0; frame < 60; ++frame) {
            for (engine::Node* child : game->getChildren())
                if (child->getName() == "token" && seen.insert(child).second) {
                    EXPECT_EQ(child->getPosition(), centre);
                }
            frames(1);
        }
        return static_cast<int>(seen.size());
    }
    static FortuneWheelManagerItem prize(FORTUNE_WHEEL_ITEM_TYPE type, SHOP_ITEM ball, int amount) {
        FortuneWheelManagerItem item;
        item.type = type;
        item.ball = ball;
        item.amount = amount;
        return item;
    }
};

// The first spin is free; a later one takes its cost, or opens the coin shop when it is short.
TEST_F(WheelTest, SpinsAreChargedAfterTheFreeFirstOne) {
    GameScene* game = open();
    game->didSelect_shop_fortune_wheel();
    ASSERT_NE(game->getFortuneWheel(), nullptr);
    Game::addCoins(10 - Game::getCoins());
    EXPECT_TRUE(game->getFortuneWheel()->spin_callback(FortuneWheelLayer::kSpinPrice)) << "the first spin is free";
    EXPECT_EQ(Game::getCoins(), 10);
    FortuneWheelManager::set_first_spined();
    struct Case {
        int coins;
        bool spins;
        int after;
    };
    for (const Case& c : {Case{49, false, 49}, Case{50, true, 0}, Case{120, true, 70}}) {
        Game::addCoins(c.coins - Game::getCoins());
        EXPECT_EQ(game->didSelect_shop_fortune_wheel_spin(FortuneWheelLayer::kSpinPrice), c.spins) << c.coins;
        EXPECT_EQ(Game::getCoins(), c.after) << c.coins;
        EXPECT_EQ(game->getStarShopLayer() != nullptr, !c.spins) << c.coins;
        if (c.spins) {
            EXPECT_EQ(game->getCoinsCounter()->getCoinsLabel()->getString(), std::to_string(c.after));
        }
        game->didSelect_back_coins();
    }
}

TEST_F(WheelTest, ATokenPrizeIsCreditedAndBurstsAboveTheCentre) {
    GameScene* game = open();
    game->didSelect_shop_fortune_wheel();
    const int tokens = Game::getTokens();
    game->on_fortune_wheel_reward(prize(FORTUNE_WHEEL_ITEM_TOKENS, -1, 12));
    EXPECT_EQ(Game::getTokens(), tokens + 12);
    EXPECT_EQ(game->getTokensCounter()->getCoinsLabel()->getString(), std::to_string(tokens + 12));
    EXPECT_TRUE(heard("token_pop"));
    const engine::Size screen = game->getContentSize();
    const float above = 0.1f * game->getContainer()->getContentSize().height;
    EXPECT_EQ(burstTokens(game, {0.5f * screen.width, 0.5f * screen.height + above}), 12);
}

// A won ball's popup opens before the ball is owned, so it shows the fortune variant; a won key
// opens the key variant and is kept. Closing either refills the wheel's won slot.
TEST_F(WheelTest, ABallOrKeyPrizeOpensItsPopupOverTheWheel) {
    GameScene* game = open();
    game->didSelect_menu_shop();
    game->didSelect_shop_fortune_wheel();
    game->on_fortune_wheel_reward(prize(FORTUNE_WHEEL_ITEM_BALL, kFortuneBall, 0));
    EXPECT_EQ(headline(game), "FORTUNE BALL\nUNLOCKED!");
    EXPECT_TRUE(ShopManager::getInstance()->is_item_purchased(kFortuneBall));
    game->didSelect_popup_ball_fortune_equip();
    EXPECT_EQ(game->getBallMissionPopup(), nullptr);
    EXPECT_EQ(ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS), kFortuneBall);
    EXPECT_NE(game->getFortuneWheel(), nullptr) << "the wheel stays for the next spin";

    Challenges::set_have_key_for_collect_challenge(false);
    game->on_fortune_wheel_reward(prize(FORTUNE_WHEEL_ITEM_CHALLENGE_KEY, -1, 5));
    EXPECT_EQ(headline(game), "COLLECT CHALLENGE\nUNLOCKED!");
    EXPECT_TRUE(Challenges::have_key_for_collect_challenge());
    game->didSelect_popup_ball_fortune_close();
    EXPECT_EQ(game->getBallMissionPopup(), nullptr);
}

// A tap on a locked fortune ball in the shop advertises the wheel; "SPIN NOW!" opens it.
TEST_F(WheelTest, TheInfoPopupLeadsToTheWheel) {
    GameScene* game = open();
    game->didSelect_menu_shop();
    game->getShopLayer()->fortuneBallCallback();
    FortuneWheelInfoPopup* info = game->getWheelInfoPopup();
    ASSERT_NE(info, nullptr);
    frames(60);
    click(info->getSpinNowButton());
    EXPECT_EQ(game->getWheelInfoPopup(), nullptr);
    ASSERT_NE(game->getFortuneWheel(), nullptr);
    EXPECT_FALSE(game->getShopLayer()->isVisible());
    EXPECT_EQ(game->getCoinsCounter()->getLocalZOrder(), GameScene::Z_COUNTERS_OVER_WHEEL);
    click(game->getFortuneWheel()->getBackButton());
    EXPECT_EQ(game->getFortuneWheel(), nullptr);
    EXPECT_TRUE(game->getShopLayer()->isVisible());
}

}  // namespace

// The scene is replaced while a paid spin turns (a restart, a route to another scene): the 50 coins
// stay paid and the prize the wheel was turning to is credited, as it would have been at the stop.
TEST_F(WheelTest, LeavingTheSceneMidSpinCreditsThePrize) {
    const struct {
        const char* name;
        int ballCounter, challengeCounter;
        FORTUNE_WHEEL_ITEM_TYPE expected;
    } cases[] = {
        {"tokens", 50, 50, FORTUNE_WHEEL_ITEM_TOKENS},
        {"a ball", 1, 50, FORTUNE_WHEEL_ITEM_BALL},
        {"the key", 50, 1, FORTUNE_WHEEL_ITEM_CHALLENGE_KEY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::random::seed(1);  // no lucky draw overrides the counters
        FortuneWheelManager::set_first_spined();
        FortuneWheelManager::set_ball_win_counter(c.ballCounter);
        FortuneWheelManager::set_challenge_win_counter(c.challengeCounter);
        Challenges::set_have_key_for_collect_challenge(false);
        Game::addCoins(100 - Game::getCoins());
        const int tokens = Game::getTokens(), spins = FortuneWheelManager::get_fortune_wheel_spin_count();

        GameScene* game = open();
        game->didSelect_menu_shop();
        game->didSelect_shop_fortune_wheel();
        FortuneWheelLayer* wheel = game->getFortuneWheel();
        ASSERT_NE(wheel, nullptr);
        frames(120);  // the spin button has grown in
        tapThroughDispatcher(wheel->getSpinButton());
        const std::optional<FortuneWheelManagerItem> prize = wheel->getPrizeUnderWay();
        ASSERT_TRUE(prize.has_value()) << "the wheel turns";
        EXPECT_EQ(prize->type, c.expected);
        EXPECT_EQ(Game::getCoins(), 50);
        frames(120);  // two of the six seconds

        engine::Director::getInstance().replaceScene(GameScene::createScene());
        frames(2);
        GameScene* next = GameScene::running();
        ASSERT_NE(next, nullptr);
        ASSERT_NE(next, game);
        EXPECT_EQ(Game::getCoins(), 50);
        EXPECT_EQ(FortuneWheelManager::get_fortune_wheel_spin_count(), spins + 1);
        switch (prize->type) {
        case FORTUNE_WHEEL_ITEM_TOKENS:
            EXPECT_EQ(Game::getTokens(), tokens + prize->amount);
            EXPECT_EQ(next->getTokensCounter()->getCoinsLabel()->getString(), std::to_string(tokens + prize->amount));
            break;
        case FORTUNE_WHEEL_ITEM_BALL:
            EXPECT_TRUE(ShopManager::getInstance()->is_item_purchased(prize->ball));
            EXPECT_NE(FortuneWheelManager::getInstance()->get_items().back().ball, prize->ball) << "slot refilled";
            break;
        case FORTUNE_WHEEL_ITEM_CHALLENGE_KEY: EXPECT_TRUE(Challenges::have_key_for_collect_challenge()); break;
        default: ADD_FAILURE() << "no prize type " << prize->type;
        }
    }
}
