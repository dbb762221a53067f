/*
 * Shows the gameplay objects side by side on a physics layer without gravity. A basket at the top
 * aims and fires its animations by dragging, two burning balls circle below it, and the lower half
 * holds a day and a night panel of obstacles. One clock in update drives it: whole steps of that
 * clock change the panels' theme and the burning balls' skins, and the clock itself gives the
 * balls' place on their orbits. The drag handlers work on the aiming basket, whose pullPower
 * decides between a throw and a denied shot.
 */
#include "gameplay/ObjectsSandbox.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "gameplay/Ball.h"
#include "gameplay/Basket.h"
#include "gameplay/BouncyCircle.h"
#include "gameplay/CustomWall.h"
#include "gameplay/HoopProtector.h"
#include "gameplay/TokenCollectable.h"
#include "gameplay/physics/ZQPhysicsLayer.h"

namespace {

using engine::Vec2;

constexpr const char* kFont = "fonts/NotoSans-Regular.ttf";
constexpr float kThemeSeconds = 2.5f;
constexpr float kSkinSeconds = 1.2f;
constexpr float kDeadZone = 0.015f;      // of the width: shorter drags do nothing
constexpr float kThrowThreshold = 0.475f;
constexpr float kPi = 3.14159265358979f;
// Stepped through by the burning balls, three places apart.
constexpr SHOP_ITEM kSkins[] = {2000, 2012, 3003, 2031, 4006, 2045, 5010, 6001, 2062};

const engine::Color3B kDayColor{222, 222, 222};
const engine::Color3B kNightColor{40, 40, 40};

engine::Label* addLabel(engine::Node* parent, const std::string& text, const Vec2& at, float size,
                        const engine::Color3B& color) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, size);
    // Callers that keep the label test for null before using it.
    if (!label) return nullptr;
    label->setPosition(at);
    label->setColor(color);
    parent->addChild(label, 50);
    return label;
}

// One half of the obstacle area: everything in one theme, by day or by night.
struct ThemePanel {
    bool night = false;
    engine::Label* title = nullptr;
    std::vector<BouncyCircle*> bouncers;
    std::vector<TokenCollectable*> tokens;
    std::vector<CustomWall*> walls;
    std::vector<HoopProtector*> shields;
    std::vector<Basket*> baskets;

    // Redresses the objects in place without rebuilding them. night stays fixed for a panel, so
    // the two panels show one theme in both lights.
    void refresh(SHOP_ITEM theme) const {
        const ThemeState state{theme, night};
        for (auto* o : bouncers) o->refresh_ui(state);
        for (auto* o : tokens) o->refresh_ui(state);
        for (auto* o : walls) o->refresh_ui(state);
        for (auto* o : shields) o->refresh_ui(state);
        for (auto* o : baskets) o->refresh_ui(state);
        const std::string folder = theme_look::folder(theme);
        if (title)
            title->setString(std::to_string(theme) + " " + (folder.empty() ? "default" : folder) +
                             (night ? " (night)" : " (day)"));
    }
    // Walls and shields are left out: they get no per-frame call from here.
    void update(float dt) const {
        for (auto* o : bouncers) o->updateObject(dt);
        for (auto* o : tokens) o->updateObject(dt);
        for (auto* o : baskets) o->updateBasket(dt);
    }
};

class ObjectsSandboxLayer : public ZQPhysicsLayer {
public:
    bool init() override {
        if (!ZQPhysicsLayer::init()) return false;
        // Keeps dynamic bodies from falling out of the display.
        world->SetGravity({0, 0});
        size_ = engine::Director::getInstance().getVisibleSize();
        setContentSize(size_);
        buildAimingBasket();
        buildBurningBalls();
        buildPanel(panels_[0], false, {0, 0});
        buildPanel(panels_[1], true, {size_.width / 2, 0});
        // Both panels must be filled by now, as refresh just visits the objects already in their
        // lists.
        for (const ThemePanel& p : panels_) p.refresh(theme_look::kDefaultTheme);
        listenToDrags();
        return true;
    }

