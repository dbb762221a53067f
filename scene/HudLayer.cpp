/*
 * Builds the heads-up nodes and keeps them current. init lays out the top row from the container's
 * width, and add_challenges_header is a separate step that reads challenge_type, so the type has
 * to be set before it. The scene then pushes events into the refresh, show and hide methods, which
 * test for nodes that may not have been built and return quietly without them. Animations run as
 * actions on the nodes, and short-lived sprites such as rings and bursts remove themselves at the
 * end of theirs.
 */
#include "scene/HudLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/Game.h"
#include "app/GameFonts.h"
#include "app/PlatformManager.h"
#include "app/Settings.h"
#include "challenges/ChallengeHeaderTimer.h"
#include "challenges/Challenges.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "gameplay/StarMultiplier.h"
#include "screens/CoinsAmmountSprite.h"
#include "screens/StarMultiplierHeader.h"
#include "shop/Shop.h"
#include "widgets/ZQButton.h"

namespace {

constexpr const char* kLifeOn = "Challenges/attempt_active.png";
constexpr const char* kLifeOff = "Challenges/attempt_inactive.png";
const engine::Color3B kBestScoreColor{251, 139, 37};

// Works from the unscaled content size, so a second call replaces the scale instead of compounding
// it: a node 200 wide asked for 50 gets 0.25. A node without width keeps its scale, which avoids a
// division by zero.
void scaleToWidth(engine::Node* node, float width) {
    const float w = node->getContentSize().width;
    if (w > 0) node->setScale(width / w);
}
void scaleToHeight(engine::Node* node, float height) {
    const float h = node->getContentSize().height;
    if (h > 0) node->setScale(height / h);
}
// Returns the factor instead of applying it, because the lives animations need the resting scale
// as a base to grow from or settle to. A node without height gets 1.
float scaleForHeight(const engine::Node* node, float height) {
    const float h = node->getContentSize().height;
    return h > 0 ? height / h : 1.0f;
}

engine::Label* whiteLabel(const std::string& text, float size, engine::TextHAlignment align) {
    engine::Label* label = engine::Label::createWithTTF(text, game_fonts::kBold, size);
    label->setColor(engine::Color3B::WHITE);
    label->setAlignment(align);
    return label;
}

ZQButton* topRowButton(const char* picture, float width) {
    ZQButton* button = ZQButton::createWithImage(picture);
    scaleToWidth(button, width);
    button->setTouchAreaScale(1.5f);
    return button;
}

// An untextured sprite of that rectangle.
engine::Sprite* plainSprite(float w, float h) {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setTextureRect({0, 0, w, h});
    return sprite;
}

// The pattern must consume exactly two ints. snprintf cuts off whatever exceeds the buffer, but
// the longest text used here, "%i/%i HOOPS" with two ints of eleven characters, takes 29
// characters and fits.
std::string formatted(const char* pattern, int a, int b) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

}  // namespace

HudLayer* HudLayer::create() {
    return engine::createOrNull<HudLayer>([](HudLayer& hud) { return hud.init(); });
}

bool HudLayer::init() {
    // The base class goes first, because the layer's size, the container and the header height are
    // read from it right after.
    if (!GameLayer::init()) return false;
    scheduleUpdate();
    const engine::Size screen = getContentSize();
    const float wc = getContainer()->getContentSize().width;
    const float topY = getHeaderUIDefaultPosY();

    leaderboardsButton = topRowButton("menu/button_leaderboards.png", 0.085f * wc);
    addChild(leaderboardsButton);
    // The bounding box has the scale applied, so this is the width on screen, and it serves as the
    // spacing unit of the row. With a container 1000 wide it is 85: the first button sits 170 and
    // the second 284.75 past the 5 % margin, which leaves 29.75 between two buttons of that width.
    const float leaderboardsWidth = leaderboardsButton->getBoundingBox().size.width;
    leaderboardsButton->setPosition(0.05f * screen.width + 2 * leaderboardsWidth, topY);

    darkModeButton = topRowButton("darkmode/icon1.png", 0.085f * wc);
    addChild(darkModeButton);
    darkModeButton->setPosition(0.05f * screen.width + 3.35f * leaderboardsWidth, topY);
    darkModeButton->releaseSound.clear();

    multiplierHeader = engine::createWith<StarMultiplierHeader>([](StarMultiplierHeader& h) { h.init(); });
    addChild(multiplierHeader, 0);
    // The badge's size follows the container: a width of 1000 gives a badge 150 wide and about
    // 60.7 tall.
    multiplierHeader->setTextureRect({0, 0, 0.15f * wc, 0.15f * wc * 0.4045f});
    multiplierHeader->setBaseScale(1.0f);
    multiplierHeader->prepare();
    multiplierHeader->setPosition(0.5f * screen.width, topY);

    // The button was created with the day icon whatever the setting says, so the stored night mode
    // is applied here before the layer is first seen.
    refrsh_dark_mode_button();
    return true;
}

