#pragma once
// A hoop: an invisible physics sprite whose static body carries the net (from the physics shape
// file), two rim circles and a catch-zone sensor, dressed with a back hoop (behind the ball, in the
// basket's parent), a front hoop, a stretchy net and an effect skeleton. The player aims by
// dragging: the held basket turns and its net stretches with the pull. A basket can travel a
// dotted path, be a challenge's gold basket, be greyed out once passed, and holds the obstacles
// linked to it. The world decides every change of state; the basket carries it out.
//
// A basket whose pictures, skeleton or net outline are missing still works: it keeps its size,
// and a missing net outline is replaced by a plain one, so it can still catch.
#include <box2d/box2d.h>

#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "gameplay/PathHolder.h"
#include "gameplay/ThemeLooks.h"
#include "gameplay/physics/ZQPhysicsSprite.h"

enum BASKET_ANIMATION_TYPE : int {
    BASKET_ANIMATION_THROW = 1,
    BASKET_ANIMATION_PERFECT = 2,
    BASKET_ANIMATION_NOT_PERFECT = 3,
};

class Basket : public ZQPhysicsSprite, public PathHolder {
public:
    static Basket* createWithSize(const engine::Size& size);
    ~Basket() override;
    bool init() override;

    // Pictures, skeleton and body; add the basket to its parent and place it first.
    void prepare(b2World* world);
    // The look of the selected theme and of the basket's state (gold, disabled), and the path
    // dots' colour.
    void refresh_ui();
    void refresh_ui(const ThemeState& state);

    // ---- shot state
    void setCanCatchBall() { canCatchBall = true; }
    // Holds the ball: the net becomes a sensor, so the ball rests on its point untouched.
    void setHaveBall();
    // No power, no ball, cannot catch; the net is solid again.
    void Reset();
    // The pull of a drag `distance` points long: past 0.35 of the basket's width the power grows
    // along an ease-out curve to 1 at 1.85 widths, and the net stretches up to 1.8 times its rest.
    // A shorter drag keeps the last power and stretch.
    void scale_grid(float distance);
    // Where a held ball rests, in world space; (0, 0) without a net.
    engine::Vec2 get_ball_pos_in_basket() const;

    // ---- animations
    void play_basket_animation(BASKET_ANIMATION_TYPE type);
    void animate_on_shot();
    void animate_on_denied_shot();
    // Stops the basket where it is (path and circling too), bounces the net, turns back upright.
    void animate_on_catch();
    // The ball struck the net from below.
    void hitFromBottom();
    void rotate_to_defined_rotation();
    void setDefinedRotation(float degrees) { definedRotation = degrees; }
    // Stops the net's and the basket's motions as aiming starts.
    void disable_all_animations();
    // A burst of sparks as the ball catches fire.
    void activate_firemode();

    // ---- looks
    void set_gold();
    void enable_beems();
    // The passed-basket look; nothing for the start basket.
    void set_disabled();
    // Stops the path and shrinks its dots away (they stay in the scene).
    void animated_destroy_dots();

    // Per frame: a circling basket follows its marker and the back hoop follows the basket.
    void updateBasket(float dt);
    // Puts the basket on a path (see MovingPath.h); prepare, place and add it first.
    void set_moving(OBJECT_MOVING_TYPE type, float start, int dotCount, int angle, float radius, bool clockwise);
    // Marks the basket removed and takes its back hoop, shine, beams and path with it. Linked
    // objects stay.
    void removeFromParentAndCleanup(bool cleanup) override;

    // The width and height the basket's geometry is measured in: its size as drawn, unturned.
    float width() const;
    float height() const;

    engine::Sprite* net = nullptr;             // a child at z 9
    engine::RefPtr<engine::Sprite> backHoop;   // in the basket's parent at z 5
    engine::Sprite* frontHoop = nullptr;       // a child at z 10
    engine::RefPtr<engine::Sprite> beams;      // in the basket's parent at z 4, once lit
    engine::Sprite* goldShine = nullptr;       // a child at z 20, on a gold basket
    float netBaseScaleY = 1, netMaxScaleY = 1;
    engine::Size size;
    float pullPower = 0;  // 0 to 1
    bool haveBall = false;
    bool canCatchBall = false;
    bool clean = true;   // no rim touched since the ball left its basket
    bool removed = false;
    bool scored = false;  // a catch here has been scored
    bool startBasket = false;
    bool hasPath = false;
    bool gold = false;
    bool disabled = false;
    bool fromPattern = false;
    int localId = -1;
    float definedRotation = 0;  // degrees
    int catchCounter = 0;
    engine::SkeletonAnimation* effectAnimation = nullptr;  // a child at z 20, hidden when idle
    engine::Node* starAnchor = nullptr;  // where a coin floats above the basket
    std::vector<ZQPhysicsSprite*> linkedObjects;  // owned by the scene graph

private:
    void buildBody(b2World* world);
    void addNetFixtures();
    void addEffectSkeleton();
    void setNetPicture(const std::string& path);
    void setNetSensor(bool sensor);
    void removeGoldLook();
    void runNetAction(engine::ActionInterval* action, int tag);
};
