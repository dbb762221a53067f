#pragma once
// The games service: sign-in, leaderboards and the listener the game hears them through.
//
// On a desktop the service is local: sign-in always reaches the answer set with setSignInStatus
// (connected by default), and scores are kept on this machine (LocalLeaderboards.h) in
// "leaderboards.json" in the writable folder, written on a thread of its own. Main thread only. Every answer reaches the listener
// through the main-thread queue, in a later drain, and goes to the listener set at that time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/LocalLeaderboards.h"

namespace platform {

class GamesServiceListener {
public:
    virtual ~GamesServiceListener() = default;
    virtual void onConnectionStatusChanged(int status) {}
    virtual void onScoreSubmitted(const std::string& leaderboard, long score, bool bestAllTime,
                                  bool bestThisWeek, bool bestToday) {}
    virtual void onIncrementalAchievementUnlocked(const std::string& achievement) {}
    virtual void onIncrementalAchievementStep(const std::string& achievement, double step) {}
    virtual void onAchievementUnlocked(const std::string& achievement, bool newlyUnlocked) {}
};

class GamesService {
public:
    static constexpr int kConnected = 1000;

    // The game's service. Tests make their own.
    static GamesService& getInstance();
    GamesService();
    ~GamesService();
    GamesService(const GamesService&) = delete;
    GamesService& operator=(const GamesService&) = delete;

    // Reads the local leaderboards from the current writable folder. Every other operation
    // initialises the service first when the game has not.
    void initialise();
    bool isInitialised() const { return board_ != nullptr; }
    // Waits until the leaderboards file holds every submitted score (a submit never waits for the
    // disk). False when it could not be written.
    bool flush() { return !board_ || board_->flush(); }
    // Tests replace the disk of the boards initialised from now on (an empty function: the real one).
    void setDisk(engine::BackgroundFileWriter::WriteFn write) { disk_ = std::move(write); }

    // Answers onConnectionStatusChanged in a later drain; the player is signed in from then on
    // when the status is kConnected.
    void signIn(bool interactive);
    bool isSignedIn() const { return signedIn_; }
    // What sign-in answers from now on (kConnected by default; anything else fails).
    void setSignInStatus(int status) { signInStatus_ = status; }

    // Keeps `score` on the local board and answers onScoreSubmitted in a later drain.
    void submitScore(const std::string& leaderboard, long score);
    // The best score kept for `leaderboard`, if any.
    std::optional<long> bestScore(const std::string& leaderboard);
    // Shows every leaderboard's bests in the engine's message box (a window dialog, or a log
    // line when there is no window).
    void showAllLeaderboards();
    // One block per leaderboard, blocks apart by an empty line:
    //   "highscore\nAll time: 120\nThis week: 120\nToday: -"
    // "No scores yet" when the board is empty.
    std::string leaderboardsText();
    static constexpr const char* kLeaderboardsTitle = "Leaderboards";

    // Not owned; the last caller wins, nullptr clears. A listener must clear itself (or call
    // removeListener) before it is destroyed.
    void setListener(GamesServiceListener* listener) { listener_ = listener; }
    // Clears the listener when it is `listener`; leaves a newer one in place.
    void removeListener(GamesServiceListener* listener);
    GamesServiceListener* listener() const { return listener_; }

    // Unix seconds for the day and week bests; the system clock by default.
    void setClock(std::function<int64_t()> clock) { clock_ = std::move(clock); }

private:
    LocalLeaderboards& board();
    // Posts `fn` to the main-thread queue; it is dropped when this service is gone by then.
    void later(std::function<void()> fn);

    engine::BackgroundFileWriter::WriteFn disk_;
    std::unique_ptr<LocalLeaderboards> board_;
    GamesServiceListener* listener_ = nullptr;
    bool signedIn_ = false;
    int signInStatus_ = kConnected;
    std::function<int64_t()> clock_;
    std::shared_ptr<void> alive_;  // posted answers hold a weak reference
};

}  // namespace platform
