/*
 * Builds one game scene from its factories to a playable state and keeps its colours in step with
 * the theme and night mode. The factories create the layer, tag it, register it for the services
 * and put it into an engine scene before game_prepare builds the backdrop, HUD, world, buttons,
 * counters and menu, in that order, because later parts write to earlier ones. Preparation then
 * splits into a challenge run, the process's first scene with its intro, or a normal return to the
 * menu. One-shot flags kept in Game carry news from the previous scene and are cleared once read.
 */
#include "scene/GameScene.h"

#include <string>

#include "app/AdManager.h"
#include "app/Game.h"
#include "app/GameFonts.h"
#include "app/PlatformManager.h"
#include "app/Settings.h"
#include "app/SoundDirector.h"
#include "app/StartupLists.h"
#include "challenges/Challenges.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/anim/SkeletonAnimation.h"
#include "gameplay/Gameplayb2d.h"
#include "gameplay/StarMultiplier.h"
#include "rewards/BallMissionReports.h"
#include "rewards/FortuneWheelLayer.h"
#include "rewards/Gift.h"
#include "screens/GiftButton.h"
#include "screens/StarMultiplierButton.h"
#include "zq/ZQWorldTime.h"
#include "scene/HudLayer.h"
#include "scene/WeatherLayer.h"
#include "screens/CoinsAmmountSprite.h"
#include "screens/MenuLayer.h"
#include "screens/PauseLayer.h"
#include "screens/SettingsLayer.h"
#include "shop/Shop.h"
#include "shop/ShopLayer.h"
#include "shop/ShopManager.h"
#include "widgets/TouchListener.h"
#include "widgets/ZQButton.h"

namespace {

const engine::Color3B kDesignGrey{232, 232, 232};

// Scales uniformly from the unscaled content width, so a second call replaces the first scale
// instead of multiplying it. A node without a width keeps its scale, which avoids a division by
// zero.
void scaleToWidth(engine::Node* node, float width) {
    const float w = node->getContentSize().width;
    if (w > 0) node->setScale(width / w);
}

engine::Sprite* plainSprite(float w, float h, const engine::Color3B& color) {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setTextureRect({0, 0, w, h});
    sprite->setColor(color);
    return sprite;
}

// The order matters: the tag lets running() find the layer, and the layer is already a child of
// the scene when game_prepare builds its content.
engine::Scene* sceneWith(GameScene* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (!layer) return scene;  // an empty scene rather than none: the caller always replaces
    layer->setTag(GAME_SCENE_TAG);
    layer->register_services();
    scene->addChild(layer);
    layer->game_prepare();
    return scene;
}

}  // namespace

// ---- factories

GameScene* GameScene::create(bool challenge, CHALLENGE_TYPE type) {
    // The run's kind is stored before init and game_prepare, which branches on it. A failed
    // allocation or init gives null, which sceneWith turns into an empty scene.
    auto* layer = new (std::nothrow) GameScene();
    if (!layer) return nullptr;
    layer->challengeRun = challenge;
    layer->challengeType = type;
    // Reset for every new scene, normal or challenge, so the flag cannot carry over from the run
    // before.
    Game::getInstance()->setFree_gift_continue_watched(false);
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

engine::Scene* GameScene::createScene() {
    // -1 stands for no challenge type, as in the field's default.
    return sceneWith(create(false, static_cast<CHALLENGE_TYPE>(-1)));
}

engine::Scene* GameScene::createChallengeScene(bool startNow, CHALLENGE_TYPE type) {
    // Lives until the function returns, so it spans both the layer's creation and its preparation
    // in sceneWith.
    engine::TextureCache::DecodeBatch pictures;  // the first frame's pictures decode side by side
    GameScene* layer = create(true, type);
    if (layer) layer->startNow = startNow;
    return sceneWith(layer);
}

// Gives null when no scene runs, when the running scene has no child with the tag, or when that
// child is of another type.
GameScene* GameScene::running() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    return scene ? dynamic_cast<GameScene*>(scene->getChildByTag(GAME_SCENE_TAG)) : nullptr;
}

