/*
 * Turns a mission number into its current state by joining the fixed facts of the table with
 * progress that is either computed or read from ZQUserDefault. get_mission_target_completion picks
 * the source; an increase reads through it too, writes the sum under the mission's own key and,
 * for a secret mission, may go on to the toast. Two more stored flags per mission, one for the
 * unlock popup and one for the toast, are independent of the progress. The singleton holds nothing
 * but unstored counters and scored balls, so dropping it leaves stored progress as it was.
 */
#include "rewards/BallMissions.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

#include "app/Game.h"
#include "rewards/BallMissionTable.h"
#include "rewards/BallMissionTimer.h"
#include "rewards/MissionToast.h"
#include "zq/ZQTimers.h"
#include "zq/ZQUserDefault.h"
#include "zq/ZQWorldTime.h"

namespace table = ball_mission_table;

namespace {

std::shared_ptr<BallMissions>& instanceSlot() {
    static auto* slot = new std::shared_ptr<BallMissions>();  // lives to the end of the process
    return *slot;
}

std::string key(const char* prefix, BALL_MISSION mission) { return prefix + std::to_string(mission); }
std::string progressKey(BALL_MISSION mission) { return key("ballmission_", mission); }
// This prefix is also the start of the toast's prefix, but the keys cannot collide: here a number
// follows at once, there "notify_" comes first.
std::string seenKey(BALL_MISSION mission) { return key("didseemissunlock_", mission); }
std::string toastKey(BALL_MISSION mission) { return key("didseemissunlock_notify_", mission); }

// Callers do their arithmetic in long long, where adding or subtracting two ints cannot overflow,
// and the result is pinned to the int range here.
int clampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

int readInt(const std::string& k) { return ZQUserDefault::getInstance()->getIntegerForKey(k.c_str(), 0); }
bool readBool(const std::string& k) { return ZQUserDefault::getInstance()->getBoolForKey(k.c_str(), false); }

bool followsBestScore(BALL_MISSION m) { return m == 0 || m == 1 || m == 2 || m == 19 || m == 20; }
bool followsMissionClock(BALL_MISSION m) { return m == 11 || m == 12 || m == 15; }

// Seconds on the mission clock. The clock is read only once the world time is known and the
// clock has started: an unstarted clock has no time left, which would read as a finished goal.
std::optional<int> missionClockSeconds(BALL_MISSION m) {
    if (!ZQWorldTime::getInstance()->time_available() || !ZQTimers::timerExist(BallMissionTimer::kTimerKey))
        return std::nullopt;
    const long long target = table::target(m);
    // Elapsed time is the target minus the time left. For mission 11 (72000), 70000 left gives
    // 2000, and -500 left gives 72500, so progress runs on past the target. If the world time lies
    // before the clock's start, more than the target is left, and the negative result becomes 0.
    return clampToInt(std::max(0LL, target - BallMissionTimer::ball_mission_get_time_left(static_cast<int>(target))));
}

// Keeps the order of the missions, so the same index in both lists belongs to the same mission.
std::vector<SHOP_ITEM> ballsOf(const std::vector<BALL_MISSION>& missions) {
    std::vector<SHOP_ITEM> balls;
    balls.reserve(missions.size());
    for (BALL_MISSION m : missions) balls.push_back(table::reward_ball(m));
    return balls;
}

// The first listed mission that rewards `ball`, normal ones first; -1 when none does.
BALL_MISSION listedMissionOf(SHOP_ITEM ball) {
    for (const auto* order : {&table::normal_order(), &table::secret_order()})
        for (BALL_MISSION m : *order)
            if (table::reward_ball(m) == ball) return m;
    return -1;
}

}  // namespace

std::shared_ptr<BallMissions> BallMissions::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_shared<BallMissions>();
    return slot;
}

// Code that still holds the shared pointer keeps the old object alive, but its counters are no
// longer those the next getInstance() returns.
void BallMissions::destroyInstance() { instanceSlot().reset(); }

