/*
 * Shows the new-ball family as one wide button in one of three looks: open, cooldown or finished.
 * prepare() reads the stored percent and the world-clock timer and picks the look, which fetches
 * its parts from getters that build them on first use. During the cooldown a scheduled tick
 * rewrites the time left and, once the timer no longer runs, has refresh_button() drop the parts
 * and choose again. Several sizes are measured from parts already in place, so the order of calls
 * inside a look matters.
 */
#include "challenges/NewBallChallengeButton.h"

#include <algorithm>
#include <cmath>

#include "app/AdManager.h"
#include "app/GameFonts.h"
#include "app/SpaceDirector.h"
#include "challenges/ChallengeProgressBar.h"
#include "challenges/Challenges.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "screens/ImageButtonFactory.h"
#include "screens/PopupLayout.h"
#include "zq/ZQWorldTime.h"

namespace {

constexpr const char* kProgressPicture = "Challenges/Selection/big_progress.png";
constexpr const char* kPlayPicture = "Challenges/Selection/big_play.png";
constexpr const char* kTimerPicture = "Challenges/Selection/time_icon.png";
constexpr const char* kSpineFolder = "spine/challenges_select_button/";
constexpr const char* kSpineName = "challenges_buton";
constexpr const char* kTimerKey = "new_ball_challenge_timer";
constexpr float kTimerIconHeight = 0.28f;  // of H
constexpr float kIconWidth = 0.98f;        // of W: the open and cooldown looks over the frame
// The cooldown title, 0.62 H tall, is too wide to share a row with the clock between the
// progress ring and the video disc: the title takes the upper band, the clock row the lower.
constexpr float kCooldownTitleHeight = 0.62f;  // of H
constexpr float kCooldownTitleTop = 0.965f;    // of H
constexpr float kTimeRowY = 0.18f;             // of H
// kVideoX and kVideoSize place the video button and also bound the room for the title and the
// clock row, so a change here moves all three.
constexpr float kVideoX = 0.88f;           // of W
constexpr float kVideoSize = 0.7f;         // of H
constexpr float kFrameRight = 0.97f;       // of W: inside the frame's border
constexpr float kMargin = 0.02f;           // of W
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kGrey{124, 124, 124};

engine::Label* whiteLabel(const std::string& text, float size, engine::TextHAlignment align) {
    engine::Label* label = engine::Label::createWithTTF(text, game_fonts::kBold, size);
    label->setAlignment(align);
    label->setColor(kWhite);
    return label;
}

// Uniform scale that gives the node's drawn box that width (height); an empty box is left alone.
void fit_box_width(engine::Node* node, float width) {
    // Multiplies the present scale, so it works on a node that is already scaled: at scale 0.5 and
    // 100 wide, a target of 150 gives 0.75.
    const float w = node->getBoundingBox().size.width;
    if (w > 0) node->setScale(node->getScale() * width / w);
}

// Shrinks the node (never grows it) so that its drawn width stays within `room`.
void keep_within(engine::Node* node, float room) {
    const float w = node->getBoundingBox().size.width;
    if (w > room && w > 0) node->setScale(node->getScale() * room / w);
}

// The part leaves the button (its actions stopped) and is forgotten.
template <class Part>
void forget(Part*& part) {
    if (part) part->removeFromParentAndCleanup(true);
    part = nullptr;
}

}  // namespace

void NewBallChallengeButton::decodePicturesAtDrawnWidth(float buttonPixelsWide) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    // Rounded up so that a picture is not decoded narrower than it is drawn: a button 810.5 pixels
    // wide asks for 811, and its icons, at 0.98 of that, for 795.
    const int button = static_cast<int>(std::ceil(buttonPixelsWide));
    const int icon = static_cast<int>(std::ceil(kIconWidth * buttonPixelsWide));
    cache.decodeAtDrawnWidth(kFramePicture, button);
    cache.decodeAtDrawnWidth(kFinishedIcon, button);
    cache.decodeAtDrawnWidth(kActiveIcon, icon);
    cache.decodeAtDrawnWidth(kInactiveIcon, icon);
}