void GameScene::connect_world(Gameplayb2d* world) {
    world->events = &BallMissionReports::world_events();
    world->make_backdrop = &WeatherLayer::create;
}

// Builds nothing visible; that is left to game_prepare, which runs once the layer is in its scene.
bool GameScene::init() {
    if (!GameLayer::init()) return false;
    trackedTouch = -1;
    FortuneWheelLayer::decodeDiscsAtDrawnWidth();
    ShopLayer::decodePicturesAtDrawnWidth();
    ChallengeSelectLayer::decodePicturesAtDrawnWidth();
    scheduleUpdate();
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) { onKeyReleased(key); };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

// ---- run preparation

void GameScene::game_prepare() {
    BallMissionReports::game_prepared();
    // Counted at preparation, so a restart in a new scene is another try: a stored 4 becomes 5
    // before anything is played.
    if (challengeRun) Challenges::set_challenge_try_count(Challenges::get_challenge_try_count(challengeType) + 1, challengeType);

    const engine::Size screen = getContentSize();
    engine::Sprite* box = getContainer();
    const engine::Size c = box->getContentSize();
    // Turns the otherwise invisible design area into an opaque grey sheet of the same size.
    box->setTextureRect({0, 0, c.width, c.height});
    box->setColor(kDesignGrey);
    box->setOpacity(255);
    // Extends the grey beyond the container's top and bottom by 0.3 of its height. With a height
    // of 1000 the strips are centred at 1150 and -150 and cover 1000 to 1300 and -300 to 0, so
    // they meet the container without a gap.
    for (float y : {c.height + 0.15f * c.height, -0.15f * c.height}) {
        engine::Sprite* strip = plainSprite(c.width, 0.3f * c.height, kDesignGrey);
        strip->setPosition(0.5f * c.width, y);
        box->addChild(strip);
    }
    refresh_dark_mode_bg_img();

    // Made before the counters, since prepare_counters hands each of them to the HUD and refreshes
    // it through the HUD.
    hud = HudLayer::create();
    hud->challenge_type = challengeType;
    addChild(hud, Z_HUD);

    world = Gameplayb2d::create();
    // The delegate, event listener, backdrop maker and challenge fields are set before the world
    // joins the layer and before its own game_prepare call.
    world->delegate = this;
    connect_world(world);
    world->is_challenge = challengeRun;
    world->challenge_type = challengeType;
    addChild(world, Z_WORLD);

    // The bars fill what the centred container leaves at the sides: a screen 1200 wide with a
    // container 900 wide gets two bars of 150. When the container is as wide as the screen, the
    // bars have no width.
    const float barWidth = (screen.width - c.width) / 2;
    leftBar = plainSprite(barWidth, screen.height, {196, 196, 196});
    leftBar->setPosition(barWidth / 2, screen.height / 2);
    addChild(leftBar, Z_SIDE_BARS);
    rightBar = plainSprite(barWidth, screen.height, {196, 196, 196});
    rightBar->setPosition(screen.width - barWidth / 2, screen.height / 2);
    addChild(rightBar, Z_SIDE_BARS);

    const float headerY = getHeaderUIDefaultPosY();
    prepare_buttons(headerY);
    scoreLabel = engine::Label::createWithTTF("0", game_fonts::kBold, 0.15f * c.height);
    scoreLabel->setAlignment(engine::TextHAlignment::CENTER);
    scoreLabel->setPosition(screen.width / 2, screen.height / 2 + 0.25f * c.height);
    scoreLabel->setColor({198, 198, 198});
    // Starts fully transparent, though it is already in place.
    scoreLabel->setOpacity(0);
    addChild(scoreLabel, Z_SCORE_LABEL);
    prepare_counters(headerY);

    menu = engine::createAutoreleased<MenuLayer>();
    if (menu) {
        addChild(menu, Z_MENU);
        menu->animateOnEnter();
        menu->setPlayCallback([this] { didSelect_menu_play(); });
    }
    add_touch_listener();
    if (PlatformManager::isVantorraSquareShows()) PlatformManager::hideVantorraSquare();  // left by the last game over
    tutorialCompleted = Game::is_tutorial_completed();
    wire_menu();
    keep_quit_dialog_pictures_ready();

    if (challengeRun) {
        // The flag lives in Game, not in the scene, so scenes built later take the last branch. A
        // challenge run is tested first and leaves the flag alone.
        prepare_challenge_run();
    } else if (!Game::getInstance()->getDidShowLoading()) {
        // The process's first scene plays the intro, with no input until the baskets spring up.
        world->game_prepare(false);
        Game::getInstance()->setDidShowLoading(true);
        set_input_enabled(false);
        animate_game_loading(0);
    } else {
        world->game_prepare(false);
        world->ball_drop_to_basket();
        game_check_ball_mission_complete();
        const int tryBall = Game::getInstance()->getTryBallAfterGameOver();
        // Cleared as soon as it is read, so the try ball applies to this one scene; 0 means that
        // there is none.
        Game::getInstance()->setTryBallAfterGameOver(0);
        if (tryBall != 0) world->game_refresh_balls_ui(static_cast<SHOP_ITEM>(tryBall));
        const bool offerMultiplier = check_and_show_star_multiplier_button();
        const bool justCollectedGift = Game::getInstance()->getJustCollectedFreeGift();
        // Also one-shot: the next scene must not take the gift for newly collected.
        Game::getInstance()->setJustCollectedFreeGift(false);
        StarMultiplierButton* multiplier = menu ? menu->getStarMultiplierButton() : nullptr;
        GiftButton* gift = menu ? menu->getGiftButton() : nullptr;
        if (multiplier && gift) {
            multiplier->setVisible(offerMultiplier);
            // The gift gives way to the multiplier unless it was just collected. Without an offer
            // only the gift shows; with an offer and no fresh gift only the multiplier shows; with
            // both, both are visible and the switch below starts with the multiplier at scale 0.
            gift->setVisible(!offerMultiplier || justCollectedGift);
            if (offerMultiplier && justCollectedGift) {
                multiplier->setScale(0);
                menu->switchGiftWithStarMultiplier(3.0f);
            }
        }
    }
    game_refresh_dark_mode();
    world->game_refresh_theme_ui();
}

