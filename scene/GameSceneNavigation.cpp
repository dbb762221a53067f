// The screens the game scene opens around a run, and the buttons that lead to them.
#include "app/AdManager.h"
#include "app/Game.h"
#include "app/PlatformManager.h"
#include "app/Settings.h"
#include "app/StartupLists.h"
#include "challenges/ChallengeSelectLayer.h"
#include "consent/LegalScreen.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Device.h"
#include "gameplay/Gameplayb2d.h"
#include "platform/GamesService.h"
#include "scene/GameScene.h"
#include "scene/HudLayer.h"
#include "screens/CoinsAmmountSprite.h"
#include "screens/GiftButton.h"
#include "screens/MenuButton.h"
#include "screens/MenuLayer.h"
#include "screens/MenuShopButton.h"
#include "screens/GameOverLayer.h"
#include "screens/NotEnoughtTokensLayer.h"
#include "screens/SettingsLayer.h"
#include "screens/StarMultiplierButton.h"
#include "screens/WhatsNewLayer.h"
#include "shop/ShopLayer.h"
#include "shop/StarShopLayer.h"
#include "shop/VideoBallUnlockPopup.h"
#include "widgets/ZQButton.h"

void GameScene::on_click(ZQButton* button, std::function<void()> fn) {
    if (button) button->setVoidTouchDownCallback(std::move(fn));
}

void GameScene::run_after(float delay, std::function<void()> fn) { engine::runAfter(this, delay, std::move(fn)); }

void GameScene::wire_menu() {
    on_click(hud->getLeaderboardsButton(), [this] { didSelect_menu_leaderboards(); });
    on_click(hud->getDarkModeButton(), [this] { didSelect_menu_darkmode(); });
    on_click(settingsButton, [this] { didSelect_settings(); });
    prepare_settings_on_press();
    on_click(coinsSprite, [this] { didSelect_coins(); });
    load_on_press(coinsSprite, StarShopLayer::pictures());
    on_click(tokensSprite, [this] { didSelect_tokens(); });
    if (!menu) return;
    on_click(menu->getChallengesButton(), [this] { didSelect_menu_challenges(); });
    build_challenge_list_on_press(menu->getChallengesButton());
    on_click(menu->getCustomizeButton(), [this] { didSelect_menu_shop(); });
    load_on_press(menu->getCustomizeButton(), ShopLayer::headerPictures());
    on_click(menu->getGiftButton(), [this] { didSelect_menu_gift(); });
    on_click(menu->getStarMultiplierButton(), [this] { didSelect_menu_starmultiplier(); });
    on_click(menu->getShopButton(), [this] { didSelect_coins(); });
    load_on_press(menu->getShopButton(), StarShopLayer::pictures());
}

// A finger put down on a button starts the loader on the largest pictures of the screen it opens
// (built as the finger lifts), ahead of whatever else it has to do: by then they have arrived,
// or are on their way.
void GameScene::load_on_press(ZQButton* opener, std::vector<std::string> pictures) {
    if (!opener) return;
    opener->setTouchBeginCallback([pictures = std::move(pictures)] { load_first(pictures); });
}

void GameScene::load_first(const std::vector<std::string>& pictures) {
    // Each goes to the front: the last first, so that they are decoded in their order.
    for (auto it = pictures.rbegin(); it != pictures.rend(); ++it)
        engine::TextureCache::getInstance().addImageAsyncFirst(*it);
}

