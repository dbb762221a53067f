// The world's creation, the preparation of a run, its looks and the small queries of the scene.
#include "gameplay/Gameplayb2d.h"

#include "app/SoundDirector.h"
#include "app/SpaceDirector.h"
#include "challenges/Challenges.h"
#include "engine/core/Actions.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "gameplay/Ball.h"
#include "gameplay/Basket.h"
#include "gameplay/BouncyCircle.h"
#include "gameplay/CrossshairBall.h"
#include "gameplay/CustomWall.h"
#include "gameplay/HoopProtector.h"
#include "gameplay/PhysicsCategories.h"
#include "gameplay/TokenCollectable.h"
#include "gameplay/physics/PhysicsUnits.h"

namespace {

constexpr int kTrajectoryDots = 10;
constexpr const char* kDotPicture = "circle_0_small.png";
const engine::Color3B kDefaultDotColor{242, 166, 59};

// The trajectory dots' colour by theme and night mode.
engine::Color3B trajectoryDotColor(const ThemeState& state) {
    // Only 7004 and 7009 have a separate night colour; the others look the same by day and night.
    switch (state.theme) {
        case 7002: return {203, 121, 234};
        case 7003: return {249, 93, 189};
        case 7004: return state.night ? engine::Color3B{115, 119, 255} : engine::Color3B{39, 136, 255};
        case 7005: return {246, 141, 39};
        case 7006: return {252, 161, 40};
        case 7009: return state.night ? engine::Color3B{245, 192, 145} : engine::Color3B{128, 59, 136};
        case 7010: return {209, 75, 82};
        default: return kDefaultDotColor;
    }
}

// Scales a skeleton so that its posed bounding box is `width` wide.
void fitSkeletonWidth(engine::Node* skeleton, float width) {
    const float w = skeleton->getBoundingBox().size.width;
    // The current scale is corrected rather than replaced: a skeleton at scale 0.5 that measures
    // 50 goes to scale 1 for a width of 100. An empty box is left alone, which avoids a division
    // by zero.
    if (w > 0) skeleton->setScale(skeleton->getScale() * width / w);
}

// The first basket with the smallest (or largest) y.
Basket* extremeBasket(const std::vector<Basket*>& baskets, bool lowest) {
    // Stays null for an empty list. The comparisons are strict, so for heights 300, 120, 120 the
    // lowest is the second basket.
    Basket* found = nullptr;
    for (Basket* b : baskets) {
        const float y = b->getPositionY();
        if (!found || (lowest ? y < found->getPositionY() : y > found->getPositionY())) found = b;
    }
    return found;
}

}  // namespace

Gameplayb2d* Gameplayb2d::create() { return engine::createAutoreleased<Gameplayb2d>(); }

Gameplayb2d::~Gameplayb2d() {
    // The paths were stored when they were preloaded; asking obstacle_pictures again could name
    // other files if the theme has changed since.
    for (const std::string& path : obstaclePicturesKept) engine::TextureCache::getInstance().letGoOfPreload(path);
}

Gameplayb2dEvents& Gameplayb2d::report() {
    struct Nobody final : Gameplayb2dEvents {};
    // One shared do-nothing listener lets callers report without testing `events` for null.
    static Nobody nobody;
    return events ? *events : nobody;
}

bool Gameplayb2d::init() { return ZQPhysicsLayer::init(); }

float Gameplayb2d::designWidth() { return getContainer()->getContentSize().width; }
float Gameplayb2d::designHeight() { return getContainer()->getContentSize().height; }

void Gameplayb2d::play_sound(const std::string& name) { SoundDirector::getInstance()->playSound(name, false); }

SHOP_ITEM Gameplayb2d::ball_skin() const { return ball ? ball->skin : 0; }

bool Gameplayb2d::game_prepare(bool animated) {
    // is_challenge and challenge_type must be set before this call. Outside a challenge the index
    // 0 goes unread.
    return prepare_run(is_challenge ? Challenges::get_current_challenge_index(challenge_type) : 0, animated);
}

bool Gameplayb2d::game_prepare_challenge(int index, bool animated) {
    // Stays on for this layer; the family still comes from challenge_type, which the caller sets.
    is_challenge = true;
    return prepare_run(index, animated);
}

