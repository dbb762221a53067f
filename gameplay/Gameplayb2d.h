#pragma once
// The layer in which one run is played: the physics world (through ZQPhysicsLayer), the ball, the
// baskets, obstacles and pickups, the aiming trajectory, the camera and the rules of catching and
// scoring. The game scene makes one per run, sets its delegate, its mission listener and its
// backdrop maker (and, for a challenge, the challenge family), prepares it, forwards touches to it
// and hears of everything through the delegate. The world never listens for touches itself.
//
// Positions are in layer coordinates; the camera moves the layer. W and H are the design area's
// width and height (the physics layer's container). Every pointer to a node is non-owning: the
// scene graph owns the nodes.
#include <functional>
#include <string>
#include <vector>

#include "challenges/ChallengeObject.h"
#include "engine/core/Types.h"
#include "gameplay/Gameplayb2dDelegate.h"
#include "gameplay/Gameplayb2dEvents.h"
#include "gameplay/Gameplayb2dGenerator.h"
#include "gameplay/Gameplayb2dRules.h"
#include "gameplay/WorldBackdrop.h"
#include "gameplay/physics/ZQPhysicsLayer.h"
#include "shop/ShopItem.h"

namespace engine {
class SkeletonAnimation;
class Sprite;
class Touch;
class Event;
}  // namespace engine
class Ball;
class Basket;
class BouncyCircle;
class CrossshairBall;
class CustomWall;
class HoopProtector;
class Star;
class TokenCollectable;

class Gameplayb2d : public ZQPhysicsLayer {
public:
    static Gameplayb2d* create();
    ~Gameplayb2d() override;
    bool init() override;

    // One frame: a fixed 1/60 s physics step whatever `dt`, the held ball, culling, the camera,
    // the stuck watch, the next basket after a catch and the fall test.
    void update(float dt) override;

    // Touches, as the scene forwards them.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A touch the system took away (a call, the app leaving): the net springs back, no throw.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void collisionContactDidBegin(ZQPhysicsSprite* a, ZQPhysicsSprite* b, b2Vec2 point,
                                  ZQPhysicsContact contact) override;
    void collisionContactDidEnd(ZQPhysicsSprite* a, ZQPhysicsSprite* b, b2Vec2 point,
                                ZQPhysicsContact contact) override;

    virtual int getScore() const { return score; }
    virtual void setScore(int value) { score = value; }

    // ---- preparation and looks
    // Builds the run: gravity, side walls, ball, the first baskets (or the challenge's layout),
    // ghost ball, trajectory dots and tutorial hand. False when a challenge has no layout to play
    // (the scene then goes back to the menu).
    bool game_prepare(bool animated);
    // The same for challenge `index` of the run's family, whatever the stored progress (the
    // layout viewer).
    bool game_prepare_challenge(int index, bool animated);
    void game_refresh_theme_ui();
    void game_refresh_balls_ui(SHOP_ITEM item);
    // The tutorial target above the second basket; none with fewer than two baskets.
    engine::SkeletonAnimation* get_target_animation();
    Basket* get_first_basket() const;  // smallest y, the first of equal ones
    Basket* get_last_basket() const;   // largest y, the first of equal ones
    Basket* get_basket_by_local_id(int id) const;
    void fadeout_bottom_basket();
    engine::Vec2 getNormalGravity();
    Ball* addBall(const engine::Vec2& at);

    // ---- layout objects (one record each, at `base` + H × y)
    Basket* add_challenge_basket(const CHALLENGE_OBJECT& o, float base, bool animated, float delay);
    CustomWall* add_custom_wall(const CHALLENGE_OBJECT& o, float base, bool animated, float delay);
    BouncyCircle* add_challenge_bouncy_circle(const CHALLENGE_OBJECT& o, float base, bool animated, float delay);
    HoopProtector* add_hoop_protector(const CHALLENGE_OBJECT& o, float base, bool animated, float delay);
    TokenCollectable* add_token_collectable(const CHALLENGE_OBJECT& o, float base, bool animated, float delay);
    // Places every object of `challenge_layout` on the challenge base line; the first basket
    // becomes the current one.
    void place_challenge_layout(bool animated);

    // ---- generation
    Basket* add_basket(bool animated, float delay);
    void add_star(Basket* basket);
    void addPattern();
    void destroy_unused_baskets() {}

    // ---- aiming
    void simulateTrajectory();
    void hideTrajectory();
    float get_rotation_by_touch() const;

    // ---- run control
    void update_camera(float dt);
    void game_start();
    void game_over();
    void game_pause();
    void game_resume_after_pause();
    void game_continue_watched();
    void game_challenge_continue_watched();
    void ball_drop_to_basket();
    void remove_object_from_any_vector(ZQPhysicsSprite* sprite);

    // ---- contacts and scoring
    void collisionHandle(ZQPhysicsSprite* a, ZQPhysicsSprite* b, const ZQPhysicsContact& contact, bool begin, bool end);
    // The catch of the ball by `basket`'s net.
    void ball_caught_in(Basket* basket);
    void get_score_from_basket(int points);
    int get_challenges_progress(Basket* basket);
    void add_info_label(const std::string& text, const engine::Color3B& color, const engine::Vec2& at, float fontSize,
                        float rise);
    void add_wall_hit_effect(const engine::Vec2& at);

    // ---- state (read and written by the scene as the run goes)
    std::vector<Basket*> baskets;  // creation order: the front is normally the lowest
    std::vector<CustomWall*> walls;
    std::vector<ZQPhysicsSprite*> side_walls;
    std::vector<Star*> coin_pickups;
    std::vector<engine::SkeletonAnimation*> wall_hit_effects;
    std::vector<Ball*> lost_balls;
    std::vector<BouncyCircle*> bouncers;
    std::vector<HoopProtector*> hoop_protectors;
    std::vector<TokenCollectable*> token_pickups;
    ChallengeLayout challenge_layout{{}, -1, 0};
    engine::Vec2 touch_location;
    engine::Vec2 touch_start;
    engine::Vec2 shot_velocity;  // metres per second
    Gameplayb2dDelegate* delegate = nullptr;
    // Hears what the ball missions count; not owned.
    Gameplayb2dEvents* events = nullptr;
    bool is_game_over = false;
    bool is_playing = false;
    bool is_paused = false;
    bool ball_caught = false;
    Basket* current_basket = nullptr;
    Basket* armed_basket = nullptr;
    Basket* last_scored_basket = nullptr;
    Ball* ball = nullptr;
    bool is_aiming = false;
    float aim_rotation = 0;
    CrossshairBall* ghost_ball = nullptr;
    GeneratorMemory generator;  // next side, last side fraction, last gap, last basket x, coin chance
    int perfect_streak = 0;
    int perfect_multiplier = 0;
    int shot_bounces = 0;
    bool continue_offered = false;
    int continue_count = 0;
    int baskets_to_add = 2;
    bool advance_pending = false;
    bool challenge_advance_pending = false;
    bool is_challenge = false;
    bool timer_started = false;
    int lives = 0;
    int challenge_progress = 0;
    world_rules::StuckWatch stuck_watch;  // still time, flight time, last velocity
    int patterns_placed = 0;
    int pattern_counter = 0;
    int last_pattern_id = -1;
    int challenge_index = 0;
    CHALLENGE_TYPE challenge_type = static_cast<CHALLENGE_TYPE>(-1);
    bool ball_thrown = false;
    int bounce_total = 0;
    int points_total = 0;
    int tokens_collected = 0;
    // The theme backdrop, made by `make_backdrop` at every theme refresh; none without a maker.
    WorldBackdropMaker make_backdrop;
    WorldBackdrop* weather_layer = nullptr;
    bool is_challenge_completed = false;
    engine::SkeletonAnimation* tutorial_finger = nullptr;
    engine::SkeletonAnimation* target_animation = nullptr;
    int score = 0;
    std::vector<engine::Sprite*> trajectory_dots;

