#pragma once
// The free gift: a scene of its own in which the player flings balls from one basket at a pinata
// hanging on a rope. Every hit pays a few coins and cracks the pinata; the twelfth bursts it and
// pays the rest of the reward with a handful of tokens. 2.5 s after the burst the scene hands over
// to a new game scene, or once per visit offers one more pinata for a rewarded video.
//
// While it is shown the scene hears the rewarded-video outcomes and the games service; the world
// clock, the mission toasts and the shop manager tell nobody. A new game scene takes them back;
// a scene that goes while it still holds them lets go of them.
//
// Files: FreeGiftScene.cpp (building), FreeGiftSceneAiming.cpp (touch, trajectory, throw, frame,
// contacts), FreeGiftSceneRewards.cpp (hits, burst, pickups), FreeGiftSceneOffer.cpp (the offer).
#include <functional>
#include <vector>

#include "app/AdManager.h"
#include "engine/core/Event.h"
#include "gameplay/FlyingObject.h"
#include "gameplay/physics/ZQPhysicsLayer.h"
#include "platform/GamesService.h"
#include "rewards/Pinata.h"

namespace engine {
class Scene;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace engine
class Ball;
class Basket;
class CoinsAmmountSprite;
class CrossshairBall;
class FreeGiftContinue;
class WeatherLayer;

class FreeGiftScene : public ZQPhysicsLayer, public platform::GamesServiceListener, public AdManagerDelegate {
public:
    static constexpr int kLayerTag = 11250;
    static constexpr int kHitsToBurst = 12;
    // Node tags the contact handling reads.
    static constexpr int TAG_WALL = 2, TAG_RIGHT_WALL = 3, TAG_BALL = 4, TAG_BASKET = 5, TAG_PINATA = 6;
    static constexpr float kThrowThreshold = 0.475f;  // pull strength a release needs
    static constexpr int kDots = 10;

    // A running-ready scene holding the layer (tag 11250), which takes over the ad manager and the
    // games service and silences the world clock, the mission toasts and the shop manager. Null,
    // with every receiver left alone, when the layer cannot be made.
    static engine::Scene* createScene(PINATA_TYPE type);
    static FreeGiftScene* create(PINATA_TYPE type);
    // The free-gift layer of the running scene, or null.
    static FreeGiftScene* running();
    ~FreeGiftScene() override;

    bool init() override;
    // Builds everything: reward, walls, layout, basket, rope, pinata, ball, ghost and dots.
    void prepare();
    void update(float dt) override;

