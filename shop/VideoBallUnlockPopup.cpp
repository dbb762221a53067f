/*
 * Builds the popup for one ball and shows that ball's video count, read from Shop whenever
 * refresh_video_progress() runs. animateOnEnter() creates the panel first, since the text, bar and
 * buttons are its children and are placed by fractions of its size. It then fills in the count,
 * sets the watch button by availability and starts the entrance. Later taps and refreshes work on
 * the pointers kept here, skipping a bar, label or watch button that is null.
 */
#include "shop/VideoBallUnlockPopup.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "app/AdManager.h"
#include "app/GameFonts.h"
#include "app/SoundDirector.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "rewards/BallMissionPopup.h"
#include "screens/PopupLayout.h"
#include "shop/Shop.h"
#include "widgets/ZQButton.h"

namespace {
constexpr const char* kPanelPicture = BallMissionPopup::kPanelPicture;
constexpr const char* kBallPicture = "shop/video_ball.png";
constexpr const char* kBarPicture = BallMissionPopup::kProgressPicture;
constexpr const char* kClosePicture = "missionballs/button_exit_gray.png";
constexpr const char* kSoundAppear = "ev_shop_popup_appear";
const engine::Color3B kGrey{124, 124, 124};
const engine::Color3B kPurple{199, 127, 247};
constexpr float kEaseRate = 2.2f;
constexpr float kPulseSeconds = 0.75f;
constexpr float kPulseScale = 0.965f;
}  // namespace

VideoBallUnlockPopup::~VideoBallUnlockPopup() = default;

int VideoBallUnlockPopup::progress_percent(int watched, int required) {
    // Covers a ball with no requirement and keeps the division below from dividing by zero.
    if (required <= 0) return 0;
    // The product is taken in 64 bits because watched * 100 can overflow an int. Division drops
    // the fraction, so 2 of 3 gives 66, and 5 of 3 gives 166, clamped to 100.
    return static_cast<int>(std::clamp<int64_t>(int64_t{watched} * 100 / required, 0, 100));
}

// Both size and y are fractions of the panel's height, so the panel must exist already. On a panel
// 800 high, size 0.065 gives a 52-unit font and y 0.62 puts the label at 496.
engine::Label* VideoBallUnlockPopup::addText(const char* text, float size, float y, const engine::Color3B& colour) {
    const engine::Size P = panel->getContentSize();
    engine::Label* label = engine::Label::createWithTTF(text, game_fonts::kRegular, size * P.height);
    label->setAlignment(engine::TextHAlignment::CENTER);
    label->setColor(colour);
    label->setPosition(0.5f * P.width, y * P.height);
    panel->addChild(label);
    return label;
}

void VideoBallUnlockPopup::animateOnEnter(SHOP_ITEM shown) {
    if (panel) return;  // built once
    ball = shown;
    setTouchBlock(true);
    popup_layout::background(this, popup_layout::kDarkenOpacity);

    engine::Sprite* box = getContainer();
    const engine::Size c = box->getContentSize();
    panel = engine::Sprite::create(kPanelPicture);
    popup_layout::scale_to_width(panel, 0.7f * c.width);
    panel->setPosition(0.5f * c.width, 0.5f * c.height);
    box->addChild(panel);
    // This is the panel's unscaled size, the space its children are placed in; the panel's own
    // scale then applies to them as well.
    const engine::Size P = panel->getContentSize();

    engine::Sprite* picture = engine::Sprite::create(kBallPicture);
    popup_layout::scale_to_width(picture, 0.35f * P.width);
    picture->setPosition(0.5f * P.width, 0.825f * P.height);
    panel->addChild(picture);
    // Taken after the picture is fitted, so the pulse works relative to that scale. With rest at
    // 0.5 the picture shrinks to 0.4825 and returns, 0.75 s each way.
    const float rest = picture->getScaleX();
    auto pulse = [](float to) { return engine::EaseInOut::create(engine::ScaleTo::create(kPulseSeconds, to), kEaseRate); };
    picture->runAction(engine::RepeatForever::create(engine::Sequence::create(pulse(kPulseScale * rest), pulse(rest))));

    addText("TO UNLOCK", 0.065f, 0.62f, kGrey);
    engine::Label* how = addText("Watch videos", 0.0675f, 0.54f, kPurple);
    how->setWidth(0.85f * P.width);
    how->setLineHeight(0.08f * P.height);
    progressLabel = addText("0/0", 0.0625f, 0.375f, kPurple);
    progressLabel->setWidth(0.7f * P.width);
    addProgressBar();
    // Needs the bar and label made above, and replaces the "0/0" text before the popup is seen.
    // The bar jumps straight to the stored count.
    refresh_video_progress(false);

    watchButton = popup_layout::add_button(panel, kWatchPicture, 0.525f * P.width, {0.5f * P.width, 0.15f * P.height});
    if (watchButton) watchButton->setVoidTouchDownCallback([this] { watchTapped(); });
    video_button_check();
    closeButton = popup_layout::add_button(panel, kClosePicture, 0.15f * P.width, {0.95f * P.width, 0.975f * P.height});

    SoundDirector::getInstance()->playSound(kSoundAppear);
    // The fitted scale has to be saved before the panel is set to 0, as it is the size the elastic
    // growth ends at.
    const float scale = panel->getScaleX();
    panel->setScale(0);
    panel->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(popup_layout::kGrowDuration, scale),
                                                    popup_layout::kGrowElasticPeriod));
}

