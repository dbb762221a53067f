/*
 * Assembles the failure card from the shared run-popup parts, head first and then buttons, and
 * starts its entrance over a darkened background.
 */
#include "challenges/ChallengeFailedPopup.h"

#include <string>

#include "challenges/ChallengeCard.h"
#include "challenges/ChallengePopupTexts.h"
#include "challenges/Challenges.h"
#include "engine/render/Sprite.h"

ChallengeFailedPopup::~ChallengeFailedPopup() = default;

void ChallengeFailedPopup::animateOnEnter(CHALLENGE_POPUPS_PARAMS run) {
    if (card) return;
    // The stored index counts from 0: index 4 reads CHALLENGE 5.
    const int number = Challenges::get_current_challenge_index(challengeType) + 1;
    buildHead(0, "CHALLENGE " + std::to_string(number) + " FAILED",
              challenge_texts::failed_line(challengeType, run, currentGoal()), 0.0625f);
    buildButtons();
    challenge_card::grow_in(this, card, kCardDelay);
    challenge_card::darken(getBg(), kCardDelay);
}
