/*
 * Builds a counter that shows a number beside a star icon and sizes itself to fit both. The two
 * parts are made on first use from the stored height, so initialisation has to come first, and
 * colouring or fading may come before a number is set. Setting the number measures the parts,
 * resizes the counter and places them again. The pop animation acts on the counter itself, while
 * fades and colours act on the parts. A separate "+n" bubble hangs from the icon and is reused
 * between calls.
 */
#include "screens/CoinsAmmountSprite.h"

#include <cstdio>

#include "app/GameFonts.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "shop/Shop.h"

namespace {

constexpr const char* kStar = "star_45.png";
constexpr const char* kBubble = "coins/bubble.png";
constexpr int kBubbleActionTag = 1;
constexpr int kOnTop = 2;

// Uniform scale that makes a node's unscaled height `target`; 1 for an empty node.
float scaleToHeight(const engine::Node* node, float target) {
    // The zero check avoids a division by zero. A node 80 high with a target of 36 gets a scale of
    // 0.45.
    const float h = node->getContentSize().height;
    return h > 0 ? target / h : 1.0f;
}

}  // namespace

CoinsAmmountSprite* CoinsAmmountSprite::createWithHeight(float height) {
    return engine::createOrNull<CoinsAmmountSprite>([&](CoinsAmmountSprite& c) { return c.initWithHeight(height); });
}

bool CoinsAmmountSprite::initWithHeight(float h) {
    // The width starts as a square placeholder; setCoins replaces it once the text can be
    // measured.
    if (!initWithSize({h, h})) return false;
    height = h;
    getContentSprite()->setOpacity(0);
    gap = 0.25f * h;
    return true;
}

engine::Sprite* CoinsAmmountSprite::getCoinSprite() {
    // The scale is worked out only here, from the height at first use: with a height of 40 the
    // star is 36 high. Its position is left to setCoins.
    if (!coinSprite) {
        coinSprite = engine::Sprite::create(kStar);
        coinSprite->setScale(scaleToHeight(coinSprite, 0.9f * height));
        coinSprite->setAnchorPoint({1, 0.5f});
        getContentSprite()->addChild(coinSprite, kOnTop);
    }
    return coinSprite;
}

engine::Label* CoinsAmmountSprite::getCoinsLabel() {
    if (!coinsLabel) {
        coinsLabel = engine::Label::createWithTTF("0", game_fonts::kRegular, 0.7f * height);
        coinsLabel->setAnchorPoint({0, 0.5f});
        coinsLabel->setColor({140, 140, 140});
        getContentSprite()->addChild(coinsLabel, kOnTop);
    }
    return coinsLabel;
}

void CoinsAmmountSprite::setCoins(int n, bool animate) {
    char text[64];
    // snprintf cuts the text to 63 characters plus the terminator, so a long prefix can't overrun
    // the buffer.
    std::snprintf(text, sizeof text, "%s%i", prefix.c_str(), n);
    engine::Label* number = getCoinsLabel();
    engine::Sprite* icon = getCoinSprite();
    number->setString(text);

    // Measured after setString, because the width depends on the new digits. Bounding boxes
    // include the star's scale: a number 50 wide, a star 36 wide and a gap of 10 give 96.
    const float width = number->getBoundingBox().size.width + icon->getBoundingBox().size.width + gap;
    setContentSize({width, height});
    // The content sprite now spans the counter, so its left end is 0 and its right end `width`.
    const float numberY = 0.45f * height, iconY = 0.5f * height;
    // Each part is anchored on its outer edge, so the gap stays between them. Both anchors are set
    // in both branches because labelOnRight may have changed since the last call.
    if (labelOnRight) {
        icon->setAnchorPoint({0, 0.5f});
        icon->setPosition(0, iconY);
        number->setAnchorPoint({1, 0.5f});
        number->setPosition(width, numberY);
    } else {
        number->setAnchorPoint({0, 0.5f});
        number->setPosition(0, numberY);
        icon->setAnchorPoint({1, 0.5f});
        icon->setPosition(width, iconY);
    }
    if (animate) pop();
}

void CoinsAmmountSprite::pop() {
    // Jumps to 1.2 and springs back to 1. Stopping the running actions lets quick repeats restart
    // the effect instead of competing over the scale. It ends at 1 whatever scale the counter had
    // before.
    setScale(1.2f);
    stopAllActions();
    runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(0.3f, 1.0f), 0.4f));
}