NewBallChallengeButton* NewBallChallengeButton::createButton() {
    return createImageButton<NewBallChallengeButton>(kFramePicture, [](NewBallChallengeButton& b) { b.prepare(); });
}

NewBallChallengeButton::~NewBallChallengeButton() = default;

int NewBallChallengeButton::cooldownLength() { return Challenges::get_challenges_timer_duration(); }

engine::Sprite* NewBallChallengeButton::addPart(engine::Sprite* part, float width, float x, float y) {
    popup_layout::scale_to_width(part, width);
    part->setPosition(x, y);
    getContentSprite()->addChild(part);
    return part;
}

// ---- the parts

engine::Sprite* NewBallChallengeButton::getIcon() {
    // Made with the open picture; the other two looks change the texture and then size and centre
    // the icon again.
    if (!icon) {
        const engine::Size s = getContentSprite()->getContentSize();
        icon = addPart(engine::Sprite::create(kActiveIcon), kIconWidth * s.width, 0.5f * s.width, 0.5f * s.height);
    }
    return icon;
}

engine::SkeletonAnimation* NewBallChallengeButton::getSpineAnimation() {
    // A skeleton that could not be loaded stays null and is asked for again at the next call, so
    // callers check it and the look goes on without it.
    if (!spine) {
        spine = SpaceDirector::getInstance()->get_spine_skeleton_animation(kSpineFolder, kSpineName, true, true, 1.0f);
        if (spine) {
            // A step of zero time poses the skeleton, as fitSpine() measures its box before a
            // frame has run.
            spine->update(0);
            getContentSprite()->addChild(spine);
        }
    }
    return spine;
}

engine::Sprite* NewBallChallengeButton::getLogo() {
    if (!logo) {
        const engine::Size s = getContentSprite()->getContentSize();
        logo = addPart(engine::Sprite::create(Challenges::get_challenge_logo(CHALLENGE_NEW_BALL)), 0.13f * s.width,
                       0.4f * s.width, 0.5f * s.height);
    }
    return logo;
}

engine::Label* NewBallChallengeButton::getTitle() {
    if (!title) {
        title = whiteLabel(kTitleText, 0.175f * getContentSize().height, engine::TextHAlignment::CENTER);
        getContentSprite()->addChild(title);
    }
    return title;
}

engine::Sprite* NewBallChallengeButton::getProgress() {
    if (progress) return progress;
    const engine::Size s = getContentSprite()->getContentSize();
    // The percent is built into the bar here, so prepare() must have set it, and a later change
    // shows up only after refresh_button().
    progress = make_challenge_progress_bar(kProgressPicture, percent);
    // Takes its height from the icon's drawn box, which getIcon() creates if it is not there yet.
    popup_layout::scale_to_height(progress, getIcon()->getBoundingBox().size.height);
    progress->setPosition(0.01f * s.width + 0.5f * progress->getBoundingBox().size.width, 0.5f * s.height);
    getContentSprite()->addChild(progress);
    return progress;
}

engine::Sprite* NewBallChallengeButton::getPlay() {
    if (!play) {
        const engine::Size s = getContentSprite()->getContentSize();
        play = addPart(engine::Sprite::create(kPlayPicture), 0.08f * s.width, 0.88f * s.width, 0.5f * s.height);
    }
    return play;
}

engine::Sprite* NewBallChallengeButton::getTimer() {
    // Makes the icon and the time label together, since placeTimeRow() needs both. The progress
    // ring must exist by now, because the row starts to its right.
    if (timerIcon) return timerIcon;
    const engine::Size s = getContentSprite()->getContentSize();
    timerIcon = engine::Sprite::create(kTimerPicture);
    const float w = timerIcon->getContentSize().width;
    // Scaled by the picture's width: at H = 100 the icon is drawn 28 wide whatever the picture's
    // size.
    if (w > 0) timerIcon->setScale(kTimerIconHeight * s.height / w);
    getContentSprite()->addChild(timerIcon);

    timeLabel = whiteLabel("00:00", 0.185f * s.height, engine::TextHAlignment::LEFT);
    timeLabel->setAnchorPoint({0, 0.5f});
    getContentSprite()->addChild(timeLabel);
    placeTimeRow();
    return timerIcon;
}

