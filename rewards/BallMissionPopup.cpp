/*
 * Builds the content of the ball popup for each of its variants and sets it in motion. A variant
 * first runs the shared opening step, which stores the item and creates the frame picture, then
 * hangs pictures, labels and buttons on that frame, and lastly grows the frame in. That order
 * matters: the helpers read the frame's size, and the growth reads the frame's final scale before
 * setting it to zero. Mission texts and progress come from BallMissions, and for the calendar
 * missions a timer rereads them while the popup is up.
 */
#include "rewards/BallMissionPopup.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/AdManager.h"
#include "app/GameFonts.h"
#include "app/SoundDirector.h"
#include "challenges/Challenges.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "gameplay/Ball.h"
#include "rewards/BallMissions.h"
#include "screens/PopupLayout.h"
#include "shop/Shop.h"
#include "widgets/ZQButton.h"
#include "zq/ZQTimers.h"

namespace {

const engine::Color3B kGrey{124, 124, 124};
const engine::Color3B kOrange{251, 139, 37};
const engine::Color3B kGold{240, 144, 53};
const engine::Color3B kWhite{255, 255, 255};

constexpr const char* kSoundAppear = "ev_shop_popup_appear";
constexpr const char* kSoundUnlocked = "ev_shop_popup_unlocked_appear";
constexpr const char* kExitPicture = "missionballs/button_exit_gray.png";
constexpr const char* kTimeRefreshKey = "time_missions_update";
constexpr int kDay = 86400, kHour = 3600;
constexpr float kTurnDegrees = 20, kTurnTime = 0.5f;  // the beams' endless turn
constexpr float kLightsFlipTime = 0.4f;

// The missions whose progress label is a countdown. The set goes together with the cases in
// time_text, whose last branch takes any mission other than 12 and 15 as mission 11.
bool isTimeMission(BALL_MISSION mission) { return mission == 11 || mission == 12 || mission == 15; }

void playSound(const char* name) { SoundDirector::getInstance()->playSound(name); }

// The turn is relative, so repeating it carries on from the angle reached: 20 degrees per half
// second is a full turn in 9 seconds.
engine::Action* turnForever() {
    return engine::RepeatForever::create(engine::RotateBy::create(kTurnTime, kTurnDegrees));
}

// Which new-ball challenge wins a challenge ball.
std::string challengeText(SHOP_ITEM item) {
    // Challenge ids count from 0 and the player's numbering from 1, so id 0 reads "New Ball
    // Challenge 1".
    return "Complete\nNew Ball Challenge " + std::to_string(Challenges::get_challenge_id_by_ball(item) + 1);
}

// A label wrapped onto more lines grows downward: its first line stays where a one-line label is
// centred at `y`, so a second line never climbs into the heading above it.
void centreFirstLineAt(engine::Label* label, float y) {
    // A label that reports no lines counts as one, so it is never moved up. With two lines of
    // height 40 at scale 1, the centre drops by 20 and the first line stays at `y`.
    const int extraLines = std::max(label->getStringNumLines(), 1) - 1;
    label->setPositionY(y - 0.5f * static_cast<float>(extraLines) * label->getLineHeight() * label->getScaleY());
}

}  // namespace

// The element pointers are plain pointers and nothing is deleted through them here; the elements
// hang in the tree below the frame.
BallMissionPopup::~BallMissionPopup() = default;

// ---- building blocks

void BallMissionPopup::enter(SHOP_ITEM shown, const char* picture, float widthOfContainer) {
    // Comes first in every variant: showProgress and the timer look the mission up through `item`,
    // and the add helpers dereference `frame`, which is null until this has run.
    item = shown;
    setTouchBlock(true);
    popup_layout::background(this, popup_layout::kDarkenOpacity);
    engine::Sprite* box = getContainer();
    const engine::Size c = box->getContentSize();
    frame = engine::Sprite::create(picture);
    popup_layout::scale_to_width(frame, widthOfContainer * c.width);
    frame->setPosition(0.5f * c.width, 0.5f * c.height);
    box->addChild(frame);
}

// Takes the scale that enter() gave the frame as the target and only then sets it to zero. A
// second call before the growth ends would pick up a smaller scale as its target, so each variant
// calls this once, as its last step.
void BallMissionPopup::grow_in() {
    const float scale = frame->getScaleX();
    frame->setScale(0);
    frame->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(kEntranceDuration, scale),
                                                    popup_layout::kGrowElasticPeriod));
}