void GameScene::didSelect_menu_leaderboards() {
    if (!tutorialCompleted) return;
    platform::GamesService& service = platform::GamesService::getInstance();
    if (Game::is_gplay_connected()) {
        service.showAllLeaderboards();
    } else {
        // A sign-in may show nothing of its own: the tap that asked for the boards gets them.
        leaderboardsAfterSignIn = true;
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
    on_click(whatsNewPopup->getOkButton(), [this] { didSelect_whats_new_ok(); });
}

void GameScene::didSelect_whats_new_ok() { close_screen(whatsNewPopup); }

void GameScene::not_enought_tokens() {
    if (notEnoughTokensPopup) return;
    notEnoughTokensPopup = engine::createAutoreleased<NotEnoughtTokensLayer>();
    if (!notEnoughTokensPopup) return;
    addChild(notEnoughTokensPopup, Z_POPUP);
    notEnoughTokensPopup->prepare();
    on_click(notEnoughTokensPopup->getCloseButton(), [this] { didSelect_back_not_enought_tokens(); });
    on_click(notEnoughTokensPopup->getPlayChallengesButton(), [this] { didSelect_not_enought_token_play_challenges(); });
    on_click(notEnoughTokensPopup->getWheelButton(), [this] { didSelect_not_enought_token_spin_the_wheel(); });
}

void GameScene::didSelect_back_not_enought_tokens() { close_screen(notEnoughTokensPopup); }

void GameScene::didSelect_not_enought_token_play_challenges() {
    close_screen(notEnoughTokensPopup);
    didSelect_back_shop();
    didSelect_menu_challenges();
}

void GameScene::didSelect_not_enought_token_spin_the_wheel() {
    close_screen(notEnoughTokensPopup);
    didSelect_shop_fortune_wheel();
}

// ---- settings

void GameScene::didSelect_settings() {
    engine::TextureCache::DecodeBatch pictures;  // its pictures decode side by side
    if (!tutorialCompleted) return;
    if (PlatformManager::isVantorraSquareShows()) PlatformManager::hideVantorraSquare();
    if (!settingsLayer) {
        settingsLayer = SettingsLayer::create();
        if (settingsLayer) {
            addChild(settingsLayer, Z_POPUP);
            settingsLayer->setDelegate(this);
            settingsLayer->animateOnEnter(true);
            settingsLayer->setFollowRewardCallback(
                [this](int count, engine::Vec2 from, float delay) { give_stars_from_settings(count, from, delay); });
            on_click(settingsLayer->getBackButton(), [this] { didSelect_back_settings(); });
            on_click(settingsLayer->getPrivacyButton(), [this] { did_select_privacy_button(); });
        }
    }
    coinsSprite->setLocalZOrder(Z_COUNTERS_OVER_POPUP);
}

// A finger down on the gear starts the loader on the settings screen's pictures and, while it stays
// down, has the banner's strip drawn ahead once its picture has come: the screen built as it lifts
// finds the strip's stretched picture made (the largest of its first frame, 2-3 ms at 1080 x 1920).
void GameScene::prepare_settings_on_press() {
    if (!settingsButton) return;
    settingsButton->setTouchBeginCallback([this] {
        load_first(SettingsLayer::pictures());
        if (settingsLayer) return;
        schedule([this](float) { draw_settings_strip_ahead(); }, 0, kSettingsAheadFrames, 0, kSettingsAheadKey);
    });
    settingsButton->setTouchEndCallback([this] {
        unschedule(kSettingsAheadKey);
        settingsStripAhead.reset();
    });
}

void GameScene::draw_settings_strip_ahead() {
    engine::SDLRenderer* renderer = engine::SDLRenderer::from(engine::Director::getInstance().getRenderer());
    if (!renderer) return;
    if (!settingsStripAhead) {
        // Made once its picture has come: before, making it would decode the picture here.
        const engine::Texture2D* strip = engine::TextureCache::getInstance().getTextureForKey(SettingsLayer::kSeparatorPicture);
        if (!strip || strip->isArriving()) return;
        settingsStripAhead = SettingsLayer::createBannerStrip(getContentSize());
    }
    renderer->drawAhead(*settingsStripAhead);
}

void GameScene::didSelect_back_settings() {
    close_screen(settingsLayer);
    coinsSprite->setLocalZOrder(Z_COUNTERS);
}

// The privacy pages go over the game, which waits underneath with its settings screen open.
void GameScene::did_select_privacy_button() {
    PlatformManager::hideBanner();
    if (engine::Scene* privacy = LegalScreen::createScene()) engine::Director::getInstance().pushScene(privacy);
}

void GameScene::give_stars_from_settings(int count, engine::Vec2 from, float delay) {
    run_after(delay, [this, count, from] {
        play_sound("ev_ad_watched");
        fly_coins(count, from);
    });
}

void GameScene::fly_coins(int count, engine::Vec2 from) {
    const float width = 0.07f * getContainer()->getContentSize().width;
    for (int i = 0; i < count; ++i)
        gameplay_collect_object_with_fly(FLYING_OBJECT_COIN, from, 0,
                                         [this] {
                                             Game::addCoins(1);
                                             hud->refresh_coins(0, 0);
                                         },
                                         width);
}

// ---- the coin shop

void GameScene::didSelect_coins() {
    engine::TextureCache::DecodeBatch pictures;  // its pictures decode side by side
    if (starShopLayer) return;
    starShopLayer = engine::createAutoreleased<StarShopLayer>();
    if (!starShopLayer) return;
    addChild(starShopLayer, Z_POPUP);
    starShopLayer->prepare();
    on_click(starShopLayer->getCloseButton(), [this] { didSelect_back_coins(); });
    on_click(starShopLayer->getVideoButton(), [this] { didSelect_coins_video(); });
    coinsSprite->setLocalZOrder(Z_COUNTERS_OVER_POPUP);
    extraLivesSprite->setLocalZOrder(Z_COUNTERS_OVER_POPUP);
}

void GameScene::didSelect_back_coins() {
    close_screen(starShopLayer);
    if (continuePopup || challengeContinuePopup) return;  // a continue offer keeps the counters raised
    // Over the wheel the coin counter stays in the wheel's header.
    coinsSprite->setLocalZOrder(fortuneWheel ? Z_COUNTERS_OVER_WHEEL : counters_rest_z());
    extraLivesSprite->setLocalZOrder(Z_COUNTERS);
}

void GameScene::didSelect_coins_video() { AdManager::getInstance()->show_VideoAd(WATCH_VIDEO_TYPE_COIN_SHOP_COINS); }

// ---- the shop

void GameScene::keep_pictures_ready(const std::vector<std::string>& pictures, bool wanted, bool& kept, bool soon) {
    if (wanted == kept) return;
    kept = wanted;
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    for (const std::string& picture : pictures) {
        if (!wanted)
            cache.letGoOfPreload(picture);
        else if (soon)
            cache.preloadSoon(picture);
        else
            cache.preload(picture);
    }
}

void GameScene::keep_customize_pictures_ready(bool wanted) {
    keep_pictures_ready(customizePictures(), wanted, customizePicturesKept, true);
}

void GameScene::keep_quit_dialog_pictures_ready() {
    const bool menuCanQuit = !challengeRun && !runPicturesKept && !shopLayer && !challengeSelectLayer;
    const bool wasKept = quitDialogPicturesKept;
    keep_pictures_ready(quitDialogPictures(), menuCanQuit, quitDialogPicturesKept, false);
    if (wasKept && !menuCanQuit) engine::TextureCache::getInstance().removeUnusedTexturesSoon();
}

void GameScene::didSelect_menu_shop() {
    if (!tutorialCompleted) return;
    coinsSprite->color_white();
    tokensSprite->color_white();
    extraLivesSprite->setVisible(false);
    game_check_ball_mission_complete();
    if (PlatformManager::isVantorraSquareShows()) PlatformManager::hideVantorraSquare();
    if (!shopLayer) {
        keep_customize_pictures_ready(true);
        // The wheel its button opens is loaded next, ahead of the lists' cells, which come in as
        // the lists scroll into place.
        keep_pictures_ready(wheelPictures(), true, wheelPicturesKept, false);
        shopLayer = ShopLayer::create();
        if (!shopLayer) {
            keep_customize_pictures_ready(false);
            keep_wheel_pictures_ready();
            return;
        }
        addChild(shopLayer, Z_SHOP);
        on_click(shopLayer->getBackButton(), [this] { didSelect_back_shop(); });
        draw_menu_ahead_on_press(shopLayer->getBackButton());
        shopLayer->missionBallCallback = [this](SHOP_ITEM item) { open_popup_ballmission(item); };
        shopLayer->videoBallCallback = [this](SHOP_ITEM ball) { didSelect_shop_video_ball_select(ball); };
        on_click(shopLayer->getVideoButton(), [this] { didSelect_shop_video(); });
        shopLayer->notEnoughCoinsCallback = [this] { didSelect_coins(); };
        shopLayer->notEnoughTokensCallback = [this] { not_enought_tokens(); };
        on_click(shopLayer->getFortuneWheelButton(), [this] { didSelect_shop_fortune_wheel(); });
        load_on_press(shopLayer->getFortuneWheelButton(), wheelPictures());
        shopLayer->fortuneBallCallback = [this] { didSelecr_fortune_locked_ball(); };
        shopLayer->coinsCounter = coinsSprite;
        shopLayer->tokensCounter = tokensSprite;
    }
    shopLayer->didSelectCategory(SHOP_ITEMS_CATEGORY_BALLS);
    if (!gameOverPopup) shopLayer->scroll_to_cell_with_animate_all_cells(SHOP_ITEMS_CATEGORY_BALLS);
    keep_wheel_pictures_ready();
    keep_quit_dialog_pictures_ready();
}

// The game-over screen is modal and lies over the shop's usual place: the shop rises above it, and
// the counters it shows (coins on the balls tab, tokens on the themes tab) above the shop. The
// shop's back button puts them back.
void GameScene::didSelect_gameover_new_ball() {
    didSelect_menu_shop();
    if (!shopLayer) return;
    shopLayer->setLocalZOrder(Z_SHOP_OVER_GAME_OVER);
    coinsSprite->setLocalZOrder(counters_rest_z());
    tokensSprite->setLocalZOrder(counters_rest_z());
}

int GameScene::counters_rest_z() const {
    return shopLayer && shopLayer->getLocalZOrder() == Z_SHOP_OVER_GAME_OVER ? Z_COUNTERS_OVER_POPUP : Z_COUNTERS;
}

// Under the customize screen the menu is not drawn, and the pictures of its parts go after a
// while: a finger down on the screen's back arrow has the menu drawn ahead while it stays down, so
// that the menu's first frame as it lifts finds them made (its logo and buttons, about 3 ms at
// 1080 x 1920).
void GameScene::draw_menu_ahead_on_press(ZQButton* back) {
    if (!back) return;
    back->setTouchBeginCallback([this] {
        schedule(
            [this](float) {
                engine::SDLRenderer* renderer = engine::SDLRenderer::from(engine::Director::getInstance().getRenderer());
                if (renderer && menu && shopLayer) renderer->drawAhead(*menu);
            },
            0, kMenuAheadFrames, 0, kMenuAheadKey);
    });
    back->setTouchEndCallback([this] { unschedule(kMenuAheadKey); });
}

void GameScene::didSelect_back_shop() {
    if (shopLayer) {
        const SHOP_ITEM ball = ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS);
        if (ball != shopLayer->getBallAtOpening() && world && !world->is_playing) world->ball_drop_to_basket();
        close_screen(shopLayer);
        keep_customize_pictures_ready(false);
        keep_wheel_pictures_ready();
            keep_quit_dialog_pictures_ready();
    }
    if (gameOverPopup && gameOverPopup->getNewBallButton() && Game::getCoins() < kBallPrice)
        gameOverPopup->getNewBallButton()->setVisible(false);
    coinsSprite->setLocalZOrder(Z_COUNTERS);
    coinsSprite->color_dark();
    coinsSprite->setVisible(true);
    tokensSprite->setLocalZOrder(Z_COUNTERS);
    tokensSprite->setVisible(false);
    tokensSprite->color_dark();
    // The extra lives show on the menu and the game-over screen, not over a paused run.
    extraLivesSprite->setVisible(!(world && world->is_playing && !world->is_game_over));
    if (menu && menu->getCustomizeButton()) menu->getCustomizeButton()->icon_progression_upgrade();
}