// ---- night mode

void HudLayer::refrsh_dark_mode_button() {
    if (!darkModeButton) return;
    darkModeButton->getContentSprite()->setTexture(Settings::getStateOn(SETTINGS_NIGHT_MODE) ? "darkmode/icon2.png"
                                                                                             : "darkmode/icon1.png");
}

// Tints the two top buttons and leaves their pictures alone. A switch of night mode therefore
// needs refrsh_dark_mode_button as well, and init does not call this method, so the tint has to be
// asked for.
void HudLayer::refresh_ui() {
    const engine::Color3B color = Shop::get_ui_elements_color_by_state();
    for (ZQButton* button : {leaderboardsButton, darkModeButton})
        if (button) button->getContentSprite()->setColor(color);
}

// ---- counters

void HudLayer::refresh_counter(CoinsAmmountSprite* counter, float delay, int value, int (*storedTotal)()) {
    // The deferred call comes back with a delay of 0, which ends the recursion. The stored total
    // is looked up when the wait is over, so it includes coins added meanwhile, whereas an
    // explicit value and the counter pointer are fixed now. The counter must therefore outlive the
    // wait.
    if (delay > 0) {
        runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::CallFunc::create([this, counter, value, storedTotal] { refresh_counter(counter, 0, value, storedTotal); })));
        return;
    }
    if (!counter) return;
    // A value of 0 cannot be shown by passing it, since anything below 1 means the stored total.
    // The number is set before the width is read, because the counter's width depends on its
    // digits.
    counter->setCoins(value < 1 ? storedTotal() : value, false);
    const float w = getContentSize().width;
    // Keeps a margin of 5 % of the layer's width: on a layer 1000 wide a counter 120 wide is
    // centred at 890, so its right edge stays at 950 however long the number gets.
    counter->setPositionX(w - 0.05f * w - 0.5f * counter->getContentSize().width);
}

// The three public refreshers differ in the counter they hand over and in the Game getter that
// supplies its stored total.
void HudLayer::refresh_coins(float delay, int value) { refresh_counter(coinsSprite, delay, value, &Game::getCoins); }
void HudLayer::refresh_tokens(float delay, int value) { refresh_counter(tokensSprite, delay, value, &Game::getTokens); }
void HudLayer::refresh_extra_lives(float delay, int value) {
    refresh_counter(extraLivesSprite, delay, value, &Game::getExtraLives);
}

// ---- best score

void HudLayer::ensure_top_labels() {
    // Both labels are built together on first use, so testing one of them covers the pair. They
    // are children of the container, hence the positions in fractions of its size, and they start
    // at opacity 0 so that an animated show has something to fade from.
    if (bestScoreLabel) return;
    engine::Sprite* box = getContainer();
    const engine::Size c = box->getContentSize();
    bestScoreLabel = engine::Label::createWithTTF("0", game_fonts::kBold, 0.08f * c.height);
    bestScoreLabel->setPosition(0.5f * c.width, 0.8925f * c.height);
    bestTitleLabel = engine::Label::createWithTTF("BEST SCORE", game_fonts::kBold, 0.025f * c.height);
    bestTitleLabel->setPosition(0.5f * c.width, 0.95f * c.height);
    for (engine::Label* label : {bestScoreLabel, bestTitleLabel}) {
        label->setAlignment(engine::TextHAlignment::CENTER);
        label->setColor(kBestScoreColor);
        label->setOpacity(0);
        box->addChild(label);
    }
}

