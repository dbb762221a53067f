/*
 * Keeps a local score board, created on first use, and answers sign-in and score calls from it.
 * Work on the board happens inside the call, while the answer is posted to the main-thread queue
 * and reaches the listener registered when that post runs. The score text is read from the same
 * board directly, without the queue.
 */
#include "platform/GamesService.h"

#include <ctime>

#include "engine/services/Device.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/services/FileUtils.h"

namespace platform {

namespace {
constexpr const char* kBoardFile = "leaderboards.json";
}

GamesService& GamesService::getInstance() {
    static GamesService service;
    return service;
}

GamesService::GamesService()
    : clock_([] { return static_cast<int64_t>(std::time(nullptr)); }),
      alive_(std::make_shared<char>()) {}

GamesService::~GamesService() = default;

void GamesService::initialise() {
    board_.reset();  // what the last board has still to write lands before the new one reads
    board_ = std::make_unique<LocalLeaderboards>(engine::FileUtils::getInstance().getWritablePath() + kBoardFile,
                                                 disk_);
    board_->load();
}

LocalLeaderboards& GamesService::board() {
    if (!board_) initialise();
    return *board_;
}

// The posted function holds the raw service pointer, so it runs only while the weak reference
// still locks; a destroyed service has released alive_.
void GamesService::later(std::function<void()> fn) {
    std::weak_ptr<void> alive = alive_;
    engine::MainThreadQueue::instance().post([alive, fn = std::move(fn)] {
        if (alive.lock()) fn();
    });
}

void GamesService::signIn(bool interactive) {
    board();
    // The status is captured now, so changing it before the drain does not alter this answer.
    // signedIn_ is set before the listener is told, so both agree inside the call-back.
    later([this, status = signInStatus_] {
        signedIn_ = status == kConnected;
        if (listener_) listener_->onConnectionStatusChanged(status);
    });
}

void GamesService::submitScore(const std::string& leaderboard, long score) {
    const auto s = board().submit(leaderboard, score, clock_());
    later([this, leaderboard, score, s] {
        if (listener_)
            listener_->onScoreSubmitted(leaderboard, score, s.bestAllTime, s.bestThisWeek, s.bestToday);
    });
}

std::optional<long> GamesService::bestScore(const std::string& leaderboard) {
    return board().best(leaderboard);
}

std::string GamesService::leaderboardsText() {
    // One clock reading serves all blocks, so a day change midway cannot split them.
    const int64_t now = clock_();
    const auto score = [](std::optional<long> s) { return s ? std::to_string(*s) : std::string("-"); };
    std::string text;
    for (const auto& [name, entry] : board().entries()) {
        if (!text.empty()) text += "\n\n";
        text += name + "\nAll time: " + std::to_string(entry.best) +
                "\nThis week: " + score(LocalLeaderboards::bestThisWeek(entry, now)) +
                "\nToday: " + score(LocalLeaderboards::bestToday(entry, now));
    }
    return text.empty() ? "No scores yet" : text;
}

void GamesService::showAllLeaderboards() { engine::Device::messageBox(leaderboardsText(), kLeaderboardsTitle); }

void GamesService::removeListener(GamesServiceListener* listener) {
    if (listener_ == listener) listener_ = nullptr;
}

}  // namespace platform