void GameScene::prepare_buttons(float headerY) {
    const float wc = getContainer()->getContentSize().width;
    const float w = getContentSize().width;
    pauseButton = ZQButton::createWithImage("pause/button_pause.png");
    // The larger scale serves only to place the button. With a container 1000 wide its centre is
    // set as for a width of 75, which is the settings button's spot, and the later call shrinks it
    // to 65 around that centre. Dropping the first call would shift it to the left.
    scaleToWidth(pauseButton, 0.075f * wc);
    pauseButton->setPosition(0.05f * w + 0.5f * pauseButton->getBoundingBox().size.width, headerY);
    pauseButton->setTouchAreaScale(4.5f);
    scaleToWidth(pauseButton, 0.065f * wc);
    addChild(pauseButton, Z_PAUSE_BUTTON);
    pauseButton->getContentSprite()->setColor({170, 170, 170});
    pauseButton->setVisible(false);
    pauseButton->setVoidTouchDownCallback([this] { didSelect_gameplay_pause(); });

    settingsButton = ZQButton::createWithImage("menu/button_settings.png");
    scaleToWidth(settingsButton, 0.075f * wc);
    addChild(settingsButton, Z_SETTINGS_BUTTON);
    // The position uses the scaled bounding box, so the scaling has to come first.
    settingsButton->setPosition(0.05f * w + 0.5f * settingsButton->getBoundingBox().size.width, headerY);
    settingsButton->setTouchAreaScale(2.5f);
}