bool Gameplayb2d::prepare_run(int challengeIndex, bool animated) {
    const float W = designWidth(), H = designHeight();
    const engine::Size layer = getContentSize();
    // Gravity scales with the design height: H = 1000 gives −65. getNormalGravity repeats the
    // factor, so change both together.
    world->SetGravity(b2Vec2(0, -0.065f * H));
    add_side_walls();
    // The ball comes before the ghost ball, which is placed on it further down.
    addBall({layer.width / 2, layer.height / 2});

    if (is_challenge) {
        lives = Challenges::get_challenge_lives(challenge_type);
        challenge_index = challengeIndex;
        // Must be loaded before place_challenge_layout, which reads it and picks the current
        // basket.
        challenge_layout = Challenges::get_challenge_by_id(challenge_index, challenge_type);
        place_challenge_layout(animated);
    } else {
        for (int i = 0; i < baskets_to_add; ++i) {
            Basket* b = add_basket(false, 0);
            // Only the first basket becomes the starting one. If it could not be made,
            // current_basket stays as it was and the result below tells the caller.
            if (i == 0 && b) {
                current_basket = b;
                b->startBasket = true;
            }
        }
    }

    // A challenge without a layout (no such challenge, a damaged store) has no basket to start in.
    if (current_basket) {
        // The run opens with the ball in this basket, so it is marked as already scored and closed
        // to catching.
        current_basket->setHaveBall();
        current_basket->canCatchBall = false;
        current_basket->scored = true;
        current_basket->set_disabled();
    }

    ghost_ball = CrossshairBall::create();
    if (ghost_ball) {
        // Width and position must be set before prepare, which takes the circle's radius from the
        // bounding box: W = 400 gives a ghost 10 wide with a radius of 5, a quarter of the ball's
        // size.
        fit_width(ghost_ball, 0.025f * W);
        ghost_ball->setPosition(ball ? ball->getPosition() : engine::Vec2{layer.width / 2, layer.height / 2});
        addChild(ghost_ball, 10);
        ghost_ball->prepare(world);
        ghost_ball->setVisible(false);
    }
    for (int i = 0; i < kTrajectoryDots; ++i) {
        engine::Sprite* dot = engine::Sprite::create(kDotPicture);
        // A dot that fails to load is skipped, so trajectory_dots may hold fewer than
        // kTrajectoryDots; loop over the vector, not the constant.
        if (!dot) continue;
        fit_width(dot, 0.025f * W);
        // Holds until game_refresh_theme_ui applies the theme's colour.
        dot->setColor(kDefaultDotColor);
        addChild(dot, 20);
        trajectory_dots.push_back(dot);
    }
    hideTrajectory();

    tutorial_finger = SpaceDirector::getInstance()->get_spine_skeleton_animation("spine/finger/", "tutorial", true, true, 1);
    if (tutorial_finger) {
        // Clearing the tracks and updating by 0 settles the pose before it is measured; the
        // looping animation starts only after the scale is fixed.
        tutorial_finger->clearTracks();
        tutorial_finger->update(0);
        fitSkeletonWidth(tutorial_finger, 0.15f * W);
        tutorial_finger->setPosition(0.255f * W, 0.205f * H);
        // Goes into the container, which is what W and H measure, while the ball, walls and dots
        // are children of the layer.
        getContainer()->addChild(tutorial_finger, 99);
        tutorial_finger->setAnimation(0, "idle_2", true);
    }
    scheduleUpdate();
    // Updates are scheduled even when this is false, so the caller must act on the result.
    return current_basket != nullptr;
}

std::vector<std::string> Gameplayb2d::obstacle_pictures() {
    std::vector<std::string> paths;
    // Lists one theme's pictures. Both loops include their end values, so the enum values between
    // them must stay consecutive.
    const auto add = [&paths](SHOP_ITEM theme) {
        for (int size = CUSTOM_WALL_SMALL; size <= CUSTOM_WALL_VERY_LARGE; ++size)
            paths.push_back(CustomWall::picture_path(theme, size));
        for (int type = HOOP_PROTECTOR_1; type <= HOOP_PROTECTOR_4; ++type)
            paths.push_back(HoopProtector::picture_path(theme, type));
        paths.push_back(BouncyCircle::picture_path(theme));
    };
    const SHOP_ITEM theme = theme_look::current().theme;
    add(theme);
    // Skipped when the default theme is the current one, so that no path is listed twice.
    if (theme != theme_look::kDefaultTheme) add(theme_look::kDefaultTheme);
    return paths;
}

