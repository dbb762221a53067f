#pragma once
// The 46 ball missions: each has a goal, a target and one reward ball, and reaching the target
// unlocks the ball. Progress lives in the enciphered store ("ballmission_<n>"), except for the
// missions that follow the best endless score (0, 1, 2, 19, 20) or the mission clock (11, 12, 15),
// which is computed on every read. Nothing is cached: every query reads the store again.
//
// The instance holds the per-game counters the reporting rules read and write while they decide
// whether an event counts (BallMissionReports), and the distinct balls scored with in this game.
// None of them is stored. Main thread only.
#include <memory>
#include <vector>

#include "rewards/BallMissionState.h"

class BallMissions {
public:
    static std::shared_ptr<BallMissions> getInstance();
    // Forgets the singleton and its counters, as a new process would start.
    static void destroyInstance();

    BallMissions() = default;
    virtual ~BallMissions() = default;

    // ---- missions
    static BallMissionState getMissionState(BALL_MISSION mission);
    static int get_mission_target_completion(BALL_MISSION mission);
    // Adds n to the progress; a secret mission that reaches its target shows its toast, once.
    static void increase_mission_target_completion(BALL_MISSION mission, int n);
    // Stores the progress as given, with no completion test (the perfect-streak records).
    static void set_mission_target_completion(BALL_MISSION mission, int value);

    // The unlock popup of the mission's ball was shown.
    static bool get_did_see_ball_unlocked(BALL_MISSION mission);
    static void set_did_see_ball_unlocked(BALL_MISSION mission);
    // The completion toast of the secret mission was shown.
    static bool get_did_see_ball_unlocked_notification(BALL_MISSION mission);
    static void set_did_see_ball_unlocked_notification(BALL_MISSION mission);

    // ---- display orders and balls; every call builds a new list
    static std::vector<BALL_MISSION> getBallMissions();
    static std::vector<BALL_MISSION> getSecretBallMIssions();
    static std::vector<SHOP_ITEM> get_mission_balls_sorted();
    static std::vector<SHOP_ITEM> get_secret_mission_balls_sorted();
    // The first listed normal mission that rewards the ball, else the first secret one, else 0.
    static BALL_MISSION getMissionByBall(SHOP_ITEM ball);
    static bool isBallFromMission(SHOP_ITEM ball);

    // ---- this game's scored balls, in the order they first scored
    void scoreWithBall(SHOP_ITEM ball);
    const std::vector<SHOP_ITEM>& getScoredBalls() const { return scoredBalls; }
    void clearScoredBalls() { scoredBalls.clear(); }

    // ---- per-game counters
    virtual int getBounceInARow() const { return BounceInARow; }
    virtual void setBounceInARow(int v) { BounceInARow = v; }
    virtual int getFlashSwitchCount() const { return FlashSwitchCount; }
    virtual void setFlashSwitchCount(int v) { FlashSwitchCount = v; }
    virtual int getPinateMissCount() const { return PinateMissCount; }
    virtual void setPinateMissCount(int v) { PinateMissCount = v; }
    virtual int getBuyBallsCount() const { return BuyBallsCount; }
    virtual void setBuyBallsCount(int v) { BuyBallsCount = v; }
    virtual bool getDidScoreAfterContinue() const { return DidScoreAfterContinue; }
    virtual void setDidScoreAfterContinue(bool v) { DidScoreAfterContinue = v; }
    virtual int getCoins4xCollectCount() const { return Coins4xCollectCount; }
    virtual void setCoins4xCollectCount(int v) { Coins4xCollectCount = v; }
    virtual bool getStartedInLightMode() const { return StartedInLightMode; }
    virtual void setStartedInLightMode(bool v) { StartedInLightMode = v; }
    virtual int getFirstHoopMissCount() const { return FirstHoopMissCount; }
    virtual void setFirstHoopMissCount(int v) { FirstHoopMissCount = v; }
    virtual int getFirstHoopMissCircusCount() const { return FirstHoopMissCircusCount; }
    virtual void setFirstHoopMissCircusCount(int v) { FirstHoopMissCircusCount = v; }

protected:
    int BounceInARow = 0;              // catches after a bounce in a row (26)
    int FlashSwitchCount = 0;          // night-mode switches in this game (27)
    int PinateMissCount = 0;           // balls that missed the pinata in a row (28)
    int BuyBallsCount = 0;             // balls bought with coins since the shop was opened (30)
    bool DidScoreAfterContinue = false;  // a basket since the last continue (32)
    int Coins4xCollectCount = 0;       // x4 coins in a row (33)
    bool StartedInLightMode = false;   // this run started by day (35)
    int FirstHoopMissCount = 0;        // first-hoop misses in this game (36)
    int FirstHoopMissCircusCount = 0;  // first-hoop misses in the circus theme since launch (40)
    std::vector<SHOP_ITEM> scoredBalls;  // (34)
};