    void update(float dt) override {
        ZQPhysicsLayer::update(dt);
        clock_ += dt;
        const auto themeStep = static_cast<int>(clock_ / kThemeSeconds);
        // themeStep_ starts at 0, so the default look given in init stays for the first 2.5 s.
        // Later steps count on from the first theme and wrap after the last.
        if (themeStep != themeStep_) {
            themeStep_ = themeStep;
            const SHOP_ITEM theme = theme_look::kFirstTheme + themeStep % (theme_look::kLastTheme - theme_look::kFirstTheme + 1);
            for (const ThemePanel& p : panels_) p.refresh(theme);
        }
        const auto skinStep = static_cast<int>(clock_ / kSkinSeconds);
        // skinStep_ starts at -1, so the balls get a skin on the first frame. At step 0 they take
        // entries 0 and 3 of the nine; at step 6 they take 6 and, wrapped round, 0.
        if (skinStep != skinStep_) {
            skinStep_ = skinStep;
            for (size_t i = 0; i < burning_.size(); ++i)
                burning_[i]->refresh_ui(kSkins[(skinStep + 3 * i) % std::size(kSkins)]);
        }
        for (size_t i = 0; i < burning_.size(); ++i) {
            // Half a turn per second, with the second ball half a turn behind the first, so they
            // are at opposite sides of their orbits.
            const float a = clock_ * kPi + i * kPi;
            burning_[i]->setPosition(orbitCentres_[i] + Vec2{std::cos(a), std::sin(a)} * (0.06f * size_.width));
            burning_[i]->updateBall({}, 0, dt);
        }
        if (basket_ && ball_) {
            basket_->updateBasket(dt);
            // The basket is updated first, so the ball is handed this frame's place and rotation.
            ball_->updateBall(convertToNodeSpace(basket_->get_ball_pos_in_basket()), basket_->getRotation(), dt);
        }
        for (const ThemePanel& p : panels_) p.update(dt);
    }

private:
    void buildAimingBasket() {
        const float w = size_.width;
        // The basket is added above the ball, 15 against 10, so it is drawn over the ball it
        // holds.
        basket_ = Basket::createWithSize({0.25f * w, 0.25f * w});
        basket_->setPosition(w / 2, 0.8f * size_.height);
        addChild(basket_, 15);
        basket_->prepare(world);
        basket_->setHaveBall();

        ball_ = Ball::create();
        // Scales by the picture's own width, so the ball comes out a tenth of the screen wide.
        ball_->setScale(0.1f * w / ball_->getContentSize().width);
        ball_->setPosition(basket_->getPosition());
        addChild(ball_, 10);
        ball_->prepare(world);

        power_ = addLabel(this, "power 0.00 - drag anywhere to aim", {w / 2, 0.66f * size_.height}, 0.035f * w,
                          {240, 240, 240});
    }

    void buildBurningBalls() {
        const float w = size_.width, y = 0.57f * size_.height;
        const char* captions[] = {"fire", "smoke"};
        for (int i = 0; i < 2; ++i) {
            Ball* ball = Ball::create();
            ball->setScale(0.1f * w / ball->getContentSize().width);
            // At 25% and 75% of the width. The centre is stored because update recomputes the
            // position from it each frame; adding to the last position would drift.
            orbitCentres_.push_back({w * (0.25f + 0.5f * i), y});
            ball->setPosition(orbitCentres_.back());
            addChild(ball, 10);
            // One ball shows fire and the other smoke, matching the captions.
            ball->fireMode = i == 0;
            ball->smokeMode = i == 1;
            burning_.push_back(ball);
            addLabel(this, captions[i], {orbitCentres_.back().x, y - 0.12f * w}, 0.03f * w, {240, 240, 240});
        }
    }

