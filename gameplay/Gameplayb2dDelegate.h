#pragma once
// What the gameplay world tells the scene that plays it. The scene implements every operation;
// the world holds it by a raw pointer and never owns it.
#include <functional>

#include "engine/core/Types.h"
#include "gameplay/FlyingObject.h"

class Gameplayb2dDelegate {
public:
    // The scene calls its own implementation at the first accepted touch; the world never does.
    virtual void gameplay_start() = 0;
    // 0.27 s after a run ends (or a challenge run lost its last life).
    virtual void gameplay_gameover() = 0;
    // The run's new total, each time points are added.
    virtual void gameplay_score_didchange(int score) = 0;
    // A coin flown to the counter arrived: where it started, and 0.
    virtual void gameplay_coin_collect(engine::Vec2 from, float value) = 0;
    // Once per coin picked up: what flies, from where (world), how many, the arrival call-back and
    // the flying picture's size.
    virtual void gameplay_collect_object_with_fly(FLYING_OBJECT_TYPE type, engine::Vec2 from, int count,
                                                  std::function<void()> arrived, float size) = 0;
    // A perfect catch from a streak of two on.
    virtual void shake_screen() = 0;
    // A catch lifted the score past a stored best above 9.
    virtual void confeti_check() = 0;
    // The ball was caught in a gold basket in a challenge run.
    virtual void challenge_completed() = 0;
    // A challenge life was lost.
    virtual void challenge_refresh_lives() = 0;
    // After each scoring catch of a challenge run.
    virtual void challenge_refresh_progress() = 0;
    // A rewarded challenge continue refilled the lives.
    virtual void challenge_refresh_lives_after_continue() = 0;
    // The timed challenge's countdown starts (again).
    virtual void challenge_start_timer() = 0;
    virtual void challenge_stop_timer() = 0;
    // The challenge run lost its last life.
    virtual void challenge_pause_timer() = 0;
    // The new token count, points total or bounce total.
    virtual void challenge_value_did_changed(int value) = 0;
    // At each release and each catch of a timed challenge: true when the time is up.
    virtual bool challenge_check_for_timer_ends() = 0;
    // In every frame in which the flying ball counts as stuck.
    virtual void stuck_ball() = 0;

protected:
    // Never deleted through this interface.
    ~Gameplayb2dDelegate() = default;
};
