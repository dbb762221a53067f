// The fortune wheel in the game scene: opening it over the shop (or the challenge list), paying
// for its spins, granting its prizes, and the info popup a locked fortune ball opens.
#include "app/Game.h"
#include "app/StartupLists.h"
#include "challenges/ChallengeSelectLayer.h"
#include "challenges/Challenges.h"
#include "engine/render/TextureCache.h"
#include "rewards/BallMissionPopup.h"
#include "rewards/FortuneWheelInfoPopup.h"
#include "rewards/FortuneWheelLayer.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/Wheel.h"
#include "scene/GameScene.h"
#include "scene/HudLayer.h"
#include "screens/CoinsAmmountSprite.h"
#include "shop/ShopLayer.h"
#include "widgets/ZQButton.h"

void GameScene::keep_wheel_pictures_ready() {
    keep_pictures_ready(wheelPictures(), shopLayer || challengeSelectLayer, wheelPicturesKept, false);
}

void GameScene::let_wheel_discs_go(bool go) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    if (go && !wheelDiscsLetGo && wheelPicturesKept) {
        wheelDiscsLetGo = true;
        for (const std::string& picture : wheelDiscPictures()) cache.letGoOfPreload(picture);
    } else if (!go && wheelDiscsLetGo) {
        wheelDiscsLetGo = false;
        if (wheelPicturesKept)
            for (const std::string& picture : wheelDiscPictures()) cache.preload(picture);
    }
    if (go) cache.removeUnusedTexturesSoon();
}

void GameScene::didSelect_shop_fortune_wheel() {
    // Its pictures may still wait behind those of the screen it opens from: they decode side by side.
    engine::TextureCache::DecodeBatch pictures;
    // The screen the wheel came from stays open underneath.
    if (shopLayer) shopLayer->setVisible(false);
    if (challengeSelectLayer) challengeSelectLayer->setVisible(false);
    if (!fortuneWheel) {
        fortuneWheel = FortuneWheelLayer::create();
        if (fortuneWheel) {
            addChild(fortuneWheel, Z_FORTUNE_WHEEL);
            on_click(fortuneWheel->getBackButton(), [this] { didSelect_back_fortune_wheel(); });
            // A finger on the back arrow has the customize screen under it drawn ahead before it lifts.
            fortuneWheel->getBackButton()->setTouchBeginCallback([this] {
                if (shopLayer) shopLayer->showAhead();
            });
            fortuneWheel->spin_callback = [this](int cost) { return didSelect_shop_fortune_wheel_spin(cost); };
            fortuneWheel->reward_callback = [this](FortuneWheelManagerItem item) { on_fortune_wheel_reward(item); };
            fortuneWheel->setCoinsSprite(coinsSprite);
            if (Wheel* wheel = fortuneWheel->getWheel()) wheel->onPicturesLetGo = [this] { let_wheel_discs_go(true); };
        }
    }
    coinsSprite->color_white();
    coinsSprite->setVisible(true);
    coinsSprite->setLocalZOrder(Z_COUNTERS_OVER_WHEEL);
}

// The counter goes back under the screen the wheel came from; with none, over the play field.
void GameScene::didSelect_back_fortune_wheel() {
    close_screen(fortuneWheel);
    let_wheel_discs_go(false);
    keep_pictures_ready(wheelPrizePictures(), false, wheelPrizePicturesKept, false);
    coinsSprite->setLocalZOrder(counters_rest_z());
    if (challengeSelectLayer) challengeSelectLayer->setVisible(true);
    if (shopLayer) {
        shopLayer->setVisible(true);
        coinsSprite->setVisible(false);
        extraLivesSprite->setVisible(false);
    } else {
        coinsSprite->color_dark();
    }
}

// The first spin ever is free; a later one is paid in coins, or sends the player to the coin shop.
// A spin that starts lands in six seconds, on a prize whose popup the loader has decoded by then.
bool GameScene::didSelect_shop_fortune_wheel_spin(int cost) {
    if (FortuneWheelManager::is_first_spined()) {
        if (Game::getCoins() < cost) {
            didSelect_coins();
            return false;
        }
        Game::addCoins(-cost);
        hud->refresh_coins(0, 0);
    }
    keep_pictures_ready(wheelPrizePictures(), true, wheelPrizePicturesKept, false);
    return true;
}

void GameScene::on_fortune_wheel_reward(FortuneWheelManagerItem item) {
    confeti_bang();
    switch (item.type) {
    case FORTUNE_WHEEL_ITEM_TOKENS: {
        credit_fortune_wheel_prize(item);
        hud->refresh_tokens(0, 0);
        const engine::Size screen = getContentSize();
        const float above = 0.1f * getContainer()->getContentSize().height;
        explode_tokens_animation(item.amount, {0.5f * screen.width, 0.5f * screen.height + above});
        break;
    }
    case FORTUNE_WHEEL_ITEM_BALL:
        // The popup opens while the ball is still locked, so it shows the won-ball variant.
        open_popup_ballmission(item.ball);
        credit_fortune_wheel_prize(item);
        if (shopLayer) shopLayer->refresh_balls();
        break;
    case FORTUNE_WHEEL_ITEM_CHALLENGE_KEY:
        open_popup_ballmission(COLLECT_CHALLENGE_KEY_ITEM);
        credit_fortune_wheel_prize(item);
        if (challengeSelectLayer) challengeSelectLayer->reload_scroll();
        break;
    default:
        break;
    }
}

void GameScene::credit_fortune_wheel_prize(const FortuneWheelManagerItem& item) {
    switch (item.type) {
    case FORTUNE_WHEEL_ITEM_TOKENS: Game::addTokens(item.amount); break;
    case FORTUNE_WHEEL_ITEM_BALL: ShopManager::getInstance()->set_item_purchase(item.ball); break;
    case FORTUNE_WHEEL_ITEM_CHALLENGE_KEY: Challenges::set_have_key_for_collect_challenge(true); break;
    default: break;
    }
}

bool GameScene::settle_fortune_wheel() {
    if (!fortuneWheel) return false;
    const std::optional<FortuneWheelManagerItem> prize = fortuneWheel->take_unfinished_prize();
    if (!prize) return false;
    credit_fortune_wheel_prize(*prize);
    fortuneWheel->reload_reward_part();  // a won ball or key slot is refilled once it is owned
    return true;
}

void GameScene::refresh_wheel_reward_part() {
    if (fortuneWheel) fortuneWheel->reload_reward_part();
}

// ---- the info popup of a locked fortune ball

void GameScene::didSelecr_fortune_locked_ball() {
    if (wheelInfoPopup) return;
    wheelInfoPopup = engine::createAutoreleased<FortuneWheelInfoPopup>();
    if (!wheelInfoPopup) return;
    wheelInfoPopup->animateOnEnter();
    addChild(wheelInfoPopup, Z_WHEEL_INFO_POPUP);
    on_click(wheelInfoPopup->getSpinNowButton(), [this] { didSelect_fortune_wheel_info_popup_spin_now(); });
    on_click(wheelInfoPopup->getCloseButton(), [this] { didSelect_fortune_wheel_info_popup_close(); });
}

void GameScene::didSelect_fortune_wheel_info_popup_close() { close_screen(wheelInfoPopup); }

void GameScene::didSelect_fortune_wheel_info_popup_spin_now() {
    close_screen(wheelInfoPopup);
    didSelect_shop_fortune_wheel();
}