void GameScene::prepare_counters(float headerY) {
    const engine::Size screen = getContentSize();
    // Builds a counter whose right edge lies 5% of the screen width from the right border. A null
    // icon keeps the counter's own coin picture.
    auto counter = [&](const char* icon, float y) {
        CoinsAmmountSprite* c = CoinsAmmountSprite::createWithHeight(0.04f * screen.height);
        addChild(c, Z_COUNTERS);
        if (icon) c->getCoinSprite()->setTexture(icon);
        c->setAnchorPoint({0.5f, 0.5f});
        c->setPosition(screen.width - 0.05f * screen.width - 0.5f * c->getContentSize().width, y);
        c->setTouchAreaScale(1.25f);
        c->setLabelOnRight(false);
        return c;
    };
    coinsSprite = counter(nullptr, headerY);
    hud->coinsSprite = coinsSprite;
    hud->refresh_coins(0, 0);
    hud->setVisible(true);

    // Hangs below the coin counter by that counter's height plus 10, so the coin counter must
    // exist first.
    extraLivesSprite = counter("extra_lives.png", headerY - coinsSprite->getContentSize().height - 10);
    extraLivesSprite->color_dark();
    hud->extraLivesSprite = extraLivesSprite;
    hud->refresh_extra_lives(0, 0);
    extraLivesSprite->setActive(false);

    // Takes the same place as the coin counter and therefore starts hidden; showing both would
    // draw one over the other.
    tokensSprite = counter("token.png", headerY);
    hud->tokensSprite = tokensSprite;
    tokensSprite->gap = 0.15f * tokensSprite->getBoundingBox().size.height;
    hud->refresh_tokens(0, 0);
    tokensSprite->setVisible(false);
}

void GameScene::prepare_challenge_run() {
    keep_pictures_ready(challengeRunPictures(), true, challengeRunPicturesKept, false);
    if (ZQButton* b = hud->getLeaderboardsButton()) {
        b->setActive(false);
        b->setVisible(false);
    }
    hud->stop_multiplier_badge();
    settingsButton->setVisible(false);
    settingsButton->setActive(false);
    if (menu) menu->setVisible(false);
    // Starts the run through the menu's own play handler, without a tap. The steps after it adjust
    // the result for a challenge, such as hiding the ordinary pause button and the coin counter,
    // so they have to follow it.
    didSelect_menu_play();
    hud->add_challenges_header();
    // Pausing goes through the HUD's challenge button here, as the ordinary one is switched off
    // below.
    if (ZQButton* b = hud->getChallengePauseButton()) b->setVoidTouchDownCallback([this] { didSelect_challenge_pause(); });
    pauseButton->setVisible(false);
    pauseButton->setActive(false);
    coinsSprite->setActive(false);
    coinsSprite->setVisible(false);
    extraLivesSprite->setVisible(false);
    prepare_challenge_start();
    challenge_refresh_progress();
    challenge_value_did_changed(0);
    if (world->tutorial_finger) world->tutorial_finger->setVisible(false);
}

// A second listener on the same handlers as the base layer's; whichever claims a touch swallows it.
void GameScene::add_touch_listener() { addSwallowingTouchListener(this); }

// ---- night mode and sounds

void GameScene::game_refresh_dark_mode() {
    // Each part is checked before use, because popups and side parts may be absent when the
    // colours change.
    if (world) world->game_refresh_theme_ui();
    if (hud) {
        hud->refrsh_dark_mode_button();
        hud->refresh_ui();
    }
    refresh_dark_mode_bg_img();
    if (coinsSprite && !shopLayer) coinsSprite->refresh_ui();  // the shop keeps its own white counter
    game_refresh_score_label();
    const engine::Color3B ui = Shop::get_ui_elements_color_by_state();
    if (settingsButton) settingsButton->getContentSprite()->setColor(ui);
    if (pauseButton) pauseButton->getContentSprite()->setColor(ui);
    if (world && world->tutorial_finger) world->tutorial_finger->setColor(ui);
    if (settingsLayer) settingsLayer->refresh_dark_mode_bg_colorsprite();
    if (pausePopup) pausePopup->refresh_dark_mode_bg_colorsprite();
    for (engine::Sprite* bar : {leftBar, rightBar})
        if (bar) bar->setColor(Shop::get_ui_back_bg_color());
    if (world && world->weather_layer) world->weather_layer->refresh_ui();
}