protected:
    // Every sound of the world goes through here.
    virtual void play_sound(const std::string& name);
    // W and H.
    float designWidth();
    float designHeight();

private:
    // The listener, or one that hears nothing.
    Gameplayb2dEvents& report();
    bool in_challenge(CHALLENGE_TYPE family) const { return is_challenge && challenge_type == family; }
    SHOP_ITEM ball_skin() const;
    bool prepare_run(int challengeIndex, bool animated);
    void add_side_walls();
    // The current theme's obstacle pictures (and the default theme's, the stand-in for a missing
    // one): an endless run brings its walls, bouncers and shields in later, and their first frame
    // must not decode them. The world has the loader thread decode them as its run starts and
    // keeps them until it ends.
    static std::vector<std::string> obstacle_pictures();
    std::vector<std::string> obstaclePicturesKept;
    // Up by a quarter of its height and down to a quarter below its place, 0.65 s each, for ever.
    static void bob_for_ever(engine::Node* node);
    // Scales a node (and its companion, if any) from 0 to its scale after `delay`.
    void scale_in(engine::Node* node, float delay, engine::Node* companion = nullptr);
    // Links the obstacle to the first basket already placed whose local id is `link`.
    void link_to_basket(int link, ZQPhysicsSprite* obstacle);
    void shrink_and_remove(ZQPhysicsSprite* sprite);
    // Takes an obstacle that is going away off every basket's list of linked obstacles.
    void unlink_everywhere(const ZQPhysicsSprite* obstacle);
    void remove_linked_obstacles(Basket* basket);
    void advance_after_catch();
    void choose_next_object();
    void cull_objects();
    void fall_test();
    // A node's y on screen; the world's own children through `to_screen`, taken once per frame.
    float screen_y(const engine::Node* n) const;
    // Whether a node is below the screen by more than `share` of its own box's height.
    bool below_screen(const engine::Node* n, float share) const;
    engine::AffineTransform to_screen;
    void after(float delay, std::function<void()> fn);
    bool ball_in_flight() const;
    // Contact rules.
    void on_basket_contact(Basket* basket, b2Fixture* basketFixture, bool begin, bool end);
    void on_coin(Star* coin);
    void on_token(TokenCollectable* token);
    void show_catch_labels(Basket* basket, const world_rules::CatchLabels& labels, int streak, int multiplier,
                           int bounces);
    void release_ball();
    void deny_shot();
};
