/*
 * Lays out the goal and reward of the challenge at the family's current index, then starts the
 * entrance and a repeating refresh. The play button has its own getter, which both the first build
 * and the refresh call, so it is made once and then reused. Its handler is read at the tap, so the
 * owner may set it after the card is shown.
 */
#include "challenges/ChallengeInfoPopup.h"

#include <string>

#include "challenges/ChallengeCard.h"
#include "challenges/ChallengePopupTexts.h"
#include "challenges/Challenges.h"
#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "screens/PopupLayout.h"
#include "widgets/ZQButton.h"

namespace {
constexpr const char* kRefreshKey = "time_missions_update";
constexpr float kPulseSeconds = 0.6f;
constexpr float kPulseScale = 1.05f;
}  // namespace

ChallengeInfoPopup::~ChallengeInfoPopup() = default;

// The scheduled function captures this popup, so it is removed when the popup leaves the scene.
void ChallengeInfoPopup::onExit() {
    GameLayer::onExit();
    if (isScheduled(kRefreshKey)) unschedule(kRefreshKey);
}

void ChallengeInfoPopup::animateOnEnter(int, int) {
    if (card) return;
    using challenge_card::add_label;
    card = popup_layout::add_card(this, "Challenges/popups/popup.png");

    const int index = Challenges::get_current_challenge_index(challengeType);
    titleLabel =
        add_label(card, "CHALLENGE " + std::to_string(index + 1), 0.1f, {0.5f, 0.9f}, challenge_card::kTitleGrey);
    // Title and goal come from the same zero-based index: index 4 is titled CHALLENGE 5 and shows
    // the goal stored for 4.
    const int goal = Challenges::get_challenge_requarement_by_id(index, challengeType);
    goalLabel = add_label(card, challenge_texts::goal_line(challengeType, goal),
                          challenge_texts::goal_font_size(challengeType), {0.325f, 0.63f}, challenge_card::kWhite);
    // Left of the reward picture.
    challenge_card::fit_width(goalLabel, 0.6f);

    rewardField =
        challenge_card::add_picture(card, Challenges::get_challenge_info_field(challengeType), 1.0f, {0.5f, 0.62f}, 1);
    add_label(rewardField, "REWARD", 0.13f, {0.855f, 0.83f}, challenge_card::kWhite);
    const engine::Size field = rewardField->getContentSize();
    rewardPicture = engine::Sprite::create(Challenges::get_challenge_failed_popup_logo(challengeType));
    // Sized and placed by the field, not the card, so the picture stays under the REWARD word if
    // the field's size changes.
    popup_layout::scale_to_height(rewardPicture, 0.62f * field.height);
    rewardPicture->setPosition(0.855f * field.width, 0.395f * field.height);
    rewardField->addChild(rewardPicture, 1);

    closeButton = challenge_card::add_close_button(card, {0.96f, 0.975f}, 0, false);
    if (!isScheduled(kRefreshKey))
        schedule([this](float dt) { time_missions_update(dt); }, kRefreshInterval, kRefreshKey);
    getPlayButton();

    challenge_card::grow_in(this, card, kCardDelay, closeButton, kCloseDelay);
    challenge_card::darken(getBg(), kCardDelay);
}

// Does nothing before the card exists or once the button does. If the button could not be made,
// the next refresh tries again.
ZQButton* ChallengeInfoPopup::getPlayButton() {
    if (playButton || !card) return playButton;
    playButton = challenge_card::add_word_button(card, Challenges::get_challenge_button(challengeType), 0.325f,
                                                 {0.5f, 0.225f}, "PLAY", &playLabel);
    if (!playButton) return nullptr;
    // A copy runs: the owner's handler takes the popup away.
    playButton->setVoidTouchDownCallback([this] {
        if (auto play = playCallback) play();
    });
    // The pulse is relative to the scale the button was given: at 0.8 it swells to 0.84 and
    // returns, 1.2 seconds a cycle. Pulsing to a bare 1.05 would change its size.
    const float scale = playButton->getScaleX();
    playButton->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseSeconds, kPulseScale * scale), engine::ScaleTo::create(kPulseSeconds, scale))));
    return playButton;
}

void ChallengeInfoPopup::time_missions_update(float) { getPlayButton(); }
