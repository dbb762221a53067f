/*
 * Dresses the ball in a skin, gives it a tail and a body, and moves it while a basket holds it.
 * refresh_ui() picks between the ball's own picture and a skeleton child, which is made once and
 * then reused for other spine skins. prepare() needs the ball to have its size, parent and
 * position already. updateBall() then runs per frame: it places and turns the ball first, because
 * the effects, the tail and the skeleton all read that result.
 */
#include "gameplay/Ball.h"

#include <vector>

#include "app/SpaceDirector.h"
#include "engine/core/Random.h"
#include "engine/render/BlendFunc.h"
#include "gameplay/PhysicsCategories.h"
#include "gameplay/ThemeLooks.h"
#include "gameplay/physics/PhysicsUnits.h"
#include "shop/Shop.h"
#include "shop/ShopManager.h"

namespace {

constexpr const char* kDefaultPicture = "balls/ball_0.png";
constexpr const char* kSkeletonFolder = "spine/challenge_balls/";
constexpr const char* kSkeletonName = "balls";
constexpr SHOP_ITEM kLastBall = 6999;

// Each frame a resting ball closes this share of the way to its ball point...
constexpr float kEase = 0.35f;
// ...until it is this close, in ball widths; from then on it sits on the point.
constexpr float kSettleDistance = 0.05f;

}  // namespace

Ball* Ball::create() { return engine::createAutoreleased<Ball>(); }

Ball::~Ball() = default;

bool Ball::init() {
    if (!ZQPhysicsSprite::init()) return false;
    set_picture(this, kDefaultPicture, "");
    refresh_ui(0);
    return true;
}

bool Ball::shows_skin_picture(SHOP_ITEM item) {
    // The skeleton alone draws these skins; the ball's picture stays as it was.
    return !(item >= 4000 && item <= 5999) && !(item >= 6000 && item <= 6002);
}

float Ball::width() const { return scaled_width(this); }

void Ball::refresh_ui(SHOP_ITEM item) {
    spineSkin = false;
    skin = item != 0 ? item : ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS);
    if (skin == kRandomBall) {
        // The flag is set here but not cleared for other items, so it survives when
        // enable_random_ball() calls back with the skin it drew.
        randomBall = true;
    } else if (shows_skin_picture(skin)) {
        set_picture(this, Shop::getItemImgPath(skin), kDefaultPicture);
    }
    if (!is_spine_skin(skin)) {
        if (spineAnimation) spineAnimation->setVisible(false);
        // Undoes the zero opacity that an earlier spine skin left on the ball's own picture.
        setOpacity(255);
        return;
    }
    setOpacity(0);
    // This must come before animate_spine(), which returns at once while spineSkin is false.
    spineSkin = true;
    animate_spine(BALL_SPINE_ANIMATION_IDLE);
    if (spineAnimation) spineAnimation->setVisible(true);
}

engine::SkeletonAnimation* Ball::getBallSpineAnimation() {
    if (spineAnimation) return spineAnimation;
    engine::SkeletonAnimation* skeleton =
        SpaceDirector::getInstance()->get_spine_skeleton_animation(kSkeletonFolder, kSkeletonName, true, true, 1);
    if (!skeleton) return nullptr;
    skeleton->clearTracks();
    skeleton->update(0);
    const engine::Size own = getContentSize();
    // Scales the skeleton to the ball's unscaled width, as a child also takes on the ball's scale:
    // a ball 100 wide and a box 250 wide give 0.4. An empty box leaves the scale alone and avoids
    // a division by zero.
    if (const float box = skeleton->getBoundingBox().size.width; box > 0) skeleton->setScale(own.width / box);
    skeleton->setPosition(own.width / 2, own.height / 2);
    addChild(skeleton);
    spineAnimation = skeleton;
    return spineAnimation;
}

void Ball::animate_spine(BALL_SPINE_ANIMATION_STATES state) {
    if (!spineSkin) return;
    setOpacity(0);
    engine::SkeletonAnimation* skeleton = getBallSpineAnimation();
    if (!skeleton) return;
    const std::string prefix = get_challenge_ball_spine_name(skin);
    if (state == BALL_SPINE_ANIMATION_IDLE) {
        skeleton->setAnimation(0, prefix + "_idle", true);
    } else if (state == BALL_SPINE_ANIMATION_ACTIVE) {
        skeleton->setAnimation(0, prefix + "_active", false);
        // Queued behind the active animation on the same track, so idle takes over when that one
        // ends.
        skeleton->addAnimation(0, prefix + "_idle", true, 0);
    }
}

void Ball::prepare(b2World* world) {
    Default_bits = collision::MASK_BALL;
    const float w = width();
    // Without a parent there is nowhere to put the tail, so it is left for a later call. The check
    // on tail keeps a repeated call from adding a second one.
    if (engine::Node* parent = getParent(); parent && !tail) {
        tail = CustomMotionStreak::create(0.3f, 1.5f, w, {120, 120, 120}, "tail.png");
        if (tail) {
            tail->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
            tail->setVisible(false);
            parent->addChild(tail.get(), getLocalZOrder() - 1);
        }
    }
    if (!world || body) return;
    createBody(world, b2_staticBody);
    physics::addCircle(body, w / 2 * physics::METRES_PER_POINT,
                       physics::material(1, 0.25f, 0.1f, false, collision::CATEGORY_BALL, Default_bits));
    bodyFollowsSprite = true;
}

void Ball::enable_random_ball() {
    std::vector<SHOP_ITEM> balls;
    // The random item itself is left out, since it stands for a draw and refresh_ui() sets no
    // picture for it. With no candidate left the ball keeps its present skin.
    for (SHOP_ITEM item : ShopManager::getInstance()->get_items_purchased(SHOP_ITEMS_CATEGORY_ALL))
        if (item != kRandomBall && item <= kLastBall) balls.push_back(item);
    if (balls.empty()) return;
    refresh_ui(balls[engine::random::randomInt(0, static_cast<int>(balls.size()) - 1)]);
}

void Ball::setTailVisible(bool visible) {
    if (!tail) return;
    tail->setVisible(visible);
    if (visible) tail->reset();
}

void Ball::updateBall(const engine::Vec2& target, float rotation, float dt) {
    // Only a static body that follows the sprite is steered from here; otherwise the position and
    // rotation are left alone.
    if (body && body->GetType() == b2_staticBody && bodyFollowsSprite) {
        if (settled) {
            setPosition(target);
        } else {
            // Each call leaves 65% of the gap. From 100 points away with a ball 40 wide, the gap
            // is 65, then 42.25, and drops below the limit of 2 on the tenth call; the call after
            // that puts the ball exactly on the target.
            const engine::Vec2 next = getPosition() * (1 - kEase) + target * kEase;
            setPosition(next);
            if (next.distance(target) < kSettleDistance * getContentSize().width * getScaleX()) settled = true;
        }
        setRotation(rotation);
    }
    updateFire(dt);
    updateSmoke(dt);
    // The tail lives beside the ball, so it follows the ball's position in their parent.
    if (tail) tail->setPosition(getPosition());
    // Uses the rotation set above. The skeleton outlives a change to a plain skin, hence the check
    // on spineSkin.
    if (spineAnimation && !settled && spineSkin) spineAnimation->setRotation(spine_counter_rotation(skin) * getRotation());
}