// Each row holds the night colour before the day colour. Theme 7002 gives 198, 198, 198 by night
// and 167, 141, 229 by day; a theme without a row gets the same light grey for both.
engine::Color3B GameScene::score_label_color(int theme, bool night) {
    struct Row {
        int theme;
        engine::Color3B night, day;
    };
    static const Row rows[] = {
        {7001, {121, 121, 121}, {197, 197, 197}}, {7002, {198, 198, 198}, {167, 141, 229}},
        {7003, {198, 198, 198}, {167, 141, 229}}, {7004, {73, 63, 165}, {30, 151, 251}},
        {7005, {122, 62, 61}, {178, 95, 64}},     {7006, {48, 119, 176}, {252, 153, 107}},
        {7007, {61, 137, 122}, {95, 206, 85}},    {7008, {227, 115, 73}, {243, 175, 91}},
        {7009, {183, 153, 248}, {226, 154, 179}}, {7010, {189, 84, 174}, {238, 128, 72}},
    };
    for (const Row& r : rows)
        if (r.theme == theme) return night ? r.night : r.day;
    return {198, 198, 198};
}

bool GameScene::check_and_show_star_multiplier_button() {
    const int index = Gift::get_gift_index();
    const int cooldown = Gift::get_gift_cooldown(index);
    // At gift index 0 the menu keeps the free gift, whatever the timer says.
    if (index == 0) return false;
    if (ZQWorldTime::passed_timer_validation(Gift::kTimerKey, cooldown, false)) {
        const timer_state state = ZQWorldTime::get_timer_state(Gift::kTimerKey, cooldown);
        if (state == TIMER_STATE_READY) return false;
        // A gift due in under 30 seconds counts as good as ready: 29 seconds left keeps the gift,
        // 30 goes on to the multiplier checks.
        if (state == TIMER_STATE_RUNNING && ZQWorldTime::get_time_left_int(Gift::kTimerKey, cooldown) < 30) return false;
    }
    // Below an upgrade of 3 the multiplier is offered even while its window runs; from 3 on, only
    // once no seconds are left.
    if (StarMultiplier::get_star_multiplier_x_upgrade() < 3) return true;
    return StarMultiplier::get_window_seconds_left() <= 0;
}

// Category 3 holds the theme, while category 0, used for the hit sounds below, holds the ball.
int GameScene::selected_theme() {
    return ShopManager::getInstance()->get_item_selected(static_cast<SHOP_ITEMS_CATEGORY>(3));
}

void GameScene::game_refresh_score_label() {
    if (scoreLabel) scoreLabel->setColor(score_label_color(selected_theme(), Settings::getStateOn(SETTINGS_NIGHT_MODE)));
}

// Loads the ten numbered sounds of the selected theme's folder, with the suffixes 1 to 10.
void GameScene::preload_sound_after_theme_changed() {
    const std::string folder = SoundDirector::themeSoundFolder(selected_theme());
    for (int i = 1; i <= 10; ++i)
        SoundDirector::getInstance()->preloadSoundByPath(folder + "ev_score_perfect_" + std::to_string(i));
}

void GameScene::preload_sound_after_ball_changed() {
    int ball = ShopManager::getInstance()->get_item_selected(static_cast<SHOP_ITEMS_CATEGORY>(0));
    // Ball 5010 borrows the hit sounds of ball 2000.
    if (ball == 5010) ball = 2000;
    auto sound = SoundDirector::getInstance();
    sound->preloadSoundByPath(SoundDirector::get_ball_hit_sound(ball, static_cast<gSound_ball_hit_type>(0)));
    sound->preloadSoundByPath(SoundDirector::get_ball_hit_sound(ball, static_cast<gSound_ball_hit_type>(1)));
}

// Leads to a normal game even from a challenge run. The new scene is fully prepared before the
// fade begins, so the services already report to it while this one is still on screen.
void GameScene::restart_with_fade() {
    engine::Director::getInstance().replaceSceneWithFade(createScene(), kFadeDuration, Game::getReplaceSceneColor());
}
