/*
 * Builds the parts that the pause and failed cards have in common. A subclass calls buildHead
 * first, since it creates the card, and buildButtons after it, since that one measures the card
 * and hangs its nodes on it. The family type must be set before either, because colour, pictures
 * and goal are looked up by it.
 */
#include "challenges/ChallengeRunPopup.h"

#include "challenges/ChallengeCard.h"
#include "challenges/Challenges.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "screens/PopupLayout.h"
#include "widgets/ZQButton.h"

// Reads the stored index at the time of the call, so the goal is that of the challenge the family
// stands at now.
int ChallengeRunPopup::currentGoal() const {
    return Challenges::get_challenge_requarement_by_id(Challenges::get_current_challenge_index(challengeType),
                                                       challengeType);
}

void ChallengeRunPopup::buildHead(uint8_t opacity, const std::string& title, const std::string& line, float lineSize) {
    card = popup_layout::add_card(this, "Challenges/popup_2.png");
    getBg()->setOpacity(opacity);
    titleLabel = challenge_card::add_label(card, title, 0.07f, {0.5f, 0.9f}, challenge_card::kTitleGrey);
    lineLabel =
        challenge_card::add_label(card, line, lineSize, {0.5f, 0.8f}, Challenges::get_challenge_color(challengeType));
    challenge_card::fit_width(titleLabel, 0.9f);
    challenge_card::fit_width(lineLabel, 0.9f);
}

void ChallengeRunPopup::buildButtons() {
    const engine::Size p = card->getContentSize();
    // This helper takes its width and position in the card's own units, while the challenge_card
    // helpers below take fractions of the card. The two buttons sit at 0.315 and 0.685, equally
    // far from the middle.
    giveUpButton = popup_layout::add_button(card, "Challenges/give_up.png", 0.325f * p.width,
                                            {0.315f * p.width, 0.19f * p.height});
    restartButton = challenge_card::add_word_button(card, Challenges::get_challenge_button(challengeType), 0.325f,
                                                    {0.685f, 0.19f}, "RESTART", &restartLabel);
    logo = challenge_card::add_picture(card, Challenges::get_challenge_failed_popup_logo(challengeType), 0.286f,
                                       {0.5f, 0.55f}, 11);
}
