/*
 * Reads and writes the lasting counters through ZQUserDefault at each call, with 0 or false as the
 * default. The Game object holds no copy of them, so destroyInstance() clears the per-process
 * state and leaves the counters alone. The balances share one clamped add, while scores are stored
 * under a key per mode. The remaining helpers act on nodes, the running scene or the host's
 * notifications.
 */
#include "app/Game.h"

#include <algorithm>
#include <climits>

#include "app/PlatformManager.h"
#include "app/Settings.h"
#include "engine/core/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/services/UserDefault.h"
#include "rewards/BallMissionTable.h"
#include "zq/ZQUserDefault.h"

namespace {

constexpr const char* kSessionKey = "Ses";
constexpr const char* kGplayKey = "gplayconnected";
constexpr const char* kCoinsKey = "coins";
constexpr const char* kTokensKey = "tokens";
constexpr const char* kExtraLivesKey = "extra_lives";
constexpr const char* kTutorialKey = "tutorial_completed";

constexpr engine::Color3B kNightFade{40, 40, 40};
constexpr engine::Color3B kDayFade{222, 222, 222};

ZQUserDefault& store() { return *ZQUserDefault::getInstance(); }

int readInt(const char* key) { return store().getIntegerForKey(key, 0); }

// a + b without overflow, clamped to the range of int.
int saturatingAdd(int a, int b) {
    // Widened before adding, so the sum itself cannot overflow: INT_MAX + 1 is computed exactly,
    // then clamped back to INT_MAX.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// Adds `n` to a stored balance that never goes below 0.
void addToBalance(const char* key, int n) {
    // Spending more than is held empties the balance: 30 with n = -50 gives -20, stored as 0.
    // Nothing tells the caller, so a price has to be checked before the call.
    store().setIntegerForKey(key, std::max(0, saturatingAdd(readInt(key), n)));
}

std::string scoreKey(int mode) { return "score_" + std::to_string(mode); }

std::shared_ptr<Game>& instanceSlot() {
    static auto* slot = new std::shared_ptr<Game>();  // lives to the end of the process
    return *slot;
}

}  // namespace

std::shared_ptr<Game> Game::getInstance() {
    std::shared_ptr<Game>& slot = instanceSlot();
    if (!slot) slot.reset(new Game());
    return slot;
}

void Game::destroyInstance() { instanceSlot().reset(); }

// ---- lasting counters

int Game::getSession() { return readInt(kSessionKey); }
// Unlike the balances, this sum has no floor at 0.
void Game::addSession(int n) { store().setIntegerForKey(kSessionKey, saturatingAdd(getSession(), n)); }

bool Game::is_gplay_connected() { return store().getBoolForKey(kGplayKey, false); }

void Game::set_gplay_connected(bool connected) {
    store().setBoolForKey(kGplayKey, connected);
    // Pushes the flag to disk now; the other setters here leave that to the store.
    engine::UserDefault::getInstance().flush();
}

int Game::getScore(int mode) { return readInt(scoreKey(mode).c_str()); }
void Game::setScore(int score, int mode) { store().setIntegerForKey(scoreKey(mode).c_str(), score); }

int Game::getCoins() { return readInt(kCoinsKey); }
void Game::addCoins(int n) { addToBalance(kCoinsKey, n); }
int Game::getTokens() { return readInt(kTokensKey); }
void Game::addTokens(int n) { addToBalance(kTokensKey, n); }
int Game::getExtraLives() { return readInt(kExtraLivesKey); }
void Game::addExtraLives(int n) { addToBalance(kExtraLivesKey, n); }

bool Game::is_tutorial_completed() { return store().getBoolForKey(kTutorialKey, false); }
void Game::set_tutorials_as_completed() { store().setBoolForKey(kTutorialKey, true); }

// ---- helpers

void Game::runRecursiveAction(engine::Node* node, engine::ActionInterval* action) {
    if (!node || !action) return;
    // Each node gets its own clone, as a running action is bound to a single target; the original
    // serves as the template for the whole subtree.
    node->runAction(action->clone());
    for (engine::Node* child : node->getChildren()) runRecursiveAction(child, action);
}

void Game::align_x_side_by_side(engine::Node* first, engine::Node* second, float gap) {
    if (!first || !second) return;
    auto halfParentWidth = [](const engine::Node* n) {
        return n->getParent() ? n->getParent()->getContentSize().width / 2 : 0.0f;
    };
    const float wf = first->getBoundingBox().size.width;
    const float ws = second->getBoundingBox().size.width;
    // Half the width of the whole row. With widths 100 and 60 and a gap of 20, h is 90: second
    // sits at +60 and first at -40 from the parent's middle, covering 30 to 90 and -90 to 10. A
    // node without a parent is placed around x = 0.
    const float h = (wf + ws + gap) / 2;
    second->setPositionX(halfParentWidth(second) + h - ws / 2);
    first->setPositionX(halfParentWidth(first) - h + wf / 2);
}

engine::Color3B Game::getReplaceSceneColor() {
    return Settings::getStateOn(SETTINGS_NIGHT_MODE) ? kNightFade : kDayFade;
}

std::string Game::getShareText() {
    // "I've just scored %i in %s game! %s Can you beat me?"
    return "I've just scored " + std::to_string(getScore(0)) + " in " + kShareHashtag + " game! " +
           PlatformManager::getStorePageUrl() + " Can you beat me?";
}

void Game::didSelectBallUnlockedNotification(int mission) {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene) return;
    // The cast goes from a node to an interface that Node knows nothing of, so it must be dynamic;
    // it gives null when no child has the tag or the child is not a presenter.
    if (auto* presenter = dynamic_cast<BallMissionPopupPresenter*>(scene->getChildByTag(GAME_SCENE_TAG)))
        presenter->game_check_ball_mission_popup_will_show(mission);
}

void Game::push_notifications_reset(int) {
    // Cancelling comes first, or it would take the new reminder away too.
    PlatformManager::push_cancelAll();
    PlatformManager::push_set(0, kPinataNotificationDelay, kPinataNotificationText);
}

int Game::missionRewardBall(int mission) { return ball_mission_table::reward_ball(mission); }