// `width`, `x` and `y` are fractions of the frame's unscaled content size, because children live
// in the frame's own coordinates and take on its scale. On a frame 600 wide, a width of 0.35 gives
// a picture 210 wide, whatever size the frame is drawn at.
engine::Sprite* BallMissionPopup::addPicture(const std::string& path, float width, float x, float y, int z) {
    const engine::Size f = frame->getContentSize();
    engine::Sprite* sprite = engine::Sprite::create(path);
    popup_layout::scale_to_width(sprite, width * f.width);
    sprite->setPosition(x * f.width, y * f.height);
    frame->addChild(sprite, z);
    return sprite;
}

// `size` and `lineHeight` are fractions of the frame's height, `wrap` of its width; a `wrap` or
// `lineHeight` of 0 leaves the label's own setting. Width and line height are set before the
// vertical placement, which depends on the number of lines and their height.
engine::Label* BallMissionPopup::addLabel(const std::string& text, const char* font, float size, float x, float y,
                                          const engine::Color3B& colour, float wrap, float lineHeight) {
    const engine::Size f = frame->getContentSize();
    engine::Label* label = engine::Label::createWithTTF(text, font, size * f.height);
    label->setAlignment(engine::TextHAlignment::CENTER);
    if (wrap > 0) label->setWidth(wrap * f.width);
    if (lineHeight > 0) label->setLineHeight(lineHeight * f.height);
    label->setColor(colour);
    label->setPositionX(x * f.width);
    centreFirstLineAt(label, y * f.height);
    frame->addChild(label);
    return label;
}

// Can return null, so callers that go on to use the button test it first. A `z` of 0 leaves the
// order that add_button gave it.
ZQButton* BallMissionPopup::addButton(const std::string& picture, float width, float x, float y, int z) {
    const engine::Size f = frame->getContentSize();
    ZQButton* button = popup_layout::add_button(frame, picture, width * f.width, {x * f.width, y * f.height});
    if (button && z != 0) button->setLocalZOrder(z);
    return button;
}

// ---- the mission variant

void BallMissionPopup::showProgress(int progress, int target) {
    progressLabel = addLabel(std::to_string(progress) + "/" + std::to_string(target), game_fonts::kRegular, 0.0625f,
                             0.5f, 0.375f, kOrange, 0.7f);
    // The first update runs at once, since the timer's first tick is an interval away and the
    // label would show the raw "progress/target" numbers until then.
    if (isTimeMission(BallMissions::getMissionByBall(item))) {
        time_missions_update(0);
        schedule([this](float dt) { time_missions_update(dt); }, kTimeRefreshInterval, kTimeRefreshKey);
    }
    progressBar = addPicture(kProgressPicture, 0.5f, 0.5f, 0.3f);
    progressBar->setColor(kGrey);
    engine::Sprite* fillPicture = engine::Sprite::create(kProgressPicture);
    fillPicture->setColor(kOrange);
    progressFill = engine::ProgressTimer::create(fillPicture);
    progressFill->setType(engine::ProgressTimer::Type::BAR);
    // Anchored at the left edge and changing along x only, the fill grows from left to right at
    // full height.
    progressFill->setMidpoint({0, 0.5f});
    progressFill->setBarChangeRate({1, 0});
    const engine::Size bar = progressBar->getContentSize();
    // The fill is a child of the bar, so it is sized and centred in the bar's own coordinates and
    // hiding the bar hides both.
    popup_layout::scale_to_width(progressFill, bar.width);
    progressFill->setPosition(0.5f * bar.width, 0.5f * bar.height);
    // A wide product: stored progress is whatever the store holds.
    const int64_t percent = target > 0 ? int64_t{progress} * 100 / target : 0;
    // Whole percents, rounded down and held within 0 to 100: 3 of 5 gives 60, 1 of 3 gives 33, 7
    // of 5 gives 100. A target of zero or less shows an empty bar instead of dividing by it.
    progressFill->setPercentage(static_cast<float>(std::clamp<int64_t>(percent, 0, 100)));
    progressBar->addChild(progressFill);
}