// The score is read again at each call, so call this after the run's result has been stored. Both
// branches end at full opacity, the animated one after 0.2 seconds.
void HudLayer::top_labels_show(bool animated) {
    ensure_top_labels();
    bestScoreLabel->setString(std::to_string(Game::getScore(0)));
    bestTitleLabel->setString("BEST SCORE");
    for (engine::Label* label : {bestScoreLabel, bestTitleLabel}) {
        if (animated)
            label->runAction(engine::FadeTo::create(0.2f, 255));
        else
            label->setOpacity(255);
    }
}

// Unlike the show method this one does not build the labels, so the null test matters when it is
// called before the first show.
void HudLayer::top_labels_hide() {
    for (engine::Label* label : {bestScoreLabel, bestTitleLabel})
        if (label) label->setOpacity(0);
}

// ---- start of play, star multiplier

void HudLayer::animate_onGameStart() {
    // The buttons are made inactive at once, while the pictures take a quarter of a second to
    // vanish. This layer has no counterpart that brings them back: animate_onGameEnd shows the
    // labels and nothing else.
    for (ZQButton* button : {leaderboardsButton, darkModeButton}) {
        if (!button) continue;
        button->setActive(false);
        button->getContentSprite()->runAction(engine::FadeTo::create(0.25f, 0));
    }
}

void HudLayer::didActivateStarsMultiplier() {
    if (!multiplierHeader) return;
    StarMultiplierHeader* badge = multiplierHeader;
    // The badge waits 0.3 seconds while the first ring is already spreading. It is then updated
    // before it is scaled to 0 and shown, so that it appears with the current multiplier.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::CallFunc::create([badge] {
                                           badge->update(0);
                                           badge->setScale(0);
                                           badge->action_show(true, 0);
                                       })));
    // Without a running window the level counts as 0. Colours are indexed from 0 and levels from
    // 1, so level 3 takes colour 2, and the clamp gives both level 1 and level 0 colour 0.
    const int level = StarMultiplier::is_window_running() ? StarMultiplier::get_star_multiplier_x_upgrade() : 0;
    const engine::Color3B ring = StarMultiplier::get_starmultiplier_color(std::max(0, level - 1));
    const float wc = getContainer()->getContentSize().width;
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* circle = engine::Sprite::create("circle_big.png");
        // One step below the badge, so the rings spread out from behind it.
        addChild(circle, badge->getLocalZOrder() - 1);
        const float w = circle->getContentSize().width;
        // Scales are derived from the picture's width so that a ring grows from 2 % to 45 % of the
        // container's width. With a container of 1000 and a picture of 200 the scale runs from 0.1
        // to 2.25.
        const float from = w > 0 ? 0.02f * wc / w : 0.0f;
        const float to = w > 0 ? 0.45f * wc / w : 0.0f;
        circle->setScale(from);
        circle->setPosition(badge->getPosition());
        circle->setColor(ring);
        // Later rings start later and last longer: they begin at 0, 0.165 and 0.33 seconds, run
        // for 0.8, 1.0 and 1.2, and so end at about 0.8, 1.17 and 1.53.
        const float d = 0.8f + 0.2f * i;
        circle->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.165f * i),
            engine::EaseOut::create(engine::Spawn::create(engine::ScaleTo::create(d, to), engine::FadeTo::create(d, 0)),
                                    0.65f),
            engine::RemoveSelf::create()));
    }
}

void HudLayer::stop_multiplier_badge() {
    if (!multiplierHeader) return;
    multiplierHeader->stop_refresh();
    multiplierHeader->setVisible(false);
}

// ---- challenge header

int HudLayer::current_requirement() const {
    // Looked up afresh at each call, so it follows the current challenge index. The same number
    // serves as the countdown's starting time and as the goal in the value read-out.
    return Challenges::get_challenge_requarement_by_id(Challenges::get_current_challenge_index(challenge_type),
                                                       challenge_type);
}