void Gameplayb2d::add_side_walls() {
    const float W = designWidth();
    const engine::Size layer = getContentSize();
    const float t = 0.01f * W;
    const struct {
        float x;
        // Each wall is shifted outwards by half its thickness so that its inner face lies on the
        // edge of the design area. With W and the layer both 400 wide, t is 4 and the centres are
        // at −2 and 402, putting the faces at 0 and 400.
        int tag;
    } sides[] = {{layer.width / 2 - W / 2 - t / 2, node_tag::LEFT_SIDE_WALL},
                 {layer.width / 2 + W / 2 + t / 2, node_tag::RIGHT_SIDE_WALL}};
    for (const auto& side : sides) {
        ZQPhysicsSprite* wall = ZQPhysicsSprite::create();
        if (!wall) continue;
        wall->setTextureRect({0, 0, t, layer.height});
        // The sprite is there to carry the body and is never meant to be seen.
        wall->setOpacity(0);
        wall->setPosition(side.x, layer.height / 2);
        addChild(wall, 99, side.tag);
        wall->createBody(world, b2_staticBody);
        b2PolygonShape box;
        // Half extents again, converted from points to metres.
        box.SetAsBox(t / 2 / physics::PTM_RATIO, layer.height / 2 / physics::PTM_RATIO);
        b2FixtureDef def = physics::material(0, 0, 0.85f, false, collision::CATEGORY_WALL, collision::MASK_SIDE_WALL);
        def.shape = &box;
        wall->body->CreateFixture(&def);
        wall->bodyFollowsSprite = true;
        side_walls.push_back(wall);
    }
}

Ball* Gameplayb2d::addBall(const engine::Vec2& at) {
    Ball* b = Ball::create();
    if (!b) return nullptr;
    fit_width(b, 0.1f * designWidth());
    b->setPosition(at);
    addChild(b, 10, node_tag::BALL);
    b->prepare(world);
    // `ball` now means the newest ball; an earlier one is not removed here and stays in the scene.
    ball = b;
    return b;
}

void Gameplayb2d::game_refresh_theme_ui() {
    const ThemeState state = theme_look::current();
    if (weather_layer) weather_layer->backdropNode()->removeFromParentAndCleanup(true);
    // The pointer is replaced straight after the old backdrop is removed, since that node may no
    // longer exist. Without a maker it becomes null.
    weather_layer = make_backdrop ? make_backdrop() : nullptr;
    if (weather_layer) addChild(weather_layer->backdropNode());
    for (Basket* b : baskets) b->refresh_ui();
    for (CustomWall* w : walls) w->refresh_ui();
    for (HoopProtector* p : hoop_protectors) p->refresh_ui();
    for (BouncyCircle* c : bouncers) c->refresh_ui();
    for (TokenCollectable* t : token_pickups) t->refresh_ui();
    const engine::Color3B dotColor = trajectoryDotColor(state);
    for (engine::Sprite* dot : trajectory_dots) dot->setColor(dotColor);
}

void Gameplayb2d::game_refresh_balls_ui(SHOP_ITEM item) {
    if (!ball) return;
    // Cleared before the refresh, so that refresh_ui already sees the flag off.
    ball->randomBall = false;
    ball->refresh_ui(item);
}

engine::SkeletonAnimation* Gameplayb2d::get_target_animation() {
    // The position below reads baskets[1], so two baskets are needed even when the animation
    // already exists.
    if (baskets.size() < 2) return nullptr;
    // Built on the first call and kept; later calls only move it to the present second basket.
    if (!target_animation) {
        target_animation = SpaceDirector::getInstance()->get_spine_skeleton_animation("spine/basket_target/", "goal", true, true, 1);
        if (!target_animation) return nullptr;
        target_animation->clearTracks();
        target_animation->update(0);
        fitSkeletonWidth(target_animation, 0.15f * designWidth());
        addChild(target_animation, 99);
        target_animation->setAnimation(0, "idle", true);
        // Starts clear, so the caller has to raise the opacity to show it.
        target_animation->setOpacity(0);
    }
    // The offset is a tenth of the design height: 100 above the basket for H = 1000.
    target_animation->setPosition(baskets[1]->getPosition() + engine::Vec2{0, 0.1f * designHeight()});
    return target_animation;
}

Basket* Gameplayb2d::get_first_basket() const { return extremeBasket(baskets, true); }
Basket* Gameplayb2d::get_last_basket() const { return extremeBasket(baskets, false); }

Basket* Gameplayb2d::get_basket_by_local_id(int id) const {
    // If several baskets share an id, the one created earliest wins, as long as the list keeps its
    // creation order.
    for (Basket* b : baskets)
        if (b->localId == id) return b;
    return nullptr;
}

void Gameplayb2d::fadeout_bottom_basket() {
    if (baskets.empty()) return;
    Basket* b = baskets.front();
    // The parts are faded one by one and any of them may be null. Only the look changes: the
    // basket stays in `baskets` and is still found by the queries above.
    engine::Node* parts[] = {b->backHoop.get(), b->net, b->frontHoop, b->effectAnimation};
    for (engine::Node* part : parts)
        if (part) part->runAction(engine::FadeTo::create(0.15f, 0));
}

// Must match the value prepare_run gives the world.
engine::Vec2 Gameplayb2d::getNormalGravity() { return {0, -0.065f * designHeight()}; }

void Gameplayb2d::after(float delay, std::function<void()> fn) { engine::runAfter(this, delay, std::move(fn)); }