ZQButton* NewBallChallengeButton::getDecreaseTimeButton() {
    if (videoButton) return videoButton;
    videoButton = ZQButton::createWithImage(kVideoPicture);
    if (!videoButton) return nullptr;
    const engine::Size s = getContentSprite()->getContentSize();
    // videoScale() reads the picture's width from videoButton, so the field has to be set first.
    videoButton->setScale(videoScale());
    videoButton->setPosition(kVideoX * s.width, 0.5f * s.height);
    videoButton->setVoidTouchDownCallback([this] {
        if (decreaseTimerCallback) decreaseTimerCallback();
    });
    getContentSprite()->addChild(videoButton);
    return videoButton;
}

float NewBallChallengeButton::videoScale() {
    const float w = videoButton ? videoButton->getContentSize().width : 0;
    // With H = 100 and a picture 140 wide this is 70 / 140 = 0.5. Without a button or a width it
    // falls back to 1.
    return w > 0 ? kVideoSize * getContentSprite()->getContentSize().height / w : 1.0f;
}

// ---- the looks

void NewBallChallengeButton::prepare() {
    // Taps are off by default and only showOpen() turns them on, so the cooldown and finished
    // looks do not react as a whole.
    setActive(false);
    percent = std::clamp(Challenges::get_challenge_percent(CHALLENGE_NEW_BALL), 0, 100);
    // Tested before the timer, so a cooldown still running after the last challenge does not hide
    // the finished look. The percent is truncated: 199 of 200 gives 99 and is not finished.
    if (percent >= 100)
        showFinished();
    else if (ZQWorldTime::get_timer_state(Challenges::kChallengesTimerKey, cooldownLength()) == TIMER_STATE_RUNNING)
        showCooldown();
    else
        showOpen();  // also while the world clock is not usable: the list's tap checks it
}

void NewBallChallengeButton::fitSpine(float fraction) {
    engine::SkeletonAnimation* s = getSpineAnimation();
    if (!s) return;
    const engine::Size size = getContentSprite()->getContentSize();
    s->clearTracks();
    s->setPosition(0.5f * size.width, 0.5f * size.height);
    // Measured against the icon's drawn box, so the icon must already have its final size for this
    // look.
    fit_box_width(s, fraction * getIcon()->getBoundingBox().size.width);
}

void NewBallChallengeButton::playIdleSpine() {
    fitSpine(1.0f);
    if (!spine) return;
    spine->setSkin("ball");
    spine->setAnimation(0, "idle", true);
}

void NewBallChallengeButton::showOpen() {
    setActive(true);
    // The parts share one z-order and draw in the order they are added, so this sequence puts the
    // animation over the icon and the title on top.
    getIcon();
    playIdleSpine();
    getProgress();
    getPlay();
    getLogo();
    const engine::Size s = getContentSprite()->getContentSize();
    getTitle()->setPosition(0.62f * s.width, 0.5f * s.height);
}

