/*
 * Sizes, places and animates the parts that popups and full screens are built from. add_card()
 * leaves the card at its resting scale over a clear background. grow_in() has to come after the
 * sizing, because it takes the card's current scale as its target before shrinking the card to 0.
 */
#include "screens/PopupLayout.h"

#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Sprite.h"
#include "scene/GameLayer.h"
#include "widgets/ZQButton.h"

namespace popup_layout {

void scale_to_width(engine::Node* node, float width) {
    const float w = node ? node->getContentSize().width : 0;
    // Content size leaves out the current scale, so repeated calls do not compound: 400 over 500
    // gives 0.8 each time.
    if (w > 0) node->setScale(width / w);
}

void scale_to_height(engine::Node* node, float height) {
    const float h = node ? node->getContentSize().height : 0;
    if (h > 0) node->setScale(height / h);
}

engine::Sprite* background(GameLayer* layer, uint8_t opacity) {
    engine::Sprite* bg = layer->getBg();
    bg->setOpacity(opacity);
    layer->refresh_dark_mode_bg_colorsprite();
    return bg;
}

engine::Sprite* add_card(GameLayer* layer, const std::string& picture) {
    layer->setTouchBlock(true);
    // Opacity 0 is the starting point of the darkening that grow_in() runs.
    background(layer, 0);
    engine::Sprite* c = layer->getContainer();
    const engine::Size size = c->getContentSize();
    engine::Sprite* card = engine::Sprite::create(picture);
    scale_to_width(card, 0.8f * size.width);
    card->setPosition(0.5f * size.width, 0.5f * size.height);
    c->addChild(card);
    return card;
}

void grow_in(engine::Node* card, engine::Sprite* bg) {
    // One axis is enough, since scale_to_width() scales both alike.
    const float scale = card->getScaleX();
    card->setScale(0);
    card->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(kGrowDuration, scale), kGrowElasticPeriod));
    bg->runAction(engine::FadeTo::create(kDarkenDuration, kDarkenOpacity));
}

ZQButton* add_button(engine::Node* parent, const std::string& picture, float width, const engine::Vec2& position,
                     float touchAreaScale) {
    ZQButton* button = ZQButton::createWithImage(picture);
    if (!button) return nullptr;
    scale_to_width(button, width);
    button->setPosition(position);
    button->setTouchAreaScale(touchAreaScale);
    parent->addChild(button);
    return button;
}

}  // namespace popup_layout