// Builds the parts common to both outcomes first, progress included, then branches on the
// mission's completion; the unlocked branch hides the progress again. `secretOwned` is read during
// this call, so it has to be set beforehand.
void BallMissionPopup::animateOnEnter(SHOP_ITEM shown) {
    enter(shown, kPanelPicture, 0.7f);
    const BallMissionState state = BallMissions::getMissionState(BallMissions::getMissionByBall(shown));

    ballPicture = addPicture(Shop::getItemImgPath(shown), 0.35f, 0.5f, 0.825f);
    // Both ends of the pulse are absolute scales derived from the fitted one, so the repetition
    // can't drift: 0.75 seconds down to 96.5 percent, then 0.75 seconds back.
    const float scale = ballPicture->getScaleX();
    auto pulse = [](float to) { return engine::EaseInOut::create(engine::ScaleTo::create(0.75f, to), 2.2f); };
    ballPicture->runAction(
        engine::RepeatForever::create(engine::Sequence::create(pulse(0.965f * scale), pulse(scale))));
    headline = addLabel("TO UNLOCK", game_fonts::kRegular, 0.07f, 0.5f, 0.625f, kGrey);
    descriptionLabel = addLabel(state.description, game_fonts::kRegular, 0.0675f, 0.5f, 0.54f, kOrange, 0.85f, 0.08f);
    showProgress(state.progress, state.target);

    if (!state.completed) {
        playSound(kSoundAppear);
        tryButton = addButton("missionballs/try.png", 0.4f, 0.5f, 0.15f);
        // Without a video ad at this moment the button only changes its picture; it stays in place
        // and can still be fetched through getTryButton().
        if (tryButton && !AdManager::getInstance()->is_available_VideoAd())
            tryButton->getContentSprite()->setTexture("missionballs/try_disabled.png");
        firstButton = addButton(kExitPicture, 0.15f, 0.95f, 0.975f);
        grow_in();
        return;
    }

    headline->setString("UNLOCKED!");
    // An owned secret ball shows the live ball instead of the still picture, moves the headline
    // above it and adds the mission title. The still picture is hidden, not removed, so
    // getBallPicture() keeps returning a live element.
    if (secretOwned) {
        ballPreview = Ball::create();
        if (ballPreview) {
            ballPreview->refresh_ui(shown);
            const engine::Size f = frame->getContentSize();
            popup_layout::scale_to_width(ballPreview, 0.35f * f.width);
            ballPreview->setPosition(0.5f * f.width, 0.7f * f.height);
            frame->addChild(ballPreview);
        }
        ballPicture->setVisible(false);
        headline->setString("SECRET BALL UNLOCKED!");
        // Scaled after the text is set, because the factor depends on the width of the new string.
        popup_layout::scale_to_width(headline, 0.8f * frame->getContentSize().width);
        headline->setPosition(0.5f * frame->getContentSize().width, 0.875f * frame->getContentSize().height);
        missionTitleLabel = addLabel(state.title, game_fonts::kRegular, 0.06f, 0.5f, 0.5f, kGrey, 0.95f, 0.08f);
        // The description goes to 0.365 of the height unless the title reaches too low. On a frame
        // 1000 high with a line height of 80, a title ending at 420 allows 380, so 365 is used; a
        // title ending at 380 pushes the first line's centre down to 340.
        centreFirstLineAt(descriptionLabel, std::min(0.365f * frame->getContentSize().height,
                                                     missionTitleLabel->getBoundingBox().getMinY() -
                                                         0.5f * descriptionLabel->getLineHeight()));
    }
    playSound(kSoundUnlocked);
    progressLabel->setVisible(false);
    progressBar->setVisible(false);
    doneMark = addPicture("missionballs/done.png", 0.3f, 0.5f, 0.35f);
    doneMark->setVisible(!secretOwned);
    equipButton = addButton("missionballs/button_equip.png", 0.4f, 0.5f, 0.15f);
    // Needs the description in its final place and the button built, as the room for the mark is
    // measured between the two.
    if (equipButton) fitDoneMarkAboveEquip();
    secondExitButton = addButton(kExitPicture, 0.15f, 0.95f, 0.975f);
    grow_in();
}

// A description on two lines reaches lower than the mark's place: the mark then shrinks into the
// room left between the description and the equip button.
void BallMissionPopup::fitDoneMarkAboveEquip() {
    // The three boxes belong to children of the frame and so share its coordinates. On a frame
    // 1000 high, a description ending at 440 and a button reaching 230 leave 250 to 420, a room of
    // 170: a mark 200 high shrinks to 0.85 of its scale and is centred at 335.
    const float margin = 0.02f * frame->getContentSize().height;
    const float top = descriptionLabel->getBoundingBox().getMinY() - margin;
    const float bottom = equipButton->getBoundingBox().getMaxY() + margin;
    const engine::Rect mark = doneMark->getBoundingBox();
    // Leaves the mark alone when it already ends below the description, or when there is no room
    // at all, which would give a zero or negative scale.
    if (mark.getMaxY() <= top || top <= bottom) return;
    const float room = top - bottom;
    if (mark.size.height > room) doneMark->setScale(doneMark->getScale() * room / mark.size.height);
    doneMark->setPositionY(0.5f * (top + bottom));
}