BallMissionState BallMissions::getMissionState(BALL_MISSION mission) {
    BallMissionState state;
    state.mission = mission;
    state.target = table::target(mission);
    state.progress = get_mission_target_completion(mission);
    // Progress can exceed the target: 1200 of 1000 gives -200, which becomes 0.
    state.remaining = std::max(0, clampToInt(static_cast<long long>(state.target) - state.progress));
    state.completed = state.progress >= state.target;
    state.description = table::description(mission);
    state.title = table::title(mission);
    state.seen = get_did_see_ball_unlocked(mission);
    state.ball = table::reward_ball(mission);
    return state;
}

int BallMissions::get_mission_target_completion(BALL_MISSION mission) {
    // For these missions a value stored under the progress key is never read back, so writing one
    // does not change their progress.
    if (followsBestScore(mission)) return Game::getScore(0);
    // When the clock cannot be read, this falls through to the stored value, which is 0 if none
    // was ever written.
    if (followsMissionClock(mission))
        if (const auto seconds = missionClockSeconds(mission)) return *seconds;
    return readInt(progressKey(mission));
}

void BallMissions::increase_mission_target_completion(BALL_MISSION mission, int n) {
    // The value is stored before any test, so progress survives even if no toast follows. With 9
    // of 10 and n = 1, 10 is stored and the target counts as reached.
    const int value = clampToInt(static_cast<long long>(get_mission_target_completion(mission)) + n);
    ZQUserDefault::getInstance()->setIntegerForKey(progressKey(mission).c_str(), value);

    // A normal mission ends here. A secret one passes on every increase at or beyond its target,
    // so a toast that could not be shown gets another try at the next increase.
    if (!table::is_secret(mission) || value < table::target(mission)) return;
    if (get_did_see_ball_unlocked_notification(mission)) return;
    // Marked only once it was on screen, so that a toast with no screen to show on is not lost.
    if (show_mission_toast(mission)) set_did_see_ball_unlocked_notification(mission);
}

// Overwrites instead of adding, so a smaller value lowers the progress; a caller keeping a record
// has to compare first.
void BallMissions::set_mission_target_completion(BALL_MISSION mission, int value) {
    ZQUserDefault::getInstance()->setIntegerForKey(progressKey(mission).c_str(), value);
}

bool BallMissions::get_did_see_ball_unlocked(BALL_MISSION mission) { return readBool(seenKey(mission)); }
void BallMissions::set_did_see_ball_unlocked(BALL_MISSION mission) {
    ZQUserDefault::getInstance()->setBoolForKey(seenKey(mission).c_str(), true);
}

bool BallMissions::get_did_see_ball_unlocked_notification(BALL_MISSION mission) { return readBool(toastKey(mission)); }
void BallMissions::set_did_see_ball_unlocked_notification(BALL_MISSION mission) {
    ZQUserDefault::getInstance()->setBoolForKey(toastKey(mission).c_str(), true);
}

std::vector<BALL_MISSION> BallMissions::getBallMissions() { return table::normal_order(); }
std::vector<BALL_MISSION> BallMissions::getSecretBallMIssions() { return table::secret_order(); }
std::vector<SHOP_ITEM> BallMissions::get_mission_balls_sorted() { return ballsOf(table::normal_order()); }
std::vector<SHOP_ITEM> BallMissions::get_secret_mission_balls_sorted() { return ballsOf(table::secret_order()); }

BALL_MISSION BallMissions::getMissionByBall(SHOP_ITEM ball) {
    const BALL_MISSION mission = listedMissionOf(ball);
    // 0 is also a real mission, so a ball without a mission gets the same answer as ball 2044. Ask
    // isBallFromMission to tell the two apart.
    return mission < 0 ? 0 : mission;
}

bool BallMissions::isBallFromMission(SHOP_ITEM ball) { return listedMissionOf(ball) >= 0; }

// Looks the ball up before adding it, so the size of the list is the number of different balls:
// 2044, 2030, 2044 leaves two entries.
void BallMissions::scoreWithBall(SHOP_ITEM ball) {
    if (std::find(scoredBalls.begin(), scoredBalls.end(), ball) == scoredBalls.end()) scoredBalls.push_back(ball);
}
