// What the game scene does for the services that report to it (the world clock, the mission
// toasts, the shop manager, the settings switches and the games service), and snapshot sharing.
#include <memory>
#include <string>

#include "app/AdManager.h"
#include "app/Game.h"
#include "app/PlatformManager.h"
#include "app/Settings.h"
#include "app/SpaceDirector.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "gameplay/Gameplayb2d.h"
#include "rewards/BallMissionReports.h"
#include "scene/GameScene.h"
#include "scene/HudLayer.h"
#include "screens/MenuLayer.h"
#include "screens/ShareSquare.h"
#include "shop/ShopLayer.h"
#include "widgets/ZQCollectionView.h"

namespace {

constexpr BALL_MISSION kMissionBigSpender = 30;  // completed by purchases in the shop
constexpr SHOP_ITEM kFirstTheme = 7000;

void setInputEnabled(bool on) { engine::Director::getInstance().getEventDispatcher().setEnabled(on); }

// Clears the receiver of a service that still exists and still points at `receiver`.
template <class Service, class Receiver>
void letGo(Service* service, Receiver* receiver, Receiver* (Service::*get)() const, void (Service::*set)(Receiver*)) {
    if (service && (service->*get)() == receiver) (service->*set)(nullptr);
}

// Renders the snapshot of that kind into the writable folder and answers the file's path; empty
// when there is nothing to capture or the file could not be written.
std::string saveSnapshot(GameScene* scene, share_type type) {
    if (type != SHARE_TYPE_SCORE_CARD) return {};
    const float side = scene->getContentSize().width;
    ShareSquare* card = ShareSquare::createWithSize({side, side});
    if (!card) return {};
    scene->addChild(card, GameScene::Z_SHARE_CARD);
    card->setPosition(0.5f * side, 0.5f * side);
    engine::RefPtr<engine::RenderTexture> texture(
        engine::RenderTexture::create(static_cast<int>(side), static_cast<int>(side)));
    if (texture) {
        texture->beginWithClear(0, 0, 0, 0);
        texture->render(card);
        texture->end();
    }
    card->removeFromParentAndCleanup(true);
    std::string written;
    if (texture) texture->saveToFile(GameScene::kSnapshotFile, [&](engine::RenderTexture*, const std::string& path) {
        written = path;
    });
    return written;
}

}  // namespace

// ---- registration

void GameScene::register_services() {
    auto ads = AdManager::getInstance();
    ads->setDelegate(this);
    platform::GamesService::getInstance().setListener(this);
    auto shop = ShopManager::getInstance();
    shop->setDelegate(this);
    auto clock = ZQWorldTime::getInstance();
    clock->setDelegate(this);
    auto game = Game::getInstance();
    game->setMissionNotificationDelegate(this);
    adsRegistered = ads;
    shopRegistered = shop;
    clockRegistered = clock;
    gameRegistered = game;
}

// A scene that goes while it is still a receiver (no newer scene took over) leaves no dangling
// receiver behind.
void GameScene::unregister_services() {
    letGo<AdManager, AdManagerDelegate>(adsRegistered.lock().get(), this, &AdManager::getDelegate,
                                        &AdManager::setDelegate);
    platform::GamesService::getInstance().removeListener(this);
    letGo<ShopManager, ShopManagerDelegate>(shopRegistered.lock().get(), this, &ShopManager::getDelegate,
                                            &ShopManager::setDelegate);
    letGo<ZQWorldTime, ZQWorldTimeSyncDelegate>(clockRegistered.lock().get(), this, &ZQWorldTime::getDelegate,
                                                &ZQWorldTime::setDelegate);
    letGo<Game, MissionCompletedNotificationDelegate>(gameRegistered.lock().get(), this,
                                                      &Game::getMissionNotificationDelegate,
                                                      &Game::setMissionNotificationDelegate);
}

// ---- the services' reports

void GameScene::didSyncTimeSuccessfully() {
    const WORLDTIME_INFO date = ZQWorldTime::getInstance()->get_last_synced_world_time();
    if (date.valid) ShopManager::getInstance()->reload_limmited_time_items(date);
}

void GameScene::did_show_complete_mission_notfitcation(int mission) {
    // A purchase in the shop completed the mission: its ball is shown at once, over the shop.
    if (mission != kMissionBigSpender || !shop_is_open()) return;
    game_check_ball_mission_complete();
    // The balls list shows the unlocked ball as owned.
    if (shopLayer && !shopLayer->getCollectionViews().empty()) shopLayer->getCollectionViews().front()->reloadData();
}

void GameScene::shop_item_selected_didchange(SHOP_ITEM item) {
    if (!world || !hud) return;  // not prepared yet: preparation takes the selection
    if (item < kFirstTheme) {
        hud->refresh_coins(0, 0);
        world->game_refresh_balls_ui(0);
        preload_sound_after_ball_changed();
        return;
    }
    hud->refresh_tokens(0, 0);
    world->game_refresh_theme_ui();
    if (menu) menu->refresh_logo_animation_by_theme();
    refresh_dark_mode_bg_img();
    game_refresh_dark_mode();
    preload_sound_after_theme_changed();
}

void GameScene::settings_did_change(settings_type type) {
    Settings::setStateOn(type, !Settings::getStateOn(type));
    if (type != SETTINGS_NIGHT_MODE) return;
    game_refresh_dark_mode();
    BallMissionReports::night_mode_switched();
}

void GameScene::onConnectionStatusChanged(int status) {
    const bool show = leaderboardsAfterSignIn;
    leaderboardsAfterSignIn = false;
    if (status != platform::GamesService::kConnected) return;
    Game::set_gplay_connected(true);
    if (show) platform::GamesService::getInstance().showAllLeaderboards();
}

// ---- sharing

void GameScene::share(share_type type) {
    setInputEnabled(false);
    PlatformManager::setShareDidFinishCallBack([](bool) { setInputEnabled(true); });
    engine::RefPtr<GameScene> self(this);
    SpaceDirector::getInstance()->flashScreen([self, type] {
        const std::string text = Game::getShareText();
        const std::string path = saveSnapshot(self.get(), type);
        if (path.empty()) {
            // No share sheet opens, so the host would never report an end: give the input back.
            setInputEnabled(true);
            return;
        }
        PlatformManager::share(path.c_str(), text.c_str());
    });
}
