#pragma once
// The modal popup that tells the player how a ball is unlocked, or that it just was. One class,
// five entry variants: a mission ball (locked with its progress, or unlocked with EQUIP), a
// challenge ball, a locked secret ball, a ball just won on the fortune wheel, and the key of the
// collect challenge just won on the wheel.
//
// The game scene builds it the two-stage way, picks the variant, wires the buttons that the
// variant made and removes the popup again; the popup only lays out its content inside a frame
// picture and grows it in. Every element is a child of the frame, sized and placed in fractions of
// the frame's size. Main thread only.
#include <functional>

#include "rewards/BallMissionState.h"
#include "scene/GameLayer.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine
class Ball;
class ZQButton;

// The pseudo item that stands for the collect-challenge key won on the wheel.
constexpr SHOP_ITEM COLLECT_CHALLENGE_KEY_ITEM = 20000;

class BallMissionPopup : public GameLayer {
public:
    // The panels of a mission ball's popup and of a challenge or secret ball's, and the bar of
    // the first (a locked video ball's popup shows the same panel and bar).
    static constexpr const char* kPanelPicture = "missionballs/popup.png";
    static constexpr const char* kToDoPanelPicture = "shop/popup_challenges_todo.png";
    static constexpr const char* kProgressPicture = "missionballs/popup_progress.png";
    static constexpr float kEntranceDuration = 0.35f;
    static constexpr float kFortuneExitDelay = 0.85f;  // the fortune variants' exit button pops in then
    static constexpr float kTimeRefreshInterval = 1.0f;

    ~BallMissionPopup() override;

    // Mission variant, for any item that is none of the other kinds: the mission of the ball
    // (BallMissions::getMissionByBall), locked with its progress or unlocked with EQUIP.
    using GameLayer::animateOnEnter;
    void animateOnEnter(SHOP_ITEM item);
    // A challenge ball (3000-3999): which new-ball challenge wins it.
    void animateChallengeBallOnEnter(SHOP_ITEM item);
    // A secret ball not owned yet (4000-4999): the mission's title only.
    void animateSecretBallOnEnter(SHOP_ITEM item);
    // A fortune ball just won (5000-5999): the live ball and EQUIP.
    void animateFortuneWheelBallOnEnter(SHOP_ITEM item);
    // The collect-challenge key just won: the key and PLAY.
    void animateFortuneWheelChallengeOnEnter();
    // The time text of the calendar missions (11, 12, 15); run once by the mission variant, then
    // every second while the popup lives.
    void time_missions_update(float dt);
    // What that text reads with `remaining` seconds left: whole days as "done/total" (days left
    // for mission 11) from one day on, else a clock, with hours from one hour on.
    static std::string time_text(BALL_MISSION mission, int remaining);

    // Run by the orange button of the fortune variants; set before the variant is built.
    void setFortuneCallback(std::function<void()> fn) { fortuneCallback = std::move(fn); }
    // The item is an owned secret ball: the mission variant presents it as unlocked.
    void setSecretOwned(bool owned) { secretOwned = owned; }
    bool isSecretOwned() const { return secretOwned; }

    // The item shown; -1 before a variant and in the key variant.
    SHOP_ITEM getItem() const { return item; }
    // The exit button of the locked mission variant, the OK button of the challenge-ball and
    // secret variants, the orange EQUIP or PLAY button of the fortune variants.
    ZQButton* getFirstButton() const { return firstButton; }
    // The exit button of the unlocked mission variant and of the fortune variants.
    ZQButton* getSecondExitButton() const { return secondExitButton; }
    ZQButton* getTryButton() const { return tryButton; }
    ZQButton* getEquipButton() const { return equipButton; }
    Ball* getBallPreview() const { return ballPreview; }
    engine::Label* getProgressLabel() const { return progressLabel; }
    engine::Label* getDescriptionLabel() const { return descriptionLabel; }
    engine::Label* getHeadline() const { return headline; }
    engine::Label* getMissionTitleLabel() const { return missionTitleLabel; }
    engine::Sprite* getBallPicture() const { return ballPicture; }
    engine::Sprite* getDoneMark() const { return doneMark; }
    engine::Sprite* getProgressBar() const { return progressBar; }
    engine::ProgressTimer* getProgressFill() const { return progressFill; }
    engine::Sprite* getFrame() const { return frame; }

private:
    // The steps every variant starts with: the item, the touch block, the dimmed background and
    // the frame picture `widthOfContainer` of the container wide at its centre.
    void enter(SHOP_ITEM shown, const char* picture, float widthOfContainer);
    // The frame grows from nothing back to its size.
    void grow_in();
    // The frame, beams, exit button, headline, orange button and lights of the fortune variants
    // (the won ball's, or the key's) around the centre piece that `centre` adds.
    void enter_fortune(SHOP_ITEM shown, bool key, const std::function<void()>& centre);

    engine::Sprite* addPicture(const std::string& path, float width, float x, float y, int z = 0);
    engine::Label* addLabel(const std::string& text, const char* font, float size, float x, float y,
                            const engine::Color3B& colour, float wrap = 0, float lineHeight = 0);
    ZQButton* addButton(const std::string& picture, float width, float x, float y, int z = 0);
    void showProgress(int progress, int target);
    void fitDoneMarkAboveEquip();

    std::function<void()> fortuneCallback;
    ZQButton* firstButton = nullptr;
    ZQButton* secondExitButton = nullptr;
    ZQButton* tryButton = nullptr;
    ZQButton* equipButton = nullptr;
    Ball* ballPreview = nullptr;
    bool secretOwned = false;
    engine::Label* progressLabel = nullptr;
    engine::Label* descriptionLabel = nullptr;
    SHOP_ITEM item = -1;
    engine::Sprite* frame = nullptr;

    engine::Label* headline = nullptr;
    engine::Label* missionTitleLabel = nullptr;
    engine::Sprite* ballPicture = nullptr;
    engine::Sprite* doneMark = nullptr;
    engine::Sprite* progressBar = nullptr;
    engine::ProgressTimer* progressFill = nullptr;
};
