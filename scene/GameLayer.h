#pragma once
// The base of every full-screen layer and popup: the game scene, the HUD, the backdrop and every
// screen and popup of the menus, shop, challenges and rewards.
//
// It gives them:
// - modality: a swallowing touch listener that claims every touch while the touch block is on
//   (the default), so a popup on top of the scene is modal;
// - the design area: a centred container of 16:9 proportions (W × 1.77 W, or 0.5625 H × H on a
//   relatively wider screen) in which screens lay out their elements as fractions of its size;
// - standard parts made on first use: background colour, title, back button, header strip, and
//   the themed background picture that follows the selected theme and night mode;
// - entrance and exit hooks.
//
// W and H are the layer's size (the screen); Wc and Hc the container's. Main thread only.
#include <functional>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {
class Event;
class Label;
class Sprite;
class Touch;
}  // namespace engine

class ZQButton;

class GameLayer : public engine::Layer {
public:
    static GameLayer* create();
    bool init() override;
    void update(float dt) override {}

    virtual void animateOnEnter() {}
    // Ends by calling `done`; the base has no animation and never calls it.
    virtual void animateOnExit(std::function<void()> done) {}
    virtual bool getTouchBlock() const { return touchBlock; }
    virtual void setTouchBlock(bool value) { touchBlock = value; }

    // Claims the touch while the touch block is on.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event) { return touchBlock; }
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event) {}
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event) {}
    // A touch the system took away: never an action of the player.
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event) {}

    // The design area, an invisible sprite at the layer's centre.
    engine::Sprite* getContainer();
    // The design area's size in a layer of that size, and its width in the frame's pixels on this
    // screen (0 before the screen has a size).
    static engine::Size containerSize(const engine::Size& layer);
    static float containerPixelsWide();
    // A point of the container's space in the layer's space.
    engine::Vec2 ContainerPoint(const engine::Vec2& p);
    // y of the top row of every screen.
    float getHeaderUIDefaultPosY() const;

    // A plain sprite over the whole layer, behind everything.
    engine::Sprite* getBg();
    // While the background colour is shown opaque over the whole screen, nothing drawn before the
    // layer can show: a screen such as the shop or the wheel hides the play field under it.
    bool coversScreen(const engine::AffineTransform& parentTransform, const engine::DisplayState& parent) const override;
    // Greys the background colour sprite by night mode, when it exists.
    void refresh_dark_mode_bg_colorsprite();
    // Builds or refreshes the theme's background picture (and the decorations of theme 7009).
    void refresh_dark_mode_bg_img();

    engine::Label* getTitleLabel();
    // The owner wires its call-back.
    ZQButton* getBackButton();
    engine::Sprite* getHeader();

protected:
    bool touchBlock = false;
    ZQButton* backButton = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Sprite* container = nullptr;
    engine::Sprite* bgColorSprite = nullptr;
    engine::Sprite* header = nullptr;
    engine::Sprite* themeBgImage = nullptr;
    std::vector<engine::Sprite*> themeDecorations;
};
