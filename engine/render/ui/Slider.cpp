/*
 * Maps a touch position to a whole percent and draws that percent as a thumb position and a
 * cropped progress picture. Touches reach it through the Widget hooks, pass through
 * setPercentFromPoint and setPercent to layout, and are then reported to the listener. percent_
 * and maxPercent_ are the only source for the drawing, so whatever changes them or a picture ends
 * in layout.
 */
#include "engine/render/ui/Slider.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine::ui {

Slider* Slider::create() { return createAutoreleased<Slider>(); }

Slider* Slider::create(const std::string& bar, const std::string& normalBall) {
    Slider* s = create();
    if (!s) return nullptr;
    s->loadBarTexture(bar);
    s->loadSlidBallTextureNormal(normalBall);
    return s;
}

bool Slider::init() {
    if (!Widget::init()) return false;
    // The negative z orders put the pictures behind children added at the default order, with the
    // thumb above the progress and the progress above the bar.
    auto make = [this](int z) {
        Sprite* s = Sprite::create();
        addChild(s, z);
        return s;
    };
    bar_ = make(-3);
    progress_ = make(-2);
    // Anchored at the left edge, the progress picture grows to the right only.
    progress_->setAnchorPoint({0, 0.5f});
    ballNormal_ = make(-1);
    ballPressed_ = make(-1);
    ballDisabled_ = make(-1);
    updateBall();
    return true;
}

void Slider::loadBarTexture(const std::string& file) {
    bar_->setTexture(file);
    // The bar picture sets the widget's size, and so the distance the thumb travels.
    setContentSize(bar_->getContentSize());
    layout();
}

void Slider::loadProgressBarTexture(const std::string& file) {
    progress_->setTexture(file);
    layout();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadSlidBallTextureNormal(normal);
    loadSlidBallTexturePressed(pressed);
    loadSlidBallTextureDisabled(disabled);
}

void Slider::loadSlidBallTextureNormal(const std::string& file) {
    ballNormal_->setTexture(file);
    layout();
}

void Slider::loadSlidBallTexturePressed(const std::string& file) {
    pressedLoaded_ = !file.empty();
    if (pressedLoaded_) ballPressed_->setTexture(file);
    layout();
}

void Slider::loadSlidBallTextureDisabled(const std::string& file) {
    disabledLoaded_ = !file.empty();
    if (disabledLoaded_) ballDisabled_->setTexture(file);
    layout();
}

void Slider::setMaxPercent(int max) {
    // A maximum of at least 1 keeps the division in layout away from zero.
    maxPercent_ = std::max(1, max);
    // Clamps the current value again: 80 becomes 50 when the maximum drops to 50.
    setPercent(percent_);
}

void Slider::setPercent(int percent) {
    percent_ = std::max(0, std::min(maxPercent_, percent));
    layout();
}

void Slider::layout() {
    const Size s = contentSize_;
    const float fraction = static_cast<float>(percent_) / static_cast<float>(maxPercent_);
    bar_->setPosition(s.width / 2, s.height / 2);
    // All three thumbs move together, so swapping the visible one causes no jump.
    for (Sprite* ball : {ballNormal_, ballPressed_, ballDisabled_}) ball->setPosition(fraction * s.width, s.height / 2);
    progress_->setPosition(0, s.height / 2);
    if (Texture2D* t = progress_->getTexture()) {
        const Size full = t->getContentSize();
        // Crops first, then stretches. At 25 percent, a 200 wide picture on a 100 wide slider is
        // cropped to 50 and scaled by 0.5, so it covers 25.
        progress_->setTextureRect({0, 0, full.width * fraction, full.height});
        // A progress picture of another width than the bar is stretched to it.
        progress_->setScaleX(full.width > 0 ? s.width / full.width : 1.0f);
    }
    updateBall();
}

void Slider::updateBall() {
    if (!ballNormal_) return;
    const bool disabled = !isEnabled() && disabledLoaded_;
    const bool pressed = isEnabled() && isHighlighted() && pressedLoaded_;
    ballDisabled_->setVisible(disabled);
    ballPressed_->setVisible(pressed);
    ballNormal_->setVisible(!disabled && !pressed);
}

bool Slider::hitTest(const Vec2& worldPoint) const {
    // The thumb can stick out past the content rectangle at either end, so it is tested as well.
    // The normal one serves even when hidden, because layout keeps it in place.
    return pointInNode(bar_, worldPoint) || pointInNode(ballNormal_, worldPoint) || Widget::hitTest(worldPoint);
}

void Slider::setPercentFromPoint(const Vec2& p) {
    const float w = contentSize_.width;
    if (w <= 0) return;
    // The fraction is cut off: x = 151 on a width of 200 gives 75.5 and so 75. Points beyond the
    // ends are clamped by setPercent.
    setPercent(static_cast<int>(p.x / w * static_cast<float>(maxPercent_)));
}

void Slider::onTouchBeganAt(const Vec2& p) {
    // The percent is set before the reports, so a listener that asks for it reads the new value.
    setPercentFromPoint(p);
    report(EventType::ON_SLIDEBALL_DOWN);
    report(EventType::ON_PERCENTAGE_CHANGED);
}

void Slider::onTouchMovedAt(const Vec2& p) {
    setPercentFromPoint(p);
    report(EventType::ON_PERCENTAGE_CHANGED);
}

// The percent is left as the last touch or move set it; only the end of the drag is reported.
void Slider::onTouchEndedAt(const Vec2&, bool inside) {
    report(inside ? EventType::ON_SLIDEBALL_UP : EventType::ON_SLIDEBALL_CANCEL);
}

void Slider::report(EventType type) {
    if (callback_) callback_(this, type);
}

}  // namespace engine::ui