// Needs headerBar, since both nodes become its children and use its coordinates; h is the bar's
// height. The x positions set here are provisional, and the alignment at the end decides the final
// ones.
void HudLayer::add_value_readout(const char* icon, float iconHeight, bool leftAligned, float h) {
    const float w = getContentSize().width;
    valueIcon = engine::Sprite::create(icon);
    scaleToHeight(valueIcon, iconHeight);
    valueIcon->setPosition(0.5f * w - 0.4f * valueIcon->getBoundingBox().size.width, 0.5f * h);
    headerBar->addChild(valueIcon);
    valueLabel = whiteLabel("0/0", 0.5f * h, leftAligned ? engine::TextHAlignment::LEFT : engine::TextHAlignment::CENTER);
    valueLabel->setPosition(0.5f * w, 0.48f * h);
    headerBar->addChild(valueLabel);
    align_value_readout();
}

void HudLayer::align_value_readout() {
    // Has to run again after a change of text, because "9/10" and "10/10" differ in width. The gap
    // is 2 % of the layer's width.
    if (valueIcon && valueLabel) Game::align_x_side_by_side(valueIcon, valueLabel, 0.02f * getContentSize().width);
}

// Call it once per layer, after challenge_type is set: the type decides the colour, the number of
// lives and what stands in the middle of the bar. A second call would add another bar and append
// to lifeIcons.
void HudLayer::add_challenges_header() {
    const engine::Size screen = getContentSize();
    const float w = screen.width;
    const float h = 0.07f * getContainer()->getContentSize().height;

    headerBar = plainSprite(w, h);
    addChild(headerBar);
    // The bar's top edge meets the top of the screen: with a container and screen 1000 high, h is
    // 70 and the centre lies at 965.
    headerBar->setPosition(0.5f * w, screen.height - 0.5f * h);
    headerBar->setColor(Challenges::get_challenge_color(challenge_type));

    livesCount = Challenges::get_challenge_lives(challenge_type);
    switch (challenge_type) {
    case CHALLENGE_NEW_BALL:
    case CHALLENGE_NO_AIM:
        // A single life gets no row. livesRow then stays null, which turns both lives refreshers
        // into no-ops.
        if (livesCount >= 2) {
            livesRow = engine::Sprite::create();
            // The row is as wide as the distance between the first and last icon centres, so the
            // icons are centred on the bar as a group. With h = 70 and three lives it is 98 wide
            // and the icons sit at 0, 49 and 98.
            livesRow->setContentSize({0.7f * h * (livesCount - 1), 0.5f * h});
            livesRow->setPosition(0.5f * w, 0.5f * h);
            headerBar->addChild(livesRow);
            const float rowHeight = livesRow->getContentSize().height;
            for (int i = 0; i < livesCount; ++i) {
                engine::Sprite* icon = engine::Sprite::create(kLifeOn);
                scaleToHeight(icon, rowHeight);
                icon->setPosition(0.7f * h * i, 0.5f * rowHeight);
                livesRow->addChild(icon);
                lifeIcons.push_back(icon);
            }
        }
        break;
    case CHALLENGE_TIME:
        timer = ChallengeHeaderTimer::create({0.3f * getContainer()->getContentSize().width, 0.45f * h});
        if (timer) {
            timer->setPosition(0.5f * w, 0.5f * h);
            headerBar->addChild(timer);
            // The goal of a time challenge is the time to play with, so the requirement goes
            // straight into the timer.
            timer->setTime(current_requirement());
        }
        break;
    case CHALLENGE_SCORE:
        add_value_readout("Challenges/Selection/score_icon.png", 0.4f * h, true, h);
        break;
    case CHALLENGE_BOUNCE:
        add_value_readout("Challenges/Selection/bounce_icon.png", 0.6f * h, false, h);
        break;
    case CHALLENGE_FORTUNE:
        add_value_readout("Challenges/Selection/icon_token.png", 0.4f * h, true, h);
        break;
    default:
        break;
    }

    progressLabel = whiteLabel("0/10 HOOPS", 0.3f * h, engine::TextHAlignment::RIGHT);
    // Anchored at the right edge, so a longer text grows to the left and keeps its margin.
    progressLabel->setAnchorPoint({1, 0.5f});
    progressLabel->setPosition(0.965f * w, 0.5f * h);
    headerBar->addChild(progressLabel);

    pauseButton = ZQButton::createWithImage("pause/button_pause.png");
    scaleToWidth(pauseButton, 0.5f * h);
    pauseButton->setPosition(0.06f * w, 0.5f * h);
    pauseButton->setTouchAreaScale(4.5f);
    headerBar->addChild(pauseButton);

    // The index counts from 0 and the title from 1.
    titleLabel_ = whiteLabel("CHALLENGE " + std::to_string(Challenges::get_current_challenge_index(challenge_type) + 1),
                             0.25f * h, engine::TextHAlignment::LEFT);
    titleLabel_->setAnchorPoint({0, 0.5f});
    // Depends on the pause button being scaled and placed already. The title starts three quarters
    // of a button width from the button's centre, which leaves a gap of a quarter: with w = 1000
    // and h = 70 the button ends at 77.5 and the text begins at 86.25.
    titleLabel_->setPosition(pauseButton->getPositionX() + 0.75f * pauseButton->getBoundingBox().size.width, 0.5f * h);
    headerBar->addChild(titleLabel_);

    if (PlatformManager::isIphoneX()) {
        // The bar is lowered by 0.65 of its height here, and this strip in the same colour fills
        // the space above it. It reaches from the bar's bottom edge to five bar heights up, and z
        // -1 keeps it behind the bar's labels and buttons.
        engine::Sprite* extension = plainSprite(w, 5 * h);
        extension->setColor(headerBar->getColor());
        extension->setPosition(0.5f * w, 2.5f * h);
        headerBar->addChild(extension, -1);
        headerBar->setPositionY(headerBar->getPositionY() - 0.65f * h);
    }
}