std::string BallMissionPopup::time_text(BALL_MISSION mission, int remaining) {
    // An overdue mission has a negative remainder and reads as a clock at zero.
    remaining = std::max(remaining, 0);
    if (remaining >= kDay) {
        const int days = remaining / kDay;
        auto ratio = [](int done, int total) { return std::to_string(done) + "/" + std::to_string(total); };
        // Whole days left are rounded down and then turned into days done: 432000 seconds are 5
        // days, so mission 12 reads "2/7" and mission 15 reads "25/30". Mission 11 shows the days
        // left themselves, so 90000 seconds read "1/1".
        if (mission == 15) return ratio(30 - days, 30);
        if (mission == 12) return ratio(7 - days, 7);
        return ratio(days, 1);
    }
    return ZQTimers::getTimeString(remaining, remaining >= kHour ? TIME_FORMAT_HH_MM_SS : TIME_FORMAT_MM_SS);
}

// Reads the mission state afresh on each call, so the text follows the stored progress. The target
// minus the progress is taken as seconds left. In a variant without a progress label, or for any
// other mission, the call does nothing.
void BallMissionPopup::time_missions_update(float) {
    const BALL_MISSION mission = BallMissions::getMissionByBall(item);
    if (!progressLabel || !isTimeMission(mission)) return;
    const BallMissionState state = BallMissions::getMissionState(mission);
    progressLabel->setString(time_text(mission, state.target - state.progress));
}

// ---- the challenge-ball and secret variants

void BallMissionPopup::animateChallengeBallOnEnter(SHOP_ITEM shown) {
    enter(shown, kToDoPanelPicture, 0.7f);
    ballPicture = addPicture("shop/locked_ball_challenge.png", 0.35f, 0.5f, 0.775f);
    headline = addLabel("TO UNLOCK", game_fonts::kRegular, 0.07f, 0.5f, 0.555f, kGrey);
    // No wrap width is given, since the text carries its own line break. The 0.44 is the centre of
    // the first line; the second lies one line height lower, at 0.325 of the frame's height.
    descriptionLabel = addLabel(challengeText(shown), game_fonts::kRegular, 0.0675f, 0.5f, 0.44f, kOrange, 0, 0.115f);
    playSound(kSoundAppear);
    firstButton = addButton("missionballs/ok.png", 0.4f, 0.5f, 0.2f);
    grow_in();
}

void BallMissionPopup::animateSecretBallOnEnter(SHOP_ITEM shown) {
    enter(shown, kToDoPanelPicture, 0.7f);
    ballPicture = addPicture("secretballs_ui/secret.png", 0.3f, 0.5f, 0.775f);
    const BallMissionState state = BallMissions::getMissionState(BallMissions::getMissionByBall(shown));
    // Shows the title and leaves the description out, so the popup doesn't tell how the ball is
    // won.
    missionTitleLabel = addLabel(state.title, game_fonts::kRegular, 0.07f, 0.5f, 0.5f, kGrey, 0, 0.1f);
    playSound(kSoundAppear);
    firstButton = addButton("missionballs/ok.png", 0.4f, 0.5f, 0.2f);
    grow_in();
}

// ---- the fortune variants

