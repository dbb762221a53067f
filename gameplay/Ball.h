#pragma once
// The player's ball: a physics sprite with one circle fixture, dressed in the skin selected in the
// shop. A skin is a plain picture or a skeleton animation ("spine skin"). While the ball rests in
// a basket it eases into the basket's ball point and turns with it; in flight the world throws and
// watches it. During a perfect streak it smokes, then burns: a halo, embers and flames spawn
// around it in the skin's flame colours. The random skin (5010) shows another owned ball at each
// throw.
//
// Outside the gameplay (shop cells, popups) a ball is only a picture: create(), refresh_ui(),
// animate_spine(); it gets a body only from prepare().
#include <box2d/box2d.h>

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Ref.h"
#include "gameplay/CustomMotionStreak.h"
#include "gameplay/physics/ZQPhysicsSprite.h"
#include "shop/ShopItem.h"

enum BALL_SPINE_ANIMATION_STATES : int {
    BALL_SPINE_ANIMATION_IDLE = 0,
    BALL_SPINE_ANIMATION_ACTIVE = 1,
};

class Ball : public ZQPhysicsSprite {
public:
    static constexpr SHOP_ITEM kRandomBall = 5010;

    static Ball* create();
    ~Ball() override;
    // The picture "balls/ball_0.png", then the selected skin.
    bool init() override;

    // Shows a skin; 0 is the shop's selected ball.
    void refresh_ui(SHOP_ITEM item);
    // The tail (hidden) beside the ball in its parent, and a static circle body of half the
    // ball's width that follows the sprite. Add and place the ball first.
    void prepare(b2World* world);

    // The animation prefix of a spine skin; "tomator" for any other item.
    static std::string get_challenge_ball_spine_name(SHOP_ITEM item);
    // The factor by which a spine skin's skeleton turns against the ball's rotation.
    static float spine_counter_rotation(SHOP_ITEM item);
    static bool is_spine_skin(SHOP_ITEM item);
    // Whether refresh_ui shows the skin's own picture ("balls/..."): not for the skins whose
    // skeleton draws over the picture the ball already has.
    static bool shows_skin_picture(SHOP_ITEM item);

    // Idle (looping), or active once and then idle; nothing for a plain skin.
    void animate_spine(BALL_SPINE_ANIMATION_STATES state);
    // The skin's skeleton, made on first need; null when it cannot be made.
    engine::SkeletonAnimation* getBallSpineAnimation();

    // Per frame: `target` is the holding basket's ball point in the ball's parent space,
    // `rotation` the basket's rotation, `dt` the step.
    void updateBall(const engine::Vec2& target, float rotation, float dt);

    // A random owned ball (at each throw while randomBall is set).
    void enable_random_ball();
    // Back to the selected skin; randomBall stays as it is.
    void disable_random_ball() { refresh_ui(0); }
    // Shows or hides the tail; showing starts it afresh.
    void setTailVisible(bool visible);

    virtual unsigned short getDefault_bits() const { return Default_bits; }
    virtual void setDefault_bits(unsigned short bits) { Default_bits = bits; }

    engine::RefPtr<CustomMotionStreak> tail;  // in the ball's parent; null until prepare
    bool settled = true;     // at rest on the holding basket's ball point
    bool inFlight = false;   // kept by the world
    bool fireMode = false;   // halo, embers and flames
    bool smokeMode = false;  // smoke puffs
    bool pinataHit = false;  // kept by the free-gift scene
    float flameTimer = 0, emberTimer = 0, smokeTimer = 0;  // seconds since the last of each
    engine::Sprite* halo = nullptr;  // a child while the ball burns
    SHOP_ITEM skin = 0;              // 0 before the first refresh_ui
    bool randomBall = false;         // the random skin is selected
    bool spineSkin = false;          // the skin is drawn by spineAnimation
    engine::SkeletonAnimation* spineAnimation = nullptr;  // a child, kept once made

protected:
    unsigned short Default_bits = 0xFFFF;  // the fixture's mask bits

private:
    // The width the effects and the body are sized by.
    float width() const;
    void updateFire(float dt);
    void updateSmoke(float dt);
    void spawnEmber(float w);
    void spawnFlame(float w);
    void spawnPuff(float w);
    // A point around the ball's centre, as embers and puffs start from.
    engine::Vec2 pointAround(float w) const;
};