void NewBallChallengeButton::showCooldown() {
    // A refresh during the cooldown comes through here again while the tick is still scheduled;
    // the check keeps it to one.
    if (!isTimerScheduled())
        schedule([this](float dt) { update_challenges_timer(dt); }, kTimerInterval, kTimerKey);
    const engine::Size s = getContentSprite()->getContentSize();
    getIcon()->setTexture(kInactiveIcon);
    // getIcon() sized the icon for the open picture, so it is fitted again after the change of
    // texture.
    popup_layout::scale_to_width(icon, kIconWidth * s.width);
    icon->setPosition(0.5f * s.width, 0.5f * s.height);
    playIdleSpine();
    // Must come before the title and the clock row, as cooldownRoomLeft() reads the ring's
    // position.
    getProgress();
    popup_layout::scale_to_height(getTitle(), kCooldownTitleHeight * s.height);
    const float left = cooldownRoomLeft(), right = cooldownRoomRight();
    keep_within(title, right - left);  // only a font far wider than ours
    // Hangs the title from its top edge. At H = 100 an unshrunk title is 62 tall, so its centre is
    // at 65.5 and its bottom at 34.5, above the clock row centred at 18.
    title->setPosition(0.5f * (left + right), kCooldownTitleTop * s.height - 0.5f * title->getBoundingBox().size.height);
    getTimer();
    // Puts the real time in place of "00:00" at once instead of after the first tick.
    update_challenges_timer(0);
    if (ZQButton* video = getDecreaseTimeButton()) {
        video->setVisible(true);
        video->setActive(true);
        refresh_video_button_sprite();
    }
}

void NewBallChallengeButton::showFinished() {
    const engine::Size s = getContentSprite()->getContentSize();
    getIcon()->setTexture(kFinishedIcon);
    popup_layout::scale_to_width(icon, s.width);
    icon->setPosition(0.5f * s.width, 0.5f * s.height);
    fitSpine(0.982f);
    if (spine) {
        spine->setTimeScale(1.0f);
        spine->setAnimation(0, "blick", true);
    }
    getLogo()->setPosition(0.35f * s.width, 0.5f * s.height);
    // Sized from the two-line title it replaces, so both texts stand equally tall.
    popup_layout::scale_to_height(getTitle(), 0.5f * s.height);
    title->setString(kFinishedText);
    title->setPosition(0.61f * s.width, 0.5f * s.height);
    // Clear of the logo and inside the frame.
    const float logoRight = logo->getPositionX() + 0.5f * logo->getBoundingBox().size.width;
    // The title is centred at 0.61 W, so its room is twice the shorter side. With W = 1000 and a
    // logo ending at 415 the sides are 195 and 360, which leaves 390 - 20 = 370.
    keep_within(title, 2.0f * std::min(0.61f * s.width - logoRight, kFrameRight * s.width - 0.61f * s.width) -
                           kMargin * s.width);
}

// ---- refreshes

void NewBallChallengeButton::refresh_button() {
    // The getters build only what is null, so the parts are dropped to have them made afresh for
    // the new look and percent.
    forget(icon);
    forget(play);
    forget(logo);
    forget(title);
    forget(progress);
    forget(timerIcon);
    forget(timeLabel);
    forget(spine);
    // The video button is kept and only switched off; showCooldown() turns the same one on again.
    if (videoButton) {
        videoButton->setActive(false);
        videoButton->setVisible(false);
    }
    prepare();
}

void NewBallChallengeButton::update_challenges_timer(float) {
    // No time label means another look is showing, and a tick that arrives then does nothing.
    if (!timeLabel) return;
    const int length = cooldownLength();
    if (ZQWorldTime::get_timer_state(Challenges::kChallengesTimerKey, length) == TIMER_STATE_RUNNING) {
        showTimeLeft();
        return;
    }
    // Dropped first, so that a rebuild into the cooldown look may schedule it afresh.
    if (isTimerScheduled()) unschedule(kTimerKey);
    refresh_button();
}

void NewBallChallengeButton::showTimeLeft() {
    timeLabel->setString(ZQWorldTime::get_time_left_str(Challenges::kChallengesTimerKey, cooldownLength()));
    // The row is centred on its contents, so it is placed again whenever the text may have changed
    // width.
    placeTimeRow();
}

float NewBallChallengeButton::cooldownRoomLeft() {
    const float progressRight = progress->getPositionX() + 0.5f * progress->getBoundingBox().size.width;
    return progressRight + kMargin * getContentSprite()->getContentSize().width;
}

