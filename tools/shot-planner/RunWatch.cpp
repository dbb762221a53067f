/*
 * Plays the game headless under an input script, records one FrameState per frame, and reduces the
 * record to shots. run() wraps runHere() in a forked copy and brings the exit code and states back
 * as bytes; runHere() writes the script file, installs a frame watcher that calls sample(), and
 * gives control to the desktop app until it returns. shots() and firstFrame() read the recorded
 * states alone, so they work after the game has gone. The scene and basket values in a state are
 * addresses used as identities: compare them, do not dereference them.
 */
#include "tools/shot-planner/RunWatch.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "desktop/App.h"
#include "engine/core/Director.h"
#include "gameplay/Ball.h"
#include "gameplay/Basket.h"
#include "gameplay/Gameplayb2d.h"
#include "rewards/FortuneWheelLayer.h"
#include "rewards/FreeGiftScene.h"
#include "rewards/Wheel.h"
#include "scene/GameScene.h"
#include "screens/ContinueLayer.h"
#include "screens/GameOverLayer.h"
#include "shop/ShopLayer.h"
#include "tools/shot-planner/Forked.h"
#include "widgets/ZQButton.h"
#include "widgets/ZQCollectionView.h"

namespace shot_watch {

namespace {

// The middle of the button in its own space, converted to the screen: a 100 x 40 button asks for
// the point (50, 20). Without a button the result is a default Vec2, so check the matching active
// flag before tapping there.
engine::Vec2 centreOnScreen(const ZQButton* button) {
    if (!button) return {};
    const engine::Size s = button->getContentSize();
    return button->convertToWorldSpace({s.width / 2, s.height / 2});
}

// Fields that depend on a basket or a ball keep their defaults when there is none, so power is
// then 0 and inFlight false.
void sampleWorld(const Gameplayb2d& world, FrameState& s) {
    s.playing = world.is_playing;
    s.gameOver = world.is_game_over;
    s.aiming = world.is_aiming;
    s.score = world.getScore();
    s.streak = world.perfect_streak;
    s.bounces = world.shot_bounces;
    s.cameraY = world.getPositionY();
    s.baskets = static_cast<int>(world.baskets.size());
    s.basket = reinterpret_cast<uintptr_t>(world.current_basket);
    if (world.current_basket) s.power = world.current_basket->pullPower;
    if (const Ball* ball = world.ball) {
        s.inFlight = ball->inFlight;
        s.settled = ball->settled;
        s.fire = ball->fireMode;
        s.smoke = ball->smokeMode;
    }
    // Null entries and dots that are visible but fully transparent do not count.
    s.dotsShown = static_cast<int>(std::count_if(world.trajectory_dots.begin(), world.trajectory_dots.end(),
                                                 [](const engine::Sprite* d) { return d && d->isVisible() && d->getOpacity() > 0; }));
}

}  // namespace

FrameState sample(unsigned frame) {
    FrameState s;
    s.frame = frame;
    // The fade and the gift scene are read before the game scene is looked up, because the early
    // return below would otherwise leave them out of frames without a game scene.
    s.fading = engine::Director::getInstance().isInTransition();
    if (const FreeGiftScene* gift = FreeGiftScene::running()) {
        s.freeGift = true;
        s.pinataHits = gift->getHitCount();
    }
    GameScene* scene = GameScene::running();
    if (!scene) return s;
    s.scene = reinterpret_cast<uintptr_t>(scene);
    s.tutorialDone = scene->isTutorialCompleted();
    if (const Gameplayb2d* world = scene->getWorld()) sampleWorld(*world, s);
    if (const ContinueLayer* offer = scene->getContinuePopup()) {
        s.continueOffer = true;
        const ZQButton* decline = offer->getNoThanksButton();
        s.noThanksActive = decline && decline->isActive();
        s.noThanksAt = centreOnScreen(decline);
    }
    if (const GameOverLayer* over = scene->getGameOverPopup()) {
        s.gameOverScreen = true;
        const ZQButton* restart = over->getRestartButton();
        s.restartActive = restart && restart->isActive();
        s.restartAt = centreOnScreen(restart);
    }
    s.stuckButton = scene->getStuckBallButton() != nullptr;
    s.menu = scene->getMenu() != nullptr;
    if (const ShopLayer* shop = scene->getShopLayer()) {
        // Stays -1 when no view is visible; if several are, the last one in the list wins.
        for (const ZQCollectionView* view : shop->getCollectionViews())
            if (view->isVisible()) s.shopTab = view->getTag();
    }
    s.coinShop = scene->getStarShopLayer() != nullptr;
    if (const FortuneWheelLayer* wheel = scene->getFortuneWheel()) {
        s.wheel = true;
        s.wheelSpin = wheel->getWheel() && !wheel->getWheel()->isReady();
    }
    return s;
}

std::vector<FrameState> runHere(const RunRequest& request, int* rc) {
    std::error_code ec;
    std::filesystem::create_directories(request.dataDir, ec);
    // Plain text appending, so dataDir must come without a trailing slash: "runs/a" gives
    // "runs/a.script", while "runs/a/" would put the script inside the folder.
    const std::string scriptPath = request.dataDir + ".script";  // beside the data folder, not in it
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the app opens it.
    std::ofstream(scriptPath) << request.script;

    std::vector<std::string> args = {"corvatta",   "--headless", "--frames", std::to_string(request.frames),
                                     "--seed",     std::to_string(request.seed), "--input", scriptPath,
                                     "--data-dir", request.dataDir};
    args.insert(args.end(), request.extraArgs.begin(), request.extraArgs.end());
    // These pointers lead into the strings of args, which must therefore stay unchanged until
    // runApp returns.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());

    std::vector<FrameState> states;
    // The state is stored before keepGoing is asked, so the predicate sees the frame just played
    // and the stopping frame is part of the result.
    desktop::setFrameWatcher([&](unsigned frame) {
        states.push_back(sample(frame));
        return !request.keepGoing || request.keepGoing(states);
    });
    const int code = desktop::runApp(static_cast<int>(argv.size()), argv.data());
    // The watcher holds references to this function's locals and must be gone before they are.
    desktop::setFrameWatcher(nullptr);
    std::filesystem::remove(scriptPath, ec);
    if (rc) *rc = code;
    return states;
}

std::vector<FrameState> run(const RunRequest& request, int* rc) {
    // The copy answers with its exit code and then the states, as bytes.
    const Task task = [&request] {
        int code = 0;
        const std::vector<FrameState> states = runHere(request, &code);
        std::string bytes(reinterpret_cast<const char*>(&code), sizeof code);
        bytes.append(reinterpret_cast<const char*>(states.data()), states.size() * sizeof(FrameState));
        return bytes;
    };
    const std::string answer = runForked({task}, 1).front();
    // Set first, so that an answer too short to hold an exit code leaves -1 behind.
    if (rc) *rc = -1;
    if (answer.size() < sizeof(int)) return {};
    if (rc) std::memcpy(rc, answer.data(), sizeof(int));
    // The division drops an incomplete state at the end of the answer.
    std::vector<FrameState> states((answer.size() - sizeof(int)) / sizeof(FrameState));
    std::memcpy(states.data(), answer.data() + sizeof(int), states.size() * sizeof(FrameState));
    return states;
}

// Walks the states in pairs with at most one shot open at a time. A shot still in flight when the
// states end stays in the list as Landing::Open with ended at 0.
std::vector<Shot> shots(const std::vector<FrameState>& states) {
    std::vector<Shot> out;
    bool open = false;
    uintptr_t origin = 0;
    int streakBefore = 0;
    for (size_t i = 1; i < states.size(); ++i) {
        const FrameState& prev = states[i - 1];
        const FrameState& now = states[i];
        if (!open) {
            if (now.inFlight && !prev.inFlight && prev.aiming && now.scene == prev.scene) {  // a release
                open = true;
                // Basket and streak come from the frame before the release, since the release
                // frame may already show them changed.
                origin = prev.basket;
                streakBefore = prev.streak;
                out.push_back({now.frame});
            }
            continue;
        }
        Shot& shot = out.back();
        // The peak is kept because the game's counter may already be lower on the landing frame.
        shot.bounces = std::max(shot.bounces, now.bounces);
        // This test must come before the one for inFlight: a ball that is no longer flying because
        // the run ended would otherwise count as caught or back.
        if (now.scene != prev.scene || now.gameOver) {
            shot.landing = Landing::Missed;
        } else if (!now.inFlight) {
            shot.landing = now.basket == origin ? Landing::Back : Landing::Caught;
            // Going from 2 to 3 is perfect; staying at 2 or dropping to 0 is not.
            shot.perfect = now.streak > streakBefore;
            shot.streakAfter = now.streak;
            shot.fireAfter = now.fire;
        } else {
            continue;
        }
        shot.ended = now.frame;
        open = false;
    }
    return out;
}

// The result is the state's own frame number, not its index in the vector.
int firstFrame(const std::vector<FrameState>& states, unsigned from, const std::function<bool(const FrameState&)>& pred) {
    for (const FrameState& s : states)
        if (s.frame >= from && pred(s)) return static_cast<int>(s.frame);
    return -1;
}

const char* landingName(Landing landing) {
    switch (landing) {
        case Landing::Caught: return "caught";
        case Landing::Back: return "back";
        case Landing::Missed: return "missed";
        // Open leaves the switch and shares the final return, which also serves a value outside
        // the enum.
        case Landing::Open: break;
    }
    return "open";
}

}  // namespace shot_watch
