/*
 * Builds a button from two nested sprites and turns a touch on it into a press look, sounds and
 * call-backs. The factories make the outer sprite transparent and put the picture or label on the
 * inner one, which is also the one scaled during a press. The constructor registers the touch
 * listener and the destructor removes it. onTouchBegan decides whether a touch is claimed; the end
 * and cancel handlers restore the look before running call-backs, since those may destroy the
 * button.
 */
#include "widgets/ZQButton.h"

#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/services/AudioEngine.h"
#include "widgets/TouchListener.h"

namespace {

constexpr const char* kLabelFont = "fonts/Blogger_Sans.otf";
constexpr float kLabelFontSize = 40.0f;

ZQButton::Hooks& hooks() {
    static ZQButton::Hooks installed;
    return installed;
}

}  // namespace

void ZQButton::setHooks(Hooks h) { hooks() = std::move(h); }

ZQButton* ZQButton::createWithSize(const engine::Size& size) {
    return engine::createOrNull<ZQButton>([&](ZQButton& b) { return b.initWithSize(size); });
}

ZQButton* ZQButton::createWithTTF(const engine::Size& size, const std::string& text, const std::string& fontFile,
                                  float fontSize) {
    return engine::createOrNull<ZQButton>([&](ZQButton& b) {
        if (!b.initWithSize(size)) return false;
        b.getContentSprite()->setOpacity(0);
        b.label = engine::Label::createWithTTF(text, fontFile, fontSize);
        b.contentSprite->addChild(b.label);
        const engine::Size inner = b.contentSprite->getContentSize();
        b.label->setPosition(inner.width / 2, inner.height / 2);
        return true;
    });
}

ZQButton* ZQButton::createWithImage(const std::string& file) {
    return engine::createOrNull<ZQButton>([&](ZQButton& b) {
        // The size is unknown until the picture is loaded, so the plain sprite init runs first and
        // the loaded content's size is then given to the whole button.
        if (!b.engine::Sprite::init()) return false;
        b.setOpacity(0);
        engine::Sprite* content = b.getContentSprite();
        content->setTexture(file);
        b.setContentSize(content->getContentSize());
        return true;
    });
}

ZQButton::ZQButton() : releaseSound(hooks().clickSound) {
    addSwallowingTouchListener(this);
}

// The listener's handlers hold a plain pointer to this button, so they must be gone before its
// memory is.
ZQButton::~ZQButton() { engine::Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this); }

bool ZQButton::initWithSize(const engine::Size& size) {
    if (!engine::Sprite::init()) return false;
    getContentSprite();
    setContentSize(size);
    setOpacity(0);
    return true;
}

engine::Sprite* ZQButton::getContentSprite() {
    if (!contentSprite) {
        contentSprite = engine::Sprite::create();
        addChild(contentSprite);
    }
    return contentSprite;
}

// Unlike the const getter, which returns null until a label exists, this one makes it. A label
// given earlier through setLabel is returned as it is, not added or centred here.
engine::Label* ZQButton::getLabel() {
    if (!label) {
        const auto& scaled = hooks().scaledFontSize;
        const float size = scaled ? scaled(kLabelFontSize) : kLabelFontSize;
        label = engine::Label::createWithTTF("", kLabelFont, size);
        engine::Sprite* content = getContentSprite();
        content->addChild(label);
        label->setPosition(content->getContentSize().width / 2, content->getContentSize().height / 2);
    }
    return label;
}

void ZQButton::setContentSize(engine::Size size) {
    buttonSize = size;
    reloadContentSize();
}

void ZQButton::reloadContentSize() {
    const engine::Rect rect{0, 0, buttonSize.width, buttonSize.height};
    setTextureRect(rect);
    engine::Sprite* content = getContentSprite();
    content->setTextureRect(rect);
    // Centred in the button's own space, so a button that is scaled (or popping) stays centred.
    content->setPosition(buttonSize.width / 2, buttonSize.height / 2);
}