void BallMissionPopup::enter_fortune(SHOP_ITEM shown, bool key, const std::function<void()>& centre) {
    // `centre` is called once, during this call and after the frame exists, so it may use the add
    // helpers and capture by reference. What it adds has to fit the z orders used here: lights at
    // 2, and for the key a headline at 6 and a button at 10.
    enter(shown, "Challenges/popup_2.png", 0.8f);
    const float beamsWidth = key ? 1.5f : 1.25f;
    const engine::Size f = frame->getContentSize();

    engine::Sprite* beams = engine::Sprite::create("Challenges/big_beams.png");
    const float frameScale = frame->getScaleX() > 0 ? frame->getScaleX() : 1.0f;
    // The beams are measured against the container but inherit the frame's scale, so that scale is
    // divided out. In a container 1000 wide with a frame scale of 2, the ball's beams get a width
    // of 625 and are drawn 1250 wide.
    popup_layout::scale_to_width(beams, beamsWidth * getContainer()->getContentSize().width / frameScale);
    beams->setPosition(0.5f * f.width, 0.5f * f.height);
    beams->setOpacity(0);
    frame->addChild(beams, -1);
    beams->runAction(turnForever());
    // The beams stay invisible while the frame grows, then fade in and are fully there after 0.85
    // seconds, just when the exit button starts to pop in.
    beams->runAction(engine::Sequence::create(engine::DelayTime::create(kEntranceDuration),
                                              engine::FadeTo::create(0.5f, 255)));

    secondExitButton = addButton(kExitPicture, 0.125f, 0.975f, 1.0f);
    if (secondExitButton) {
        // The fitted scale is saved before the button is set to zero, as it is the size the button
        // pops back to.
        const float scale = secondExitButton->getScaleX();
        secondExitButton->setScale(0);
        secondExitButton->runAction(engine::Sequence::create(
            engine::DelayTime::create(kFortuneExitDelay),
            engine::EaseElasticOut::create(engine::ScaleTo::create(0.35f, scale), popup_layout::kGrowElasticPeriod)));
    }

    centre();

    headline = addLabel(key ? "COLLECT CHALLENGE\nUNLOCKED!" : "FORTUNE BALL\nUNLOCKED!", game_fonts::kBold, 0.06f,
                        0.5f, 0.865f, kGold, 0, 0.12f);
    if (key) headline->setLocalZOrder(6);
    playSound(kSoundAppear);

    firstButton = addButton("Challenges/popups/orange.png", 0.3f, 0.5f, 0.18f, key ? 10 : 0);
    if (firstButton) {
        // The callback is looked up at the touch, not copied here, and an empty one makes the
        // touch do nothing.
        firstButton->setVoidTouchDownCallback([this] {
            if (fortuneCallback) fortuneCallback();
        });
        engine::Sprite* look = firstButton->getContentSprite();
        const engine::Size p = look->getContentSize();
        engine::Label* label =
            engine::Label::createWithTTF(key ? "PLAY" : "EQUIP", game_fonts::kBold, 0.335f * p.height);
        label->setAlignment(engine::TextHAlignment::CENTER);
        label->setColor(kWhite);
        label->setPosition(0.5f * p.width, 0.5f * p.height);
        look->addChild(label, 2);
    }

    for (float x : {0.06f, 0.94f}) {
        engine::Sprite* lights = engine::Sprite::create("fortune_wheel/line_of_lights.png");
        popup_layout::scale_to_height(lights, 0.85f * f.height);
        lights->setPosition(x * f.width, 0.5f * f.height);
        frame->addChild(lights, 2);
        // Negating the vertical scale mirrors the strip every 0.4 seconds. The action runs on the
        // very sprite it captures.
        lights->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(kLightsFlipTime),
            engine::CallFunc::create([lights] { lights->setScaleY(-lights->getScaleY()); }))));
    }
    grow_in();
}

void BallMissionPopup::animateFortuneWheelBallOnEnter(SHOP_ITEM shown) {
    enter_fortune(shown, false, [this, shown] {
        ballPreview = Ball::create();
        // Without a ball only the centre piece is missing; enter_fortune goes on with the
        // headline, buttons and lights.
        if (!ballPreview) return;
        ballPreview->refresh_ui(shown);
        const engine::Size f = frame->getContentSize();
        popup_layout::scale_to_width(ballPreview, 0.285f * f.width);
        ballPreview->setPosition(0.5f * f.width, 0.525f * f.height);
        frame->addChild(ballPreview, 10);
        Ball* ball = ballPreview;
        // Waits until 1.85 seconds after the build, well past the frame's entrance, before the
        // ball's active animation starts.
        ballPreview->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.85f),
            engine::CallFunc::create([ball] { ball->animate_spine(BALL_SPINE_ANIMATION_ACTIVE); })));
    });
}

void BallMissionPopup::animateFortuneWheelChallengeOnEnter() {
    // Passes the current `item` back in, so it keeps its value, -1 on a fresh popup. The glow at
    // order 5 lies under the key at 6, and both stay under the button at 10.
    enter_fortune(item, true, [this] {
        engine::Sprite* glow = addPicture("baskets/gold/beams.png", 0.65f, 0.5f, 0.525f, 5);
        glow->setColor({254, 249, 165});
        glow->runAction(turnForever());
        engine::Sprite* key = addPicture("Challenges/Selection/key.png", 0.215f, 0.5f, 0.525f, 6);
        key->setRotation(30);
    });
}