// Takes the number of lives left after a loss. With three icons and one life left, icon 0 stays
// lit, icons 1 and 2 go dark, and the burst plays at icon 1, the first dark one.
void HudLayer::refreshChallengeLives(int lives) {
    if (!livesRow) return;
    const float rowHeight = livesRow->getContentSize().height;
    engine::Vec2 burstAt;
    bool found = false;
    for (size_t i = 0; i < lifeIcons.size(); ++i) {
        const bool on = static_cast<int>(i) < lives;
        lifeIcons[i]->setTexture(on ? kLifeOn : kLifeOff);
        if (!on && !found) {
            burstAt = lifeIcons[i]->getPosition();
            found = true;
        }
    }
    // The burst is a sprite of its own, so the icon in the row keeps its size and place. In 0.6
    // seconds it doubles its size, turns by 150 degrees and fades, then removes itself.
    engine::Sprite* burst = engine::Sprite::create(kLifeOn);
    const float base = scaleForHeight(burst, rowHeight);
    burst->setScale(base);
    burst->setPosition(burstAt);
    livesRow->addChild(burst);
    burst->runAction(engine::Sequence::create(
        engine::EaseInOut::create(engine::Spawn::create(engine::ScaleTo::create(0.6f, 2 * base),
                                                        engine::FadeTo::create(0.6f, 0),
                                                        engine::RotateBy::create(0.6f, 150)),
                                  2.2f),
        engine::RemoveSelf::create()));
}

void HudLayer::refreshChallengeLivesAfterContinue() {
    if (!livesRow) return;
    const float rowHeight = livesRow->getContentSize().height;
    for (engine::Sprite* icon : lifeIcons) {
        icon->setTexture(kLifeOn);
        // The resting scale is computed from the picture and the row, not taken from the icon's
        // present scale, so a call during a running pop does not make the icons drift in size.
        const float base = scaleForHeight(icon, rowHeight);
        icon->setScale(1.15f * base);
        icon->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(0.4f, base), 0.6f));
    }
}

void HudLayer::refreshChallengeProgress(int done, int total) {
    // The label exists once the challenge header has been built; before that, or in a normal run,
    // the call has no effect.
    if (progressLabel) progressLabel->setString(formatted("%i/%i HOOPS", done, total));
}

void HudLayer::refreshChallengeHeader(int value) {
    // Score, bounce and fortune challenges have this label, the other kinds do not. A value of 7
    // with a requirement of 20 reads "7/20".
    if (!valueLabel) return;
    valueLabel->setString(formatted("%i/%i", value, current_requirement()));
    align_value_readout();
}

// Reaches just the countdown, so it matters in time challenges alone. Actions already running on
// the layer are not paused here.
void HudLayer::pause_hud() {
    if (timer) timer->pauseTimer();
}

void HudLayer::resume_hud() {
    if (timer) timer->resumeTimer();
}
