/*
 * Lays a tick, a centred text and an OK button on a card, then grows the card elastically while
 * the layer's background fades in. Nothing is built until animateOnEnter runs, so the card and
 * button getters give null before that.
 */
#include "challenges/ChallegeAllCompletedPopup.h"

#include "app/GameFonts.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "screens/PopupLayout.h"
#include "widgets/ZQButton.h"

ChallegeAllCompletedPopup* ChallegeAllCompletedPopup::create() {
    return engine::createOrNull<ChallegeAllCompletedPopup>([](ChallegeAllCompletedPopup& p) { return p.init(); });
}

ChallegeAllCompletedPopup::~ChallegeAllCompletedPopup() = default;

void ChallegeAllCompletedPopup::animateOnEnter() {
    // The card pointer doubles as the mark that the popup is built: a second entry adds no second
    // card and replays nothing.
    if (card) return;
    card = popup_layout::add_card(this, "Challenges/popup_2.png");
    const engine::Size p = card->getContentSize();
    engine::Sprite* tick = engine::Sprite::create("Challenges/check.png");
    popup_layout::scale_to_width(tick, 0.15f * p.width);
    tick->setPosition(0.5f * p.width, 0.8f * p.height);
    card->addChild(tick, 11);
    engine::Label* text = engine::Label::createWithTTF(kText, game_fonts::kBold, 0.085f * p.height);
    text->setAlignment(engine::TextHAlignment::CENTER);
    text->setColor({124, 124, 124});
    text->setPosition(0.5f * p.width, 0.55f * p.height);
    card->addChild(text, 2);
    okButton = popup_layout::add_button(card, "missionballs/ok.png", 0.325f * p.width, {0.5f * p.width, 0.225f * p.height});

    // The scale add_card left is where the growth must end, so it is read before the card is set
    // to 0.
    const float scale = card->getScaleX();
    card->setScale(0);
    card->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(0.35f, scale), 1.5f));
    getBg()->runAction(engine::FadeTo::create(0.15f, 204));
}
