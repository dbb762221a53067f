/*
 * Keeps three pictures and an optional title under one inner node and chooses which picture shows
 * from the enabled and highlighted state held by Widget. The state hooks run updateLook, which
 * sets visibility, tint and zoom together. Size changes and newly loaded pictures run
 * layoutChildren, which fits everything to the content size. init has to come before the loaders,
 * as they use the sprites it creates.
 */
#include "engine/render/ui/Button.h"

#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"

namespace engine::ui {

namespace {
// Marks the zoom action so that updateLook can stop just that one on content_.
constexpr int kZoomActionTag = 0x5A00;
constexpr float kZoomTime = 0.05f;
const Color3B kGreyed{166, 166, 166};
}  // namespace

Button* Button::create() { return createAutoreleased<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    Button* b = create();
    if (b) b->loadTextures(normal, pressed, disabled);
    return b;
}

bool Button::init() {
    if (!Widget::init()) return false;
    // The zoom scales this inner node and not the widget, so the widget's own rectangle, which
    // hitTest uses, stays the same size during a press.
    content_ = Node::create();
    content_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    content_->setCascadeOpacityEnabled(true);
    content_->setCascadeColorEnabled(true);
    addChild(content_, -1);
    normal_ = Scale9Sprite::create();
    pressed_ = Scale9Sprite::create();
    disabled_ = Scale9Sprite::create();
    for (Scale9Sprite* s : {normal_, pressed_, disabled_}) {
        s->setScale9Enabled(false);
        content_->addChild(s);
    }
    updateLook();
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& file) {
    // An empty name keeps the current normal picture, whereas for the pressed and disabled
    // pictures it switches them off.
    if (file.empty()) return;
    normal_->setTexture(file);
    // The base version is called on purpose: the override would set sizeSet_, and later pictures
    // could then no longer give the button their size.
    if (!sizeSet_) Node::setContentSize(normal_->getOriginalSize());
    layoutChildren();
}

void Button::loadTexturePressed(const std::string& file) {
    pressedLoaded_ = !file.empty();
    if (pressedLoaded_) pressed_->setTexture(file);
    layoutChildren();
}

void Button::loadTextureDisabled(const std::string& file) {
    disabledLoaded_ = !file.empty();
    if (disabledLoaded_) disabled_->setTexture(file);
    layoutChildren();
}

void Button::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    for (Scale9Sprite* s : {normal_, pressed_, disabled_}) s->setScale9Enabled(enabled);
}

void Button::setCapInsets(const Rect& insets) {
    for (Scale9Sprite* s : {normal_, pressed_, disabled_}) s->setCapInsets(insets);
}

void Button::setContentSize(const Size& size) {
    sizeSet_ = true;
    Node::setContentSize(size);
    layoutChildren();
}

void Button::layoutChildren() {
    // content_ is null until init has made it, and a size may be set before that.
    if (!content_) return;
    const Vec2 centre{contentSize_.width / 2, contentSize_.height / 2};
    content_->setContentSize(contentSize_);
    content_->setPosition(centre);
    for (Scale9Sprite* s : {normal_, pressed_, disabled_}) {
        s->setContentSize(contentSize_);
        s->setPosition(centre);
    }
    if (title_) title_->setPosition(centre);
}

// Creates the title on first use, so a button without one carries no label. The setters go through
// here; the getters read title_ directly and return a default when it is null.
Label* Button::title() {
    if (!title_) {
        title_ = Label::create();
        title_->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
        content_->addChild(title_, 1);
        layoutChildren();
    }
    return title_;
}

void Button::setTitleText(const std::string& text) { title()->setString(text); }
std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }
void Button::setTitleFontName(const std::string& fontFile) { title()->setFontFile(fontFile); }
void Button::setTitleFontSize(float size) { title()->setFontSize(size); }
float Button::getTitleFontSize() const { return title_ ? title_->getFontSize() : 0.0f; }
void Button::setTitleColor(const Color3B& color) { title()->setTextColor(Color4B(color, 255)); }
Color3B Button::getTitleColor() const {
    const Color4B c = title_ ? title_->getTextColor() : Color4B::WHITE;
    return {c.r, c.g, c.b};
}

// Reads the live scale, so during the zoom action it lies between the start and the target.
float Button::getPressedScale() const { return content_ ? content_->getScale() : 1.0f; }

void Button::updateLook() {
    if (!content_) return;
    const bool enabled = isEnabled();
    const bool down = enabled && isHighlighted();
    // Normal gives way only to a picture that is loaded: to the pressed one while held, to the
    // disabled one while disabled. One of the three is therefore always visible.
    normal_->setVisible(enabled ? !(down && pressedLoaded_) : !disabledLoaded_);
    normal_->setColor(enabled || disabledLoaded_ ? Color3B::WHITE : kGreyed);
    pressed_->setVisible(down && pressedLoaded_);
    disabled_->setVisible(!enabled && disabledLoaded_);

    // A zoom still running from the previous state would keep changing the scale against the one
    // chosen below.
    content_->stopActionByTag(kZoomActionTag);
    const bool zoom = down && (pressedAction_ || !pressedLoaded_);
    // With the default zoom scale of 0.1 the target is 1.1 while zoomed and 1 otherwise.
    const float target = zoom ? 1.0f + zoomScale_ : 1.0f;
    if (!pressedLoaded_ || !enabled) {
        content_->setScale(target);  // the normal picture snaps, as it has no pressed look
        return;
    }
    if (content_->getScale() == target) return;
    Action* a = content_->runAction(ScaleTo::create(kZoomTime, target));
    if (a) a->setTag(kZoomActionTag);
}

}  // namespace engine::ui