    // ---- touch and keys
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); }
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    // ---- physics
    void collisionContactDidBegin(ZQPhysicsSprite* a, ZQPhysicsSprite* b, b2Vec2 point, ZQPhysicsContact contact) override;
    void collisionContactDidEnd(ZQPhysicsSprite*, ZQPhysicsSprite*, b2Vec2, ZQPhysicsContact) override {}
    void collisionHandle(ZQPhysicsSprite* a, ZQPhysicsSprite* b, const ZQPhysicsContact& contact, bool began);

    // ---- games service: 1000 (connected) keeps the player signed in
    void onConnectionStatusChanged(int status) override;

    // ---- the rewarded video of the one-more offer
    void ad_video_didchange_state(WATCH_VIDEO_TYPE type, WATCH_VIDEO_STATE state) override;
    void didSelect_free_gift_continue_continue();
    void didSelect_free_gift_continue_no_thanks();
    void didSelect_free_gift_continue_timefinished();

    // ---- building blocks
    void add_side_walls();
    void addBall();
    void hideTrajectory();
    void simulateTrajectory();
    static engine::Vec2 get_pinata_offset(PINATA_TYPE type);  // as fractions of the pinata's height
    static float get_lenght_of_rope(PINATA_TYPE type);        // metres
    float get_rotation_by_touch() const;
    float getHeaderUIDefaultPosY() const;

    // ---- hits, burst and pickups
    void add_pinata_hit(const engine::Vec2& point);
    void add_star(const engine::Vec2& point);
    // Coins paid by hit `hit` (a fresh draw); 0 outside 1 to 11.
    static int coins_for_hit(int hit);
    void gameplay_collect_object_with_fly(FLYING_OBJECT_TYPE type, const engine::Vec2& from, int,
                                          std::function<void()> done, float size);
    void bang_stars();
    void explode_tokens_animation(int count, const engine::Vec2& position);
    void remove_effect(engine::SkeletonAnimation* effect);
    void add_wall_hit_effect(const engine::Vec2&) {}
    void shake_screen();

    // ---- state, for the game and its tests
    PINATA_TYPE getPinataType() const { return pinataType; }
    Pinata* getPinata() const { return pinata; }
    Basket* getBasket() const { return basket; }
    Ball* getRestingBall() const { return restingBall; }
    const std::vector<Ball*>& getBalls() const { return balls; }
    const std::vector<engine::Sprite*>& getTrajectoryDots() const { return trajectoryDots; }
    const std::vector<FlyingObject*>& getFlyingPickups() const { return flyingPickups; }
    b2DistanceJoint* getRopeJoint() const { return ropeJoint; }
    ZQPhysicsSprite* getRopeEnd() const { return ropeEnd; }
    engine::Sprite* getRopeSprite() const { return ropeSprite; }
    CoinsAmmountSprite* getCoinCounter() const { return coinCounter; }
    FreeGiftContinue* getOfferPopup() const { return offerPopup; }
    engine::Vec2 getThrowVelocity() const { return throwVelocity; }
    int getHitCount() const { return hitCount; }
    bool isBurst() const { return burst; }
    bool isAiming() const { return aiming; }
    int getRewardLeft() const { return rewardLeft; }
    int getRewardPaid() const { return rewardPaid; }
    int getTokensWon() const { return tokensWon; }
    float designWidth();
    float designHeight();

private:
    explicit FreeGiftScene(PINATA_TYPE type) : requestedPinata(type) {}
    void take_over_services();
    void let_go_of_services();
    void build_layout();
    void build_basket();
    void build_rope_and_pinata();
    void throw_resting_ball();
    void update_balls();
    void update_pickups();
    void update_rope();
    void add_burst_labels(int coins, int tokens);
    void show_offer();
    // Replaces the running scene, through the fade, with a new game scene (once).
    void leave_to_game();
    void set_body_enabled(ZQPhysicsSprite* sprite, bool on);
    void set_playfield_enabled(bool on);
    void realign_coin_counter();

    engine::Vec2 currentTouch;
    engine::Vec2 touchStart;
    CoinsAmmountSprite* coinCounter = nullptr;
    Basket* basket = nullptr;
    Pinata* pinata = nullptr;
    ZQPhysicsSprite* ropeEnd = nullptr;
    b2DistanceJoint* ropeJoint = nullptr;
    engine::Sprite* ropeSprite = nullptr;
    engine::SkeletonAnimation* pinataStars = nullptr;
    CrossshairBall* ghostBall = nullptr;
    FreeGiftContinue* offerPopup = nullptr;
    engine::Sprite* leftBar = nullptr;
    engine::Sprite* rightBar = nullptr;
    engine::Vec2 throwVelocity;  // metres per second
    std::vector<Ball*> balls;    // the resting one included; owned by the scene graph
    Ball* restingBall = nullptr;
    PINATA_TYPE requestedPinata = PINATA_BY_GIFT_ORDER;
    PINATA_TYPE pinataType = PINATA_BY_GIFT_ORDER;
    bool aiming = false;
    float basketAngle = 0;
    int hitEffectAlternation = 0;
    int hitCount = 0;
    bool burst = false;
    int rewardLeft = 0;
    int rewardPaid = 0;
    int tokensWon = 0;
    bool removePinataBody = false;
    bool leaving = false;         // a scene replacement was asked for
    bool videoPending = false;    // the offer's video is showing
    WeatherLayer* backdrop = nullptr;
    std::vector<engine::Sprite*> trajectoryDots;
    std::vector<FlyingObject*> flyingPickups;
    bool servicesTaken = false;
};
