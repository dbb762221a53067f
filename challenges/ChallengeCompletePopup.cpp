/*
 * Builds the reward card in one pass of animateOnEnter and hands the reward out on the way. The
 * family picks the branch: a won ball, or a token payment followed by a search for a theme the new
 * balance covers. The button's word and handler are settled before its label is made, and the
 * entrance and the delayed token flight start last, once the parts they use exist. Handlers are
 * looked up when they fire, so the owner can assign them afterwards.
 */
#include "challenges/ChallengeCompletePopup.h"

#include <string>

#include "app/Game.h"
#include "challenges/ChallengeCard.h"
#include "challenges/Challenges.h"
#include "engine/core/Actions.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "gameplay/Ball.h"
#include "screens/PopupLayout.h"
#include "shop/Shop.h"
#include "shop/ShopManager.h"
#include "widgets/ZQButton.h"

namespace {
// 20 degrees every half second is 40 degrees a second, so a full turn takes 9 seconds.
constexpr float kBeamsTurnSeconds = 0.5f;
constexpr float kBeamsTurnDegrees = 20.0f;
constexpr float kBeamsFadeSeconds = 0.5f;
constexpr float kOfferWordSize = 0.225f;
const engine::Color3B kTokensColour{101, 47, 225};
// Challenge balls whose skeleton has no animation of its own: they stay idle.
bool staysIdle(SHOP_ITEM ball) { return ball == 3000 || ball == 3002 || ball == 3009 || ball == 3014; }
// A range test, so it depends on the order of the enum: a family placed between these two would be
// paid tokens too.
bool paysTokens(CHALLENGE_TYPE type) { return type >= CHALLENGE_TIME && type <= CHALLENGE_FORTUNE; }
}  // namespace

ChallengeCompletePopup* ChallengeCompletePopup::create() {
    return engine::createOrNull<ChallengeCompletePopup>([](ChallengeCompletePopup& p) { return p.init(); });
}

ChallengeCompletePopup::~ChallengeCompletePopup() = default;

void ChallengeCompletePopup::animateOnEnter() {
    if (card) return;
    using challenge_card::add_label;
    setTouchBlock(true);
    popup_layout::background(this, 0);
    engine::Sprite* c = getContainer();

    beams = challenge_card::add_picture(c, "Challenges/big_beams.png", 1.0f, {0.5f, 0.5f});
    beams->setOpacity(0);
    beams->runAction(engine::RepeatForever::create(engine::RotateBy::create(kBeamsTurnSeconds, kBeamsTurnDegrees)));
    card = challenge_card::add_picture(c, "Challenges/popup_2.png", 0.8f, {0.5f, 0.5f});

    const int index = Challenges::get_current_challenge_index(challengeType);
    titleLabel = add_label(card, "CHALLENGE " + std::to_string(index + 1) + " COMPLETED!", 0.07f, {0.5f, 0.9f},
                           challenge_card::kTitleGrey);
    challenge_card::fit_width(titleLabel, 0.9f);
    subtitleLabel = add_label(card, "CHALLENGE BALL UNLOCKED!", 0.05f, {0.5f, 0.8f},
                              Challenges::get_challenge_color(challengeType));

    closeButton = challenge_card::add_close_button(card, {0.965f, 0.985f}, 5, false);
    const bool newBall = challengeType == CHALLENGE_NEW_BALL;
    if (closeButton && !newBall) closeButton->setVisible(false);

    const engine::Size p = card->getContentSize();
    mainButton = popup_layout::add_button(card, Challenges::get_challenge_button(challengeType), 0.325f * p.width,
                                          {0.5f * p.width, 0.19f * p.height});
    runOnTap(&ChallengeCompletePopup::equipCallback);
    std::string word = "EQUIP";
    float wordSize = challenge_card::kWordSize;

    if (newBall) {
        showBall();
    } else if (paysTokens(challengeType)) {
        runOnTap(&ChallengeCompletePopup::okCallback);
        subtitleLabel->setString("THEME TOKENS RECEIVED!");
        word = "OK";
        // Payment comes before the search so that the balance already holds the reward: with 80
        // tokens, a reward of 30 and a theme at 100, the offer is made at 110.
        payTokens();
        offeredTheme = themeToOffer(Game::getTokens());
        if (offeredTheme != -1) {
            // Recorded when the offer is made, not when it is tapped, so a player who ignores it
            // is not offered this theme again.
            Challenges::set_challenge_theme_force_limitation(offeredTheme);
            word = "UNLOCK\nTHEME";
            wordSize = kOfferWordSize;
            runOnTap(&ChallengeCompletePopup::unlockThemeCallback);
        }
    }
    if (mainButton) mainLabel = challenge_card::add_button_word(mainButton, word, wordSize);

    challenge_card::grow_in(this, card, kCardDelay, newBall ? closeButton : nullptr, kCloseDelay);
    challenge_card::darken(getBg(), kCardDelay);
    beams->runAction(engine::Sequence::create(engine::DelayTime::create(kCardDelay),
                                              engine::FadeTo::create(kBeamsFadeSeconds, 255)));
    challenge_card::after(this, kTokensDelay, [this] {
        auto fly = tokenCallback;
        if (!fly || tokenReward <= 0) return;
        // Measured when the delay ends, so the start point follows the card as it stands at that
        // moment; 0.5 and 0.59 are also the reward picture's position.
        const engine::Size size = card->getContentSize();
        fly(tokenReward, card->convertToWorldSpace({0.5f * size.width, 0.59f * size.height}));
    });
}