void CoinsAmmountSprite::animateCoinsCollect() { pop(); }

void CoinsAmmountSprite::animate_on_collect() { pop(); }

void CoinsAmmountSprite::color_white() { getCoinsLabel()->setColor(engine::Color3B::WHITE); }

void CoinsAmmountSprite::color_dark() { getCoinsLabel()->setColor(Shop::get_ui_elements_color_by_state()); }

void CoinsAmmountSprite::refresh_ui() { color_dark(); }

// Only the texture changes; the scale chosen when the star was created is not worked out again.
void CoinsAmmountSprite::color_black_n_white() { getCoinSprite()->setTexture(CoinsAmmountSprite::kGreyStar); }

void CoinsAmmountSprite::color_colorfull() { getCoinSprite()->setTexture(kStar); }

void CoinsAmmountSprite::fade_in(float duration, float delay) { fadeParts(255, duration, delay); }

void CoinsAmmountSprite::fade_out(float duration, float delay) { fadeParts(0, duration, delay); }

void CoinsAmmountSprite::fadeParts(uint8_t opacity, float duration, float delay) {
    engine::Node* parts[] = {getCoinsLabel(), getCoinSprite()};
    // Every part gets its own sequence, since an action drives one node at a time. Running them on
    // the parts keeps a fade going when pop stops the counter's own actions.
    for (engine::Node* part : parts)
        part->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeTo::create(duration, opacity)));
}

void CoinsAmmountSprite::animate_increaseBubble(int n, float delay, float hold) {
    engine::Sprite* icon = getCoinSprite();
    // The bubble is a descendant of the icon, so it is sized in the icon's unscaled units and
    // shrinks with it. An icon 80 high gives e = 60.
    const float e = 0.75f * icon->getContentSize().height;
    if (!bubbleHolder) {
        bubbleHolder = engine::Sprite::create();
        bubbleHolder->setTextureRect({0, 0, 1.0759f * e, e});
        bubbleHolder->setAnchorPoint({1, 0.5f});
        bubbleHolder->setOpacity(0);
        icon->addChild(bubbleHolder);
    }
    bubbleHolder->setPosition(icon->getPositionX() - 2 * icon->getBoundingBox().size.width,
                              icon->getContentSize().height / 2);
    const engine::Size holder = bubbleHolder->getContentSize();
    if (!bubbleSprite) {
        bubbleSprite = engine::Sprite::create(kBubble);
        bubbleHolder->addChild(bubbleSprite);
        bubbleSprite->setScale(scaleToHeight(bubbleSprite, e));
        bubbleSprite->setPosition(holder.width / 2, holder.height / 2);
    }
    if (!bubbleLabel) {
        bubbleLabel = engine::Label::createWithTTF("0", game_fonts::kRegular,
                                                   0.75f * bubbleSprite->getBoundingBox().size.height);
        bubbleHolder->addChild(bubbleLabel);
        bubbleLabel->setPosition(0.45f * holder.width, holder.height / 2);
        bubbleLabel->setColor(engine::Color3B::BLACK);
    }
    // A new call replaces a bubble still on show; its number is not added to the previous one.
    bubbleHolder->stopActionByTag(kBubbleActionTag);
    bubbleLabel->stopAllActions();
    bubbleLabel->setString("+" + std::to_string(n));

    bubbleHolder->setScale(0);
    engine::Action* grow = bubbleHolder->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::EaseElasticOut::create(engine::ScaleTo::create(0.25f, 1), 3.5f),
        engine::DelayTime::create(hold), engine::EaseElasticInOut::create(engine::ScaleTo::create(0.25f, 0), 3.5f)));
    grow->setTag(kBubbleActionTag);
    bubbleLabel->setOpacity(0);
    // The label fades in at once but stays unseen while its holder has scale 0. Its fade-out
    // follows delay, not hold: with a delay of 1 and a hold of 2, the holder shrinks from 3.25 to
    // 3.5 seconds and the label starts fading at 3.65.
    bubbleLabel->runAction(engine::Sequence::create(engine::FadeTo::create(0.15f, 255),
                                                    engine::DelayTime::create(delay + 2.5f),
                                                    engine::FadeTo::create(0.15f, 0)));
}
