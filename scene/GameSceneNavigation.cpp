// The screens the game scene opens around a run, and the buttons that lead to them.
#include "app/Game.h"
#include "app/Settings.h"
#include "platform/GamesService.h"
#include "scene/GameScene.h"
#include "scene/HudLayer.h"
#include "screens/CoinsAmmountSprite.h"
#include "screens/GiftButton.h"
#include "screens/MenuButton.h"
#include "screens/MenuLayer.h"
#include "screens/MenuShopButton.h"
#include "screens/NotEnoughtTokensLayer.h"
#include "screens/StarMultiplierButton.h"
#include "screens/WhatsNewLayer.h"
#include "widgets/ZQButton.h"

namespace {

void onClick(ZQButton* button, std::function<void()> fn) {
    if (button) button->setVoidTouchDownCallback(std::move(fn));
}

template <class Popup>
void removeAndForget(Popup*& popup) {
    if (!popup) return;
    popup->removeFromParentAndCleanup(true);
    popup = nullptr;
}

}  // namespace

void GameScene::wire_menu() {
    onClick(hud->getLeaderboardsButton(), [this] { didSelect_menu_leaderboards(); });
    onClick(hud->getDarkModeButton(), [this] { didSelect_menu_darkmode(); });
    onClick(settingsButton, [this] { didSelect_settings(); });
    onClick(coinsSprite, [this] { didSelect_coins(); });
    onClick(tokensSprite, [this] { didSelect_tokens(); });
    if (!menu) return;
    onClick(menu->getChallengesButton(), [this] { didSelect_menu_challenges(); });
    onClick(menu->getCustomizeButton(), [this] { didSelect_menu_shop(); });
    onClick(menu->getGiftButton(), [this] { didSelect_menu_gift(); });
    onClick(menu->getStarMultiplierButton(), [this] { didSelect_menu_starmultiplier(); });
    onClick(menu->getShopButton(), [this] { didSelect_coins(); });
}

void GameScene::didSelect_menu_leaderboards() {
    if (!tutorialCompleted) return;
    platform::GamesService& service = platform::GamesService::getInstance();
    if (Game::is_gplay_connected()) {
        service.showAllLeaderboards();
    } else {
        service.signIn(true);
    }
}

void GameScene::didSelect_menu_darkmode() {
    settings_did_change(SETTINGS_NIGHT_MODE);
    game_refresh_dark_mode();
}

void GameScene::open_whats_new() {
    Game::getInstance()->setShowWhatsNew(false);
    if (whatsNewPopup) return;
    whatsNewPopup = engine::createAutoreleased<WhatsNewLayer>();
    if (!whatsNewPopup) return;
    addChild(whatsNewPopup, Z_POPUP);
    whatsNewPopup->animateOnEnter();
    onClick(whatsNewPopup->getOkButton(), [this] { didSelect_whats_new_ok(); });
}

void GameScene::didSelect_whats_new_ok() { removeAndForget(whatsNewPopup); }

void GameScene::not_enought_tokens() {
    if (notEnoughTokensPopup) return;
    notEnoughTokensPopup = engine::createAutoreleased<NotEnoughtTokensLayer>();
    if (!notEnoughTokensPopup) return;
    addChild(notEnoughTokensPopup, Z_POPUP);
    notEnoughTokensPopup->prepare();
    onClick(notEnoughTokensPopup->getCloseButton(), [this] { didSelect_back_not_enought_tokens(); });
    onClick(notEnoughTokensPopup->getPlayChallengesButton(), [this] { didSelect_not_enought_token_play_challenges(); });
    onClick(notEnoughTokensPopup->getWheelButton(), [this] { didSelect_not_enought_token_spin_the_wheel(); });
}

void GameScene::didSelect_back_not_enought_tokens() { removeAndForget(notEnoughTokensPopup); }

void GameScene::didSelect_not_enought_token_play_challenges() {
    removeAndForget(notEnoughTokensPopup);
    didSelect_back_shop();
    didSelect_menu_challenges();
}

void GameScene::didSelect_not_enought_token_spin_the_wheel() {
    removeAndForget(notEnoughTokensPopup);
    didSelect_shop_fortune_wheel();
}
