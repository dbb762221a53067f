/*
 * Builds the pieces of a challenge popup's card and times its entrance. The add functions turn
 * fractions of the parent's content size into positions and sizes, attach the new node and return
 * it. grow_in then brings in a card that is already laid out, and after it a cross that
 * add_close_button left ungrown. Content size doesn't change with scale, so the layout holds while
 * the card stands at 0.
 */
#include "challenges/ChallengeCard.h"

#include "app/GameFonts.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "scene/GameLayer.h"
#include "screens/PopupLayout.h"
#include "widgets/ZQButton.h"

namespace challenge_card {
namespace {

// On a parent 500 by 300, {0.5, 0.2} becomes {250, 60}.
engine::Vec2 place(const engine::Node* parent, engine::Vec2 at) {
    const engine::Size size = parent->getContentSize();
    return {at.x * size.width, at.y * size.height};
}

engine::ActionInterval* elastic_scale(float scale) {
    return engine::EaseElasticOut::create(engine::ScaleTo::create(kGrowDuration, scale), kGrowPeriod);
}

}  // namespace

engine::Label* add_label(engine::Node* parent, const std::string& text, float size, engine::Vec2 at,
                         const engine::Color3B& colour, int z) {
    engine::Label* label =
        engine::Label::createWithTTF(text, game_fonts::kBold, size * parent->getContentSize().height);
    label->setAlignment(engine::TextHAlignment::CENTER);
    label->setColor(colour);
    label->setPosition(place(parent, at));
    parent->addChild(label, z);
    return label;
}

// The node must already have a parent, as the limit is measured on it. With a parent 600 wide and
// width 0.9 the limit is 540; a node of content width 400 at scale 1.5 draws 600, so its scale
// becomes 1.35. The test for a positive width also keeps the division from zero.
void fit_width(engine::Node* node, float width) {
    const float limit = width * node->getParent()->getContentSize().width;
    const float drawn = node->getContentSize().width * node->getScaleX();
    if (drawn > limit && drawn > 0) node->setScale(node->getScaleX() * limit / drawn);
}

engine::Sprite* add_picture(engine::Node* parent, const std::string& path, float width, engine::Vec2 at, int z) {
    engine::Sprite* sprite = engine::Sprite::create(path);
    popup_layout::scale_to_width(sprite, width * parent->getContentSize().width);
    sprite->setPosition(place(parent, at));
    parent->addChild(sprite, z);
    return sprite;
}

// The word is a child of the picture, not of the button, so its place and font size follow the
// picture's own content size.
engine::Label* add_button_word(ZQButton* button, const std::string& word, float size) {
    engine::Sprite* picture = button->getContentSprite();
    return add_label(picture, word, size, {0.5f, 0.5f}, kWhite);
}

ZQButton* add_word_button(engine::Node* card, const std::string& picture, float width, engine::Vec2 at,
                          const std::string& word, engine::Label** label) {
    ZQButton* button = popup_layout::add_button(card, picture, width * card->getContentSize().width, place(card, at));
    // When no button can be made, the result is null and the caller's label pointer is left as it
    // was.
    if (!button) return nullptr;
    engine::Label* made = add_button_word(button, word);
    if (label) *label = made;
    return button;
}

ZQButton* add_close_button(engine::Node* card, engine::Vec2 at, int z, bool grown) {
    ZQButton* close = ZQButton::createWithImage(kClosePicture);
    if (!close) return nullptr;
    if (grown) {
        popup_layout::scale_to_width(close, kCloseWidth * card->getContentSize().width);
    } else {
        // A button of no size would still take a tap on its very centre: dead until it grows.
        close->setScale(0);
        close->setActive(false);
    }
    close->setTouchAreaScale(2.0f);
    close->setPosition(place(card, at));
    card->addChild(close, z);
    return close;
}

void grow_in(GameLayer* layer, engine::Sprite* card, float delay, ZQButton* close, float closeDelay) {
    // The final scale has to be read before the card is zeroed, since the elastic action grows
    // back to it.
    const float scale = card->getScaleX();
    card->setScale(0);
    // The cross's grown scale, known before it grows.
    const float closeWidth = close ? close->getContentSize().width : 0;
    // Content width is unaffected by the cross's present scale of 0. A card 500 wide and a cross
    // 90 wide give 0.135 * 500 / 90 = 0.75; a cross without width falls back to 1.
    const float closeScale = closeWidth > 0 ? kCloseWidth * card->getContentSize().width / closeWidth : 1.0f;
    card->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), elastic_scale(scale), engine::CallFunc::create([=] {
                                     // Reached only when the elastic growth has ended, so the
                                     // cross starts at delay + 0.35 s + closeDelay: 1.05 s for 0.2
                                     // and 0.5. The lambdas hold plain pointers, so the cross must
                                     // still exist by then.
                                     if (!close) return;
                                     after(layer, closeDelay, [=] {
                                         close->setActive(true);
                                         close->runAction(elastic_scale(closeScale));
                                     });
                                 })));
}

void darken(engine::Sprite* background, float delay) {
    background->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay),
                                 engine::FadeTo::create(popup_layout::kDarkenDuration, popup_layout::kDarkenOpacity)));
}

void after(engine::Node* node, float delay, std::function<void()> fn) { engine::runAfter(node, delay, std::move(fn)); }

}  // namespace challenge_card
