#pragma once
// Watches a headless run of the game frame by frame and sums up its shots: what the aim planner
// needs to judge a drag, and what the scripted-run tests check.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Types.h"

namespace shot_watch {

// The game as it stands after one frame.
struct FrameState {
    unsigned frame = 0;
    uintptr_t scene = 0;  // the running game scene; 0 while there is none (loading)
    bool fading = false;  // a scene replacement is under way
    bool tutorialDone = false;
    bool playing = false;
    bool gameOver = false;
    bool aiming = false;
    bool inFlight = false;
    bool settled = false;  // the ball rests on its basket's ball point
    bool fire = false;
    bool smoke = false;
    uintptr_t basket = 0;  // the basket that holds the ball
    int baskets = 0;
    float power = 0;   // the holding basket's pull
    int dotsShown = 0;  // trajectory dots on screen
    int score = 0;
    int streak = 0;
    int bounces = 0;  // of the shot in flight
    float cameraY = 0;  // the world layer's y: it goes down as play climbs
    bool continueOffer = false;
    bool noThanksActive = false;
    bool gameOverScreen = false;
    bool restartActive = false;
    bool stuckButton = false;
    engine::Vec2 noThanksAt, restartAt;  // button centres on screen, once the screens are open
    bool menu = false;      // the main menu is up
    int shopTab = -1;       // the customize screen's shown tab (its category), -1 while it is closed
    bool coinShop = false;  // the coin shop is open
    bool wheel = false;         // the fortune wheel screen is open
    bool wheelSpin = false;     // a spin is under way: from the tap to the buttons' return
    bool freeGift = false;      // the free gift scene runs
    int pinataHits = 0;         // the free gift's pinata was hit so often
};

static_assert(std::is_trivially_copyable_v<FrameState>, "states are handed over as bytes");

FrameState sample(unsigned frame);

struct RunRequest {
    uint32_t seed = 1;
    std::string script;   // the input script's text
    std::string dataDir;  // a fresh folder, made when missing; the script goes beside it
    unsigned frames = 3000;
    std::vector<std::string> extraArgs;  // e.g. --screenshot F:PATH
    // Called after each frame with the states so far; false ends the run early.
    std::function<bool(const std::vector<FrameState>&)> keepGoing;
};

// Runs the game with the script in a forked copy of this process, so that every run is a first
// launch whatever ran here before, and returns one state per frame played; empty when the run
// could not start or crashed. Returns the exit code through `rc` when given (-1 after a crash).
std::vector<FrameState> run(const RunRequest& request, int* rc = nullptr);
// The same in this process: for a process that is already a fresh copy.
std::vector<FrameState> runHere(const RunRequest& request, int* rc = nullptr);

enum class Landing { Caught, Back, Missed, Open };  // new basket, origin basket, fell, not yet known

// One throw, from the frame the ball left its basket to the frame its fate was known.
struct Shot {
    unsigned thrown = 0;
    unsigned ended = 0;
    Landing landing = Landing::Open;
    bool perfect = false;  // the streak grew
    int bounces = 0;       // most bounces seen in flight
    int streakAfter = 0;
    bool fireAfter = false;
};

static_assert(std::is_trivially_copyable_v<Shot>, "the planner's copies hand shots over as bytes");

std::vector<Shot> shots(const std::vector<FrameState>& states);

// The first frame from `from` on where `pred` holds, or -1.
int firstFrame(const std::vector<FrameState>& states, unsigned from, const std::function<bool(const FrameState&)>& pred);

const char* landingName(Landing landing);

}  // namespace shot_watch
