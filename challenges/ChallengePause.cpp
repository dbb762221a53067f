/*
 * Puts the pause card together from the shared run-popup parts and later fades it out piece by
 * piece. The card pointer is the state both halves check: entering does nothing once it is set,
 * and leaving does nothing until it is. The family has to be set before entering, since the line,
 * the goal and the pictures are looked up by it.
 */
#include "challenges/ChallengePause.h"

#include <initializer_list>

#include "challenges/ChallengeCard.h"
#include "challenges/ChallengePopupTexts.h"
#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "widgets/ZQButton.h"

ChallengePause::~ChallengePause() = default;

void ChallengePause::animateOnEnter(CHALLENGE_POPUPS_PARAMS run) {
    if (card) return;
    buildHead(kBackgroundOpacity, "PAUSED", challenge_texts::pause_line(challengeType, run, currentGoal()), 0.05f);
    closeButton = challenge_card::add_close_button(card, {0.965f, 0.985f}, 5, true);
    buildButtons();
}

void ChallengePause::animateOnExit(std::function<void()> done) {
    if (exiting || !card) return;
    exiting = true;
    // One fade, of which every node runs its own copy.
    engine::FadeTo* fade = engine::FadeTo::create(kFadeDuration, 0);
    for (ZQButton* button : {giveUpButton, closeButton, restartButton}) {
        if (!button) continue;
        button->stopAllActions();
        button->setActive(false);
        button->getContentSprite()->stopAllActions();
        button->getContentSprite()->runAction(fade->clone());
    }
    // The list type is spelled out because these pointers have different classes, from which no
    // common element type could be deduced.
    for (engine::Node* node : std::initializer_list<engine::Node*>{logo, card, titleLabel, lineLabel, restartLabel}) {
        if (!node) continue;
        node->stopAllActions();
        node->runAction(fade->clone());
    }
    // The background ends its fade at 0.25 + 0.175 = 0.425 s, so the callback at 0.75 s finds
    // everything already faded.
    challenge_card::after(this, kCallbackDelay, [done = std::move(done)] {
        if (done) done();
    });
    getBg()->runAction(engine::Sequence::create(engine::DelayTime::create(kBackgroundDelay), fade->clone()));
}
