#pragma once
// What happens in the gameplay world that the ball missions count: the world tells its listener
// the moment and the facts it knows, and the listener decides what counts. The world's owner
// installs the listener (the game scene installs the mission reports); a world without one tells
// no one. Every operation does nothing by default. Main thread only.
#include "shop/ShopItem.h"

// What the world knows of one catch.
struct MissionCatch {
    bool endless = false;
    int bounces = 0;            // bounces of the shot
    bool new_basket = false;    // the basket had never held the ball before
    bool perfect = false;       // no rim touched
    int perfect_streak = 0;     // the streak with this catch counted
    bool thrown_in_play = false;  // the run is playing and the ball was thrown
    // The catch's points lift the run's score above a stored best endless score of 10 or more
    // (the best-score confetti's test: endless runs and score challenges).
    bool beats_best = false;
    SHOP_ITEM ball = 0;         // the ball's skin
    SHOP_ITEM theme = 0;        // the selected theme
};

class Gameplayb2dEvents {
public:
    // Every basket, after its points were added to the run's score.
    virtual void basket_scored(SHOP_ITEM ball, int points) {}
    // A run starts playing.
    virtual void run_started(bool endless, SHOP_ITEM theme) {}
    // The ball is lost. `continue_offered`: a continue was offered in this run.
    virtual void ball_lost(bool endless, bool continue_offered) {}
    // A continue was granted.
    virtual void continue_granted() {}
    // The ball fell below the lowest basket and the run ends.
    virtual void ball_fell_below(bool endless, int score, bool tutorial_completed, SHOP_ITEM theme) {}
    // A throw.
    virtual void ball_thrown(bool endless, SHOP_ITEM ball) {}
    // A coin was picked up; `value` is what it is worth (4 with the x4 multiplier).
    virtual void coin_picked(int value) {}
    virtual void bouncer_hit(bool endless, SHOP_ITEM theme) {}
    virtual void wall_obstacle_hit(bool endless, SHOP_ITEM theme) {}
    // A side wall of the play area, or the underside of a net.
    virtual void border_hit(bool endless) {}
    // Every catch. `basket_catch_count` is the catching basket's own count of catches, kept by
    // the listener.
    virtual void ball_caught(const MissionCatch& facts, int& basket_catch_count) {}
    // The bounce label shown shortly after a catch that had bounces.
    virtual void bounce_label_shown(int bounces, bool endless) {}

protected:
    // Never deleted through this interface.
    ~Gameplayb2dEvents() = default;
};