    void buildPanel(ThemePanel& panel, bool night, const Vec2& origin) {
        panel.night = night;
        const float pw = size_.width / 2, ph = 0.5f * size_.height, w = size_.width;
        engine::LayerColor* bg = engine::LayerColor::create({0, 0, 0, 255}, pw, ph);
        bg->setColor(night ? kNightColor : kDayColor);
        bg->setPosition(origin);
        addChild(bg, 0);
        // Places things by share of the panel. On a 400 by 800 screen a panel is 200 by 400, so
        // (0.3, 0.83) is 60 across and 332 up from its origin.
        auto at = [&](float fx, float fy) { return origin + Vec2{fx * pw, fy * ph}; };
        panel.title = addLabel(this, "", at(0.5f, 0.95f), 0.03f * w, night ? kDayColor : kNightColor);

        BouncyCircle* bouncer = BouncyCircle::createWithSize({0.09f * w, 0.09f * w});
        bouncer->setPosition(at(0.3f, 0.83f));
        addChild(bouncer, 15);
        bouncer->prepare(world);
        // Comes after addChild because a path is laid out in the object's parent and needs its
        // position settled. The 0.5 starts the bouncer midway along its line of 4 dots.
        bouncer->set_moving(OBJECT_MOVING_HORIZONTAL, 0.5f, 4, 0, 0, true);
        panel.bouncers.push_back(bouncer);

        TokenCollectable* token = TokenCollectable::createWithSize({0.07f * w, 0.07f * w});
        token->setPosition(at(0.78f, 0.82f));
        addChild(token, 15);
        token->prepare(world);
        // Starts at the top of a circle of 0.6 token heights, clockwise; the dot count is 0
        // because a circle works out its own.
        token->set_moving(OBJECT_MOVING_CIRCLE, 0, 0, 0, 0.6f, true);
        panel.tokens.push_back(token);

        for (int size = CUSTOM_WALL_SMALL; size <= CUSTOM_WALL_VERY_LARGE; ++size) {
            // Just the medium wall spins, and it stands apart on the right where it has room to
            // turn. The others are stacked on the left, 6% of the panel height between successive
            // sizes.
            const CUSTOM_WALL_PARAMS spin{size == CUSTOM_WALL_MEDIUM, 1.0f, size % 2 == 0};
            CustomWall* wall = CustomWall::createWithSize({0.015f * w, 0.015f * w}, static_cast<CUSTOM_WALL_SIZE>(size), spin);
            wall->setPosition(spin.spinning ? at(0.78f, 0.55f) : at(0.42f, 0.68f - 0.06f * (size - 1)));
            wall->setRotation(90);
            addChild(wall, 15);
            wall->prepare(world);
            panel.walls.push_back(wall);
        }

        for (int type = HOOP_PROTECTOR_1; type <= HOOP_PROTECTOR_4; ++type) {
            HoopProtector* shield = HoopProtector::createWithSize({0.11f * w, 0.11f * w}, static_cast<HOOP_PROTECTOR_TYPE>(type), {});
            // Types 1 to 4 land at 12.5%, 37.5%, 62.5% and 87.5% of the panel's width.
            shield->setPosition(at(0.125f + 0.25f * (type - 1), 0.36f));
            addChild(shield, 15);
            shield->prepare(world);
            // The spin begins after the shield is placed and prepared; the other three stay still
            // to show their outlines.
            if (type == HOOP_PROTECTOR_4) run_endless_spin(shield, {true, 2.0f, false});
            panel.shields.push_back(shield);
        }

        for (int i = 0; i < 2; ++i) {
            Basket* basket = Basket::createWithSize({0.17f * w, 0.17f * w});
            basket->setPosition(at(0.28f + 0.44f * i, 0.14f));
            addChild(basket, 15);
            basket->prepare(world);
            // The second basket shows the disabled look beside the normal one.
            if (i == 1) basket->set_disabled();
            panel.baskets.push_back(basket);
        }
    }

    void listenToDrags() {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            // Stops what the last release started, so it does not fight the drag over the basket's
            // rotation. Returning true claims the touch, and the move and end handlers need that.
            basket_->disable_all_animations();
            return true;
        };
        listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
            const Vec2 drag = touch->getLocation() - touch->getStartLocation();
            const float distance = drag.length();
            // On a 400 wide screen a drag of up to 6 points is ignored. Coming back inside that
            // range leaves the last rotation and pull as they were.
            if (distance <= kDeadZone * size_.width) return;
            // The basket faces away from the pull: a drag straight down has an angle of -90 and
            // gives rotation 0, while a drag to the left gives -270, the same as 90 clockwise.
            basket_->setRotation(-std::atan2(drag.y, drag.x) * 180 / kPi - 90);
            basket_->scale_grid(distance);
            showPower();
        };
        auto release = [this](engine::Touch*, engine::Event*) {
            // Decided before Reset below, while the pull from the drag still stands. A pull of
            // exactly the threshold is denied.
            if (basket_->pullPower > kThrowThreshold) {
                basket_->animate_on_shot();
                basket_->play_basket_animation(BASKET_ANIMATION_THROW);
            } else {
                basket_->animate_on_denied_shot();
            }
            basket_->rotate_to_defined_rotation();
            basket_->Reset();
            // Repeats the call made when the basket was built, so after the reset it holds its
            // ball again and can be dragged anew.
            basket_->setHaveBall();
            showPower();
        };
        listener->onTouchEnded = release;
        // A cancelled touch ends the drag in the same way, so the basket is not left stretched.
        listener->onTouchCancelled = release;
        engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    }

    void showPower() {
        if (!power_) return;
        char text[64];
        // Uses the same strict comparison as the release, so the hint appears exactly when letting
        // go would throw. snprintf cuts the text to the buffer.
        std::snprintf(text, sizeof text, "power %.2f%s", basket_->pullPower,
                      basket_->pullPower > kThrowThreshold ? " - release to throw" : "");
        power_->setString(text);
    }

    engine::Size size_;
    Basket* basket_ = nullptr;
    Ball* ball_ = nullptr;
    engine::Label* power_ = nullptr;
    std::vector<Ball*> burning_;
    std::vector<Vec2> orbitCentres_;
    ThemePanel panels_[2];
    float clock_ = 0;
    int themeStep_ = 0, skinStep_ = -1;
};

}  // namespace

engine::Scene* createObjectsSandboxScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({28, 32, 40, 255}));
    // If the layer cannot be created, the scene still comes back with its backdrop alone. The tag
    // lets callers find the layer.
    if (auto* layer = engine::createAutoreleased<ObjectsSandboxLayer>()) scene->addChild(layer, 1, OBJECTS_SANDBOX_LAYER_TAG);
    return scene;
}
