#pragma once
// The button of every screen. The button's own sprite is a transparent rectangle of the button's
// size; its child, the content sprite, carries the picture or the label and shrinks while a finger
// presses it.
//
// A touch that begins inside the hit rectangle of an active button whose node and ancestors are
// visible is claimed and swallowed; releasing it inside runs the click call-back and plays the
// release sound (when sound effects are on). Sliding out restores the look, sliding back in presses
// again. A touch the system cancels only restores the look: no click, no sound.
//
// The hit rectangle is the button's drawn box in world space (through every ancestor's transform)
// times the touch-area scale, so buttons on a card that scales in get hit areas matching what is
// drawn. Main thread only.
//
// What a button takes from the game around it (the click sound, the sound-effects switch, the
// font scale of its default label) it is given once, by the game's launch, through setHooks.
#include <functional>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {
class Event;
class Label;
class Ref;
class Touch;
}  // namespace engine

class ZQButton : public engine::Sprite {
public:
    // Until they are set a button has no click sound, plays nothing and keeps its default label
    // at the design size.
    struct Hooks {
        std::string clickSound;                       // a new button's release sound
        std::function<bool()> soundEffectsOn;         // asked before a button plays a sound
        std::function<float(float)> scaledFontSize;   // the default label's size from its design size
    };
    // Replaces the hooks: the click sound is given to buttons made from then on; the switch and
    // the font scale are asked each time they are needed.
    static void setHooks(Hooks hooks);

    // An empty button of that size.
    static ZQButton* createWithSize(const engine::Size& size);
    // A button of that size showing a label of the text, centred.
    static ZQButton* createWithTTF(const engine::Size& size, const std::string& text, const std::string& fontFile,
                                   float fontSize);
    // A button of the picture's size showing it. A missing picture gives an empty button.
    static ZQButton* createWithImage(const std::string& file);

    ZQButton();
    ~ZQButton() override;

    virtual bool getUnactiveAfterTouch() const { return unactiveAfterTouch; }
    virtual void setUnactiveAfterTouch(bool value) { unactiveAfterTouch = value; }
    virtual bool getActive() const { return active; }
    virtual void setActive(bool value) { active = value; }
    virtual engine::Label* getLabel() const { return label; }
    // Only stores the pointer: the caller adds the label where it wants it.
    virtual void setLabel(engine::Label* value) { label = value; }

    bool isActive() const { return active; }
    // The label on the content sprite, made on first use (empty text, "fonts/Blogger_Sans.otf").
    engine::Label* getLabel();
    // The sprite that carries the look, made (and added to the button) on first use.
    engine::Sprite* getContentSprite();

    // The button's size. Takes the size by value and leaves the engine's own setContentSize alone.
    void setContentSize(engine::Size size);
    // Sizes the button and its content sprite to the stored size and centres the content.
    void reloadContentSize();

    // The content sprite's resting scale.
    void setContentScale(float scale);
    void setContentScaleX(float scale);
    void setContentScaleY(float scale);
    float getContentScale() const { return contentScale; }

    // Hit rectangle = drawn size × these factors.
    void setTouchAreaScale(float scale) { touchAreaScaleX = touchAreaScaleY = scale; }
    void setTouchAreaScaleX(float scale) { touchAreaScaleX = scale; }
    void setTouchAreaScaleY(float scale) { touchAreaScaleY = scale; }

    // Each replaces the earlier one.
    void setTouchBeginCallback(std::function<void()> fn) { touchBeginCallback = std::move(fn); }
    // The click: run on a release inside.
    void setVoidTouchDownCallback(std::function<void()> fn) { voidTouchDownCallback = std::move(fn); }
    // Run on a release inside when no void call-back is set; its answer is ignored.
    void setBoolTouchDownCallback(std::function<bool()> fn) { boolTouchDownCallback = std::move(fn); }
    // Run as a press ends, after the click if there is one, and as it is cancelled.
    void setTouchEndCallback(std::function<void()> fn) { touchEndCallback = std::move(fn); }
    // Run on every move inside or outside the hit rectangle while pressed.
    void setTouchInsideCallback(std::function<void(engine::Ref*)> fn) { touchInsideCallback = std::move(fn); }
    void setTouchOutsideCallback(std::function<void(engine::Ref*)> fn) { touchOutsideCallback = std::move(fn); }

    // Whether a point in world space lies in the hit rectangle; never for a button without parent.
    bool isTouchingButton(const engine::Vec2& worldPoint) const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // Factor of the resting content scale while pressed; 1.0 turns the press feedback off.
    float pressScale = 0.9f;
    // Played on an accepted press (none by default) and on a release inside (the button click).
    // An empty path plays nothing; both follow the sound-effects switch.
    std::string pressSound;
    std::string releaseSound;

protected:
    // The factories' shared part: a transparent button of that size over an empty content sprite.
    bool initWithSize(const engine::Size& size);

private:
    void showPressed(bool pressed);
    bool ancestorsVisible() const;
    static void playEffect(const std::string& path);

    engine::Sprite* contentSprite = nullptr;
    engine::Size buttonSize;
    float touchAreaScaleX = 1.0f;
    float touchAreaScaleY = 1.0f;
    float contentScale = 1.0f;
    float contentScaleX = 1.0f;
    float contentScaleY = 1.0f;
    std::function<void()> touchBeginCallback;
    std::function<void()> voidTouchDownCallback;
    std::function<void()> touchEndCallback;
    std::function<bool()> boolTouchDownCallback;
    std::function<void(engine::Ref*)> touchOutsideCallback;
    std::function<void(engine::Ref*)> touchInsideCallback;
    bool unactiveAfterTouch = false;
    bool active = true;
    engine::Label* label = nullptr;
};