// Takes a pointer to the member, not the function in it, so a tap uses whatever the owner has
// assigned by then. A later call replaces the earlier choice, which is how the theme offer takes
// over from OK.
void ChallengeCompletePopup::runOnTap(std::function<void()> ChallengeCompletePopup::*callback) {
    if (!mainButton) return;
    // A copy runs: the owner's handlers replace the scene.
    mainButton->setVoidTouchDownCallback([this, callback] {
        if (auto fn = this->*callback) fn();
    });
}

void ChallengeCompletePopup::showBall() {
    rewardBall = Challenges::get_challenges_ball_by_id(Challenges::get_current_challenge_index(CHALLENGE_NEW_BALL));
    ball = Ball::create();
    if (!ball) return;
    ball->refresh_ui(rewardBall);
    const engine::Size p = card->getContentSize();
    popup_layout::scale_to_width(ball, 0.285f * p.width);
    ball->setPosition(0.5f * p.width, 0.55f * p.height);
    card->addChild(ball, 10);
    if (!staysIdle(rewardBall))
        challenge_card::after(ball, kBallAnimationDelay, [b = ball] { b->animate_spine(BALL_SPINE_ANIMATION_ACTIVE); });
}

void ChallengeCompletePopup::payTokens() {
    rewardPicture = challenge_card::add_picture(card, Challenges::get_challenge_failed_popup_logo(challengeType),
                                                0.286f, {0.5f, 0.59f});
    tokenReward =
        Challenges::get_challenge_tokens_reward(Challenges::get_current_challenge_index(challengeType), challengeType);
    // Credited here, not when the flight starts, so closing the popup early costs the player
    // nothing.
    Game::addTokens(tokenReward);
    tokensLabel =
        challenge_card::add_label(card, "+" + std::to_string(tokenReward), 0.11f, {0.5f, 0.36f}, kTokensColour);
}

SHOP_ITEM ChallengeCompletePopup::themeToOffer(int tokens) {
    auto shop = ShopManager::getInstance();
    // The list's order decides, not the price: with 120 tokens and unoffered themes at 150, 100
    // and 80, the result is the one at 100. Asking for at least 1 token keeps a theme priced 0
    // from being offered on an empty balance.
    for (SHOP_ITEM theme : shop->get_items_locked(SHOP_ITEMS_CATEGORY_THEMES)) {
        if (shop->is_limmited_time_item(theme)) continue;
        if (tokens >= 1 && tokens >= Shop::getItemPrice(theme) && !Challenges::get_challenge_theme_force_shown(theme))
            return theme;
    }
    return -1;
}