// From the challenge list the token counter leads to the shop's themes; from the shop, to the wheel.
void GameScene::didSelect_tokens() {
    if (challengeSelectLayer) {
        didSelect_back_challenges();
        didSelect_menu_shop();
        if (shopLayer) shopLayer->didSelectCategory(SHOP_ITEMS_CATEGORY_THEMES);
    } else if (shopLayer) {
        didSelect_shop_fortune_wheel();
    }
}

void GameScene::didSelect_shop_video() {
    if (shopLayer) shopLayer->refresh_video_reward_button(0);
    AdManager::getInstance()->show_VideoAd(WATCH_VIDEO_TYPE_SHOP_COINS);
}

void GameScene::didSelect_shop_video_ball_select(SHOP_ITEM ball) {
    if (videoBallPopup) return;
    videoBallPopup = engine::createAutoreleased<VideoBallUnlockPopup>();
    if (!videoBallPopup) return;
    videoBallPopup->animateOnEnter(ball);
    on_click(videoBallPopup->getCloseButton(), [this] { didSelect_back_video_ball_popup(); });
    videoBallPopup->watchCallback = [this](SHOP_ITEM watched) { didSelect_watch_video_ball_unlock(watched); };
    addChild(videoBallPopup, Z_VIDEO_BALL_POPUP);
}

void GameScene::didSelect_back_video_ball_popup() { close_screen(videoBallPopup); }

void GameScene::didSelect_watch_video_ball_unlock(SHOP_ITEM ball) {
    pendingVideoBall = ball;
    auto ads = AdManager::getInstance();
    if (ads->is_available_VideoAd()) ads->show_VideoAd(WATCH_VIDEO_TYPE_VIDEO_BALL);
}

// ---- the star multiplier

void GameScene::didSelect_menu_starmultiplier() {
    if (!PlatformManager::isInternetConnection()) {
        engine::Device::messageBox(kNoInternetText, kNoInternetTitle);
        return;
    }
    StarMultiplierButton* button = menu ? menu->getStarMultiplierButton() : nullptr;
    if (button) offeredMultiplier = button->getOfferedMultiplier();
    auto ads = AdManager::getInstance();
    if (!ads->is_available_VideoAd()) return;
    ads->show_VideoAd(WATCH_VIDEO_TYPE_STAR_MULTIPLIER);
    if (button) button->set_button_disabled();
}