float NewBallChallengeButton::cooldownRoomRight() {
    const engine::Size s = getContentSprite()->getContentSize();
    // Worked out from the constants and not from the button, which does not exist yet when the row
    // is first placed and changes its scale while it pulses. W = 500 and H = 100 give 440 - 35 -
    // 10 = 395.
    return kVideoX * s.width - 0.5f * kVideoSize * s.height - kMargin * s.width;
}

void NewBallChallengeButton::placeTimeRow() {
    const engine::Size s = getContentSprite()->getContentSize();
    const float left = cooldownRoomLeft(), right = cooldownRoomRight();
    const float iconW = timerIcon->getBoundingBox().size.width, gap = 0.15f * iconW;
    // keep_within() only shrinks, so without this reset a label once made smaller would stay small
    // for shorter texts.
    timeLabel->setScale(1.0f);
    keep_within(timeLabel, right - left - iconW - gap);
    // With room from 100 to 395, an icon 28 wide, a gap of 4.2 and a label 90 wide, the row starts
    // at 186.4. The icon is placed by its centre (200.4), the label by its left edge (218.6).
    const float start = 0.5f * (left + right - (iconW + gap + timeLabel->getBoundingBox().size.width));
    timerIcon->setPosition(start + 0.5f * iconW, kTimeRowY * s.height);
    timeLabel->setPosition(start + iconW + gap, kTimeRowY * s.height);
}

void NewBallChallengeButton::decrease_time_animation() {
    if (!timeLabel) return;
    showTimeLeft();
    auto tint = [](const engine::Color3B& c) { return engine::EaseInOut::create(engine::TintTo::create(0.15f, c), 2.0f); };
    // Three rounds of 0.3 s that end on white, the label's usual colour.
    timeLabel->runAction(engine::Repeat::create(engine::Sequence::create(tint(kGrey), tint(kWhite)), 3));
}

void NewBallChallengeButton::refresh_video_button_sprite() {
    if (!videoButton) return;
    const float s = videoScale();
    if (!AdManager::getInstance()->is_available_VideoAd()) {
        videoButton->getContentSprite()->setTexture(kVideoGreyPicture);
        // Stopping the actions can leave the button between two sizes, so the scale is set back as
        // well.
        videoButton->stopAllActions();
        videoButton->setScale(s);
        return;
    }
    videoButton->getContentSprite()->setTexture(kVideoPicture);
    // The pop-in and the pulse carry the same tag, so a repeated refresh finds whichever is
    // running and does not start it over.
    if (videoButton->getActionByTag(kVideoActionTag)) return;
    ZQButton* video = videoButton;
    // Runs when the pop-in ends, long after this method has returned, so it holds the button and
    // the scale by value.
    auto startPulse = [video, s] {
        auto once = engine::Sequence::create(engine::ScaleTo::create(0.6f, 1.075f * s), engine::ScaleTo::create(0.6f, s));
        engine::Action* pulse = engine::RepeatForever::create(engine::Repeat::create(once, 2));
        pulse->setTag(kVideoActionTag);
        video->runAction(pulse);
    };
    // Swells from 0.7 to 0.8 of H (70 to 80 wide at H = 100), springs back, then starts the
    // endless pulse.
    engine::Action* popIn = engine::Sequence::create(
        engine::ScaleTo::create(0.1f, s * 0.8f / 0.7f),
        engine::EaseElasticOut::create(engine::ScaleTo::create(0.5f, s), 0.6f), engine::CallFunc::create(startPulse));
    popIn->setTag(kVideoActionTag);
    videoButton->runAction(popIn);
}

bool NewBallChallengeButton::isTimerScheduled() const { return isScheduled(kTimerKey); }

void NewBallChallengeButton::onExit() {
    ZQButton::onExit();
    // The tick ends when the button leaves the scene; showCooldown() is what schedules it again.
    if (isTimerScheduled()) unschedule(kTimerKey);
}