void ZQButton::setContentScale(float scale) {
    // getContentScale reports the last scale set here; the X and Y setters leave that value alone
    // and change what showPressed multiplies.
    contentScale = contentScaleX = contentScaleY = scale;
    getContentSprite()->setScale(scale);
}

void ZQButton::setContentScaleX(float scale) {
    contentScaleX = scale;
    getContentSprite()->setScaleX(scale);
}

void ZQButton::setContentScaleY(float scale) {
    contentScaleY = scale;
    getContentSprite()->setScaleY(scale);
}

// Takes the size from the bounding box in world space and the place from the parent: a 100 by 50
// button drawn at double size with a touch scale of 1.5 is hit within 300 by 150.
bool ZQButton::isTouchingButton(const engine::Vec2& worldPoint) const {
    const engine::Node* parent = getParent();
    if (!parent) return false;
    const engine::Size& own = getContentSize();
    const engine::Rect drawn = getNodeToWorldTransform().applyToRect({0, 0, own.width, own.height});
    const float w = drawn.size.width * touchAreaScaleX;
    const float h = drawn.size.height * touchAreaScaleY;
    if (!(w > 0 && h > 0)) return false;  // shrunk to nothing (a button growing in from scale 0)
    engine::Vec2 centre = parent->convertToWorldSpace(getPosition());
    const engine::Vec2& anchor = getAnchorPoint();
    // The position marks the anchor, not the middle. With w = 300 and anchor x = 0 the centre
    // moves right by 150, so an enlarged hit area grows away from the anchor.
    if (anchor.x != 0.5f || anchor.y != 0.5f) {
        centre.x -= w * (anchor.x - 0.5f);
        centre.y -= h * (anchor.y - 0.5f);
    }
    return engine::Rect{centre.x - w / 2, centre.y - h / 2, w, h}.containsPoint(worldPoint);
}

bool ZQButton::ancestorsVisible() const {
    for (const engine::Node* n = getParent(); n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// Works from the stored resting scale and not the current one, so repeated moves do not compound:
// a resting 2.0 with factor 0.9 gives 1.8 every time.
void ZQButton::showPressed(bool pressed) {
    const float factor = pressed ? pressScale : 1.0f;
    getContentSprite()->setScale(contentScaleX * factor, contentScaleY * factor);
}

void ZQButton::playEffect(const std::string& path) {
    const auto& soundOn = hooks().soundEffectsOn;
    if (path.empty() || !soundOn || !soundOn()) return;
    engine::AudioEngine::getInstance().playEffect(path, false, 1.0f, 0.0f, 1.0f);
}

bool ZQButton::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // A refused touch is not swallowed and can reach nodes behind. The active flag is asked here
    // and not again at the release.
    if (!active || !isVisible() || !ancestorsVisible() || !isTouchingButton(touch->getLocation())) return false;
    showPressed(true);
    playEffect(pressSound);
    // Copies: a call-back may replace itself or remove the button.
    if (auto begin = touchBeginCallback) begin();
    return true;
}

void ZQButton::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (pressScale == 1.0f) return;
    const bool inside = isTouchingButton(touch->getLocation());
    showPressed(inside);
    if (auto moved = inside ? touchInsideCallback : touchOutsideCallback) moved(this);
}

void ZQButton::onTouchEnded(engine::Touch* touch, engine::Event*) {
    showPressed(false);
    // Copies: a call-back may replace itself or remove the button.
    const std::function<void()> end = touchEndCallback;
    if (!isTouchingButton(touch->getLocation())) {
        if (end) end();
        return;
    }
    if (auto click = voidTouchDownCallback) {
        // Switched off before the click so the call-back can switch it on again. The sound also
        // comes first, because after click() the button may be gone and just the local copy of end
        // is used.
        if (unactiveAfterTouch) setActive(false);
        playEffect(releaseSound);
        click();
    } else if (auto answer = boolTouchDownCallback) {
        answer();
    }
    if (end) end();
}

void ZQButton::onTouchCancelled(engine::Touch*, engine::Event*) {
    showPressed(false);
    if (auto end = touchEndCallback) end();
}