void VideoBallUnlockPopup::addProgressBar() {
    const engine::Size P = panel->getContentSize();
    engine::Sprite* back = engine::Sprite::create(kBarPicture);
    back->setColor(kGrey);
    popup_layout::scale_to_width(back, 0.5f * P.width);
    back->setPosition(0.5f * P.width, 0.3f * P.height);
    panel->addChild(back);

    engine::Sprite* fill = engine::Sprite::create(kBarPicture);
    fill->setColor(kPurple);
    progressBar = engine::ProgressTimer::create(fill);
    // Without a timer the grey back bar stays alone, and refresh_video_progress() still updates
    // the label.
    if (!progressBar) return;
    progressBar->setType(engine::ProgressTimer::Type::BAR);
    // The midpoint on the left edge and a change rate along x alone make the bar fill from left to
    // right.
    progressBar->setMidpoint({0, 0.5f});
    progressBar->setBarChangeRate({1, 0});
    const engine::Size b = back->getContentSize();
    // The fill is a child of the back bar, so it is fitted to that sprite's unscaled width;
    // fitting it to the panel would apply the back bar's scale twice.
    popup_layout::scale_to_width(progressBar, b.width);
    progressBar->setPosition(0.5f * b.width, 0.5f * b.height);
    back->addChild(progressBar);
}

void VideoBallUnlockPopup::refresh_video_progress(bool animated) {
    const int required = Shop::getBallUnlockVideoRequirement(ball);
    const int watched = Shop::getBallUnlockVideoWatchedCount(ball);
    const float percent = static_cast<float>(progress_percent(watched, required));
    if (progressBar) {
        if (animated) {
            // Ends a glide still under way, or two actions would set the percentage at the same
            // time.
            progressBar->stopAllActions();
            progressBar->runAction(engine::EaseInOut::create(engine::ProgressTo::create(kProgressSeconds, percent), kEaseRate));
        } else {
            progressBar->setPercentage(percent);
        }
    }
    if (progressLabel) {
        // Two 32-bit ints take at most 11 characters each, so with the slash and the terminator 24
        // bytes are enough.
        char text[32];
        std::snprintf(text, sizeof text, "%i/%i", watched, required);
        progressLabel->setString(text);
    }
}

void VideoBallUnlockPopup::watchTapped() {
    if (watchCallback) watchCallback(ball);
    // Checked after the call-back, so that if the request used up the loaded video, the button
    // turns grey at once.
    video_button_check();
}

void VideoBallUnlockPopup::video_button_check() {
    if (!watchButton) return;
    const bool available = AdManager::getInstance()->is_available_VideoAd();
    watchButton->getContentSprite()->setTexture(available ? kWatchPicture : kWatchGreyPicture);
    watchButton->setActive(available);
}
