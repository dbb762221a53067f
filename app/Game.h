#pragma once
// The game state. Its static operations keep the player's lasting counters in the enciphered
// store (best scores, coins, tokens, extra lives, sessions, two flags); its one instance keeps the
// per-process flags and counters that several screens share, and a few helpers many screens use.
// Main thread only.
#include <memory>
#include <string>

#include "engine/core/Types.h"

namespace engine {
class ActionInterval;
class Node;
}  // namespace engine

// The node tag of the game layer inside its engine scene, and of the free-gift screen.
constexpr int GAME_SCENE_TAG = 11247;
constexpr int FREE_GIFT_SCENE_TAG = 11250;

// Told each time a mission-complete toast is shown.
class MissionCompletedNotificationDelegate {
public:
    virtual void did_show_complete_mission_notfitcation(int mission) = 0;

protected:
    ~MissionCompletedNotificationDelegate() = default;
};

// What the game layer (tag GAME_SCENE_TAG) offers a tapped mission toast: the mission's popup.
// True when the popup opened.
class BallMissionPopupPresenter {
public:
    virtual bool game_check_ball_mission_popup_will_show(int mission) = 0;

protected:
    ~BallMissionPopupPresenter() = default;
};

class Game {
public:
    static constexpr const char* kShareHashtag = "#Plinkett";
    static constexpr const char* kPinataNotificationText = "Smash new pinata!";
    static constexpr int kPinataNotificationDelay = 259200;  // 3 days

    static std::shared_ptr<Game> getInstance();
    // Forgets the per-process state: the next getInstance() starts as in a fresh process.
    static void destroyInstance();
    virtual ~Game() = default;

    // ---- lasting counters. The add operations take negative amounts for spending; coins,
    // tokens and extra lives never go below 0, and no sum overflows.
    static int getSession();
    static void addSession(int n);
    static bool is_gplay_connected();
    static void set_gplay_connected(bool connected);  // written to disk at once
    static int getScore(int mode);
    static void setScore(int score, int mode);  // stored as given: the caller decides on a new best
    static int getCoins();
    static void addCoins(int n);
    static int getTokens();
    static void addTokens(int n);
    static int getExtraLives();
    static void addExtraLives(int n);
    static bool is_tutorial_completed();
    static void set_tutorials_as_completed();

    // ---- per-process state
    virtual bool getShowWhatsNew() const { return ShowWhatsNew; }
    virtual void setShowWhatsNew(bool v) { ShowWhatsNew = v; }
    virtual bool getDidShowLoading() const { return DidShowLoading; }
    virtual void setDidShowLoading(bool v) { DidShowLoading = v; }
    virtual int get_gifRecordCount() const { return gifRecordCount; }
    virtual void set_gifRecordCount(int v) { gifRecordCount = v; }
    virtual int getGameover_count_for_ads() const { return Gameover_count_for_ads; }
    virtual void setGameover_count_for_ads(int v) { Gameover_count_for_ads = v; }
    virtual int getGameover_count_for_vantorra_square() const { return Gameover_count_for_vantorra_square; }
    virtual void setGameover_count_for_vantorra_square(int v) { Gameover_count_for_vantorra_square = v; }
    virtual bool getOpenDailyRewardASAP() const { return OpenDailyRewardASAP; }
    virtual void setOpenDailyRewardASAP(bool v) { OpenDailyRewardASAP = v; }
    virtual bool getDidSeeLogoAnimationStart() const { return DidSeeLogoAnimationStart; }
    virtual void setDidSeeLogoAnimationStart(bool v) { DidSeeLogoAnimationStart = v; }
    virtual bool getTry_to_show_banner_in_gameplay() const { return Try_to_show_banner_in_gameplay; }
    virtual void setTry_to_show_banner_in_gameplay(bool v) { Try_to_show_banner_in_gameplay = v; }
    virtual int getTryBallAfterGameOver() const { return TryBallAfterGameOver; }
    virtual void setTryBallAfterGameOver(int ball) { TryBallAfterGameOver = ball; }
    virtual bool getFree_gift_continue_watched() const { return Free_gift_continue_watched; }
    virtual void setFree_gift_continue_watched(bool v) { Free_gift_continue_watched = v; }
    virtual int getStar_multiplier_count() const { return Star_multiplier_count; }
    virtual void setStar_multiplier_count(int v) { Star_multiplier_count = v; }
    virtual bool getJustCollectedFreeGift() const { return JustCollectedFreeGift; }
    virtual void setJustCollectedFreeGift(bool v) { JustCollectedFreeGift = v; }
    virtual MissionCompletedNotificationDelegate* getMissionNotificationDelegate() const {
        return MissionNotificationDelegate;
    }
    virtual void setMissionNotificationDelegate(MissionCompletedNotificationDelegate* d) {
        MissionNotificationDelegate = d;
    }

    // ---- helpers
    // Runs a copy of `action` on `node` and on every descendant, in child order; `action` itself
    // is not run.
    void runRecursiveAction(engine::Node* node, engine::ActionInterval* action);
    // Puts `first` left and `second` right, `gap` apart, the pair centred in the parent by
    // bounding-box widths (for centre-anchored nodes). y stays.
    static void align_x_side_by_side(engine::Node* first, engine::Node* second, float gap);
    // The colour every new game scene fades in through: grey 40 at night, 222 by day.
    static engine::Color3B getReplaceSceneColor();
    // "I've just scored <best> in #Plinkett game! <store page> Can you beat me?"
    static std::string getShareText();

    // The toast of a completed mission, over the running game or free-gift screen (else nothing).
    void show_mission_complete_notification(int mission);
    // Asks the running game layer to show the mission's popup.
    void didSelectBallUnlockedNotification(int mission);
    // Replaces the pending notification by the pinata reminder in 3 days.
    void push_notifications_reset(int);

    // The ball a mission rewards, as the mission table holds it: 2044 for a number outside it.
    static int missionRewardBall(int mission);

protected:
    Game() = default;

    bool ShowWhatsNew = false;
    bool DidShowLoading = false;
    int gifRecordCount = 0;
    int Gameover_count_for_ads = 0;
    int Gameover_count_for_vantorra_square = 0;
    bool OpenDailyRewardASAP = false;
    bool DidSeeLogoAnimationStart = false;
    bool Try_to_show_banner_in_gameplay = false;
    int TryBallAfterGameOver = 0;
    bool Free_gift_continue_watched = false;
    int Star_multiplier_count = 1;
    bool JustCollectedFreeGift = false;
    MissionCompletedNotificationDelegate* MissionNotificationDelegate = nullptr;
};
