/*
 * Builds the buttons on the container and decides from the coins, the video state and a random
 * draw which of them show. show_video_button() has to run before animateOnEnter(), which reads
 * videoButton to place the new-ball button, fill the entrance list and start the pulse. A video
 * button added afterwards would get neither entrance nor pulse.
 */
#include "screens/GameOverLayer.h"

#include <vector>

#include "app/AdManager.h"
#include "app/Game.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "screens/CoinsAmmountSprite.h"
#include "screens/PopInEntrance.h"
#include "screens/PopupLayout.h"
#include "widgets/ZQButton.h"

namespace {
constexpr float kEntranceDuration = 0.45f;
constexpr float kEntrancePeriod = 1.5f;
constexpr float kEntranceStep = 0.05f;
constexpr float kPulseDelay = 0.5f;
constexpr float kPulseSeconds = 0.45f;
constexpr float kPulseScale = 1.05f;
constexpr float kPulseRate = 2.2f;
constexpr float kVideoWidth = 0.5f;
constexpr float kRowY = 0.2f;
constexpr float kVideoY = 0.36f;
}  // namespace

GameOverLayer::~GameOverLayer() = default;

void GameOverLayer::show_video_button() {
    if (videoButton || !AdManager::getInstance()->is_available_VideoAd()) return;
    engine::Sprite* c = getContainer();
    const float W = c->getContentSize().width, H = c->getContentSize().height;
    videoButton = popup_layout::add_button(c, "gameover/button_video_2_vithout_coins.png", kVideoWidth * W,
                                           {0.5f * W, kVideoY * H});
    if (!videoButton) return;

    // The reward counter sits on the button's content and is measured against it, so it scales
    // along with the pulse.
    engine::Sprite* content = videoButton->getContentSprite();
    const engine::Size size = content->getContentSize();
    CoinsAmmountSprite* stars = CoinsAmmountSprite::createWithHeight(0.6f * size.height);
    if (!stars) return;
    // The counter is itself a button; it is switched off here because it only displays the reward.
    stars->setActive(false);
    // Prefix and side are set before setCoins(), which lays the counter out from them: "+25" to
    // the left of the star.
    stars->prefix = "+";
    stars->setAnchorPoint({0.5f, 0.5f});
    stars->setPosition(0.675f * size.width, 0.55f * size.height);
    stars->setLabelOnRight(false);
    stars->setCoins(kVideoReward, false);
    stars->color_white();
    content->addChild(stars);
}

void GameOverLayer::animateOnEnter(GameOverInfo runInfo) {
    info = runInfo;
    engine::Sprite* c = getContainer();
    const float W = c->getContentSize().width, H = c->getContentSize().height;

    restartButton = popup_layout::add_button(c, "gameover/restart.png", 0.225f * W, {0.5f * W, kRowY * H});
    // The three social buttons share this place, which works because showOneSocialButton() leaves
    // at most one visible.
    const engine::Vec2 socialPlace{0.25f * W, kRowY * H};
    facebookButton = popup_layout::add_button(c, "gameover/button_fb.png", 0.15f * W, socialPlace);
    rateButton = popup_layout::add_button(c, "gameover/button_rate.png", 0.15f * W, socialPlace);
    instagramButton = popup_layout::add_button(c, "gameover/button_instagram.png", 0.15f * W, socialPlace);
    settingsButton = popup_layout::add_button(c, "gameover/settings.png", 0.15f * W, {0.75f * W, kRowY * H});
    newBallButton = popup_layout::add_button(c, "gameover/button_new_ball1.png", 0.6f * W, {0.5f * W, 0.5f * H});
    // Read once: with 99 coins the button stays hidden, with 100 it shows.
    const bool canBuyBall = Game::getCoins() >= kNewBallPrice;
    if (newBallButton) newBallButton->setVisible(canBuyBall);
    showOneSocialButton();

    std::vector<engine::Node*> entrance;
    if (newBallButton && canBuyBall) {
        // Without a video button the new-ball button takes its place, so no hole is left above the
        // row: in a container 1000 high it moves from 500 down to 360.
        if (!videoButton) newBallButton->setPosition(0.5f * W, kVideoY * H);
        entrance.push_back(newBallButton);
    }
    if (videoButton) entrance.push_back(videoButton);
    // The row follows from left to right: social, restart, settings. The hidden social buttons are
    // listed too.
    for (ZQButton* b : {facebookButton, rateButton, instagramButton, restartButton, settingsButton})
        if (b) entrance.push_back(b);
    pop_in::entrance(entrance, kEntranceDuration, kEntrancePeriod, kEntranceStep);

    // The pulse waits so that it does not fight the entrance over the button's scale.
    if (videoButton)
        runAction(engine::Sequence::create(engine::DelayTime::create(kPulseDelay),
                                           engine::CallFunc::create([this] { startVideoPulse(); })));
}

// One of the three, each a third of the time; the other two stay hidden but wired.
void GameOverLayer::showOneSocialButton() {
    ZQButton* social[] = {facebookButton, instagramButton, rateButton};
    for (ZQButton* b : social)
        if (b) b->setVisible(false);
    // The draw gives 1, 2 or 3, and subtracting one makes it an index from 0 to 2.
    ZQButton* shown = social[engine::random::randomInt(1, 3) - 1];
    if (shown) shown->setVisible(true);
}

void GameOverLayer::startVideoPulse() {
    engine::Sprite* c = getContainer();
    const float width = videoButton->getContentSize().width;
    if (width <= 0.0f) return;
    // ScaleTo sets absolute scales, so the resting scale is worked out again from the unscaled
    // width, whatever the scale is at this moment. A picture 400 wide in a container 1000 wide
    // gives 0.5 * 1000 / 400 = 1.25, and the pulse swings between 1.25 and 1.3125. The width check
    // above prevents a division by zero.
    const float base = kVideoWidth * c->getContentSize().width / width;
    videoButton->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseInOut::create(engine::ScaleTo::create(kPulseSeconds, kPulseScale * base), kPulseRate),
        engine::EaseInOut::create(engine::ScaleTo::create(kPulseSeconds, base), kPulseRate))));
}
