/*
 * Checks the sign-in and the leaderboard store of GamesService. Its answers wait in the
 * main-thread queue and go to the listener that is set when they are delivered. Scores are kept in
 * leaderboards.json in the writable folder, so building another service over the same folder acts
 * as a restart. Tests that depend on the date supply their own clock through setClock().
 */
#include "platform/GamesService.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "PlatformFixture.h"
#include "engine/services/Device.h"

namespace {

using platform::GamesService;
using testing_support::readFile;
using testing_support::writeFile;
using GamesServiceTest = platform_test::PlatformTest;

// Records each answer in order, so that tests can compare whole lists and a repeated or surplus
// answer fails too.
struct Listener : platform::GamesServiceListener {
    std::vector<int> statuses;
    struct Score {
        std::string leaderboard;
        long score;
        bool allTime, week, today;
    };
    std::vector<Score> scores;
    void onConnectionStatusChanged(int status) override { statuses.push_back(status); }
    void onScoreSubmitted(const std::string& leaderboard, long score, bool allTime, bool week,
                          bool today) override {
        scores.push_back({leaderboard, score, allTime, week, today});
    }
};

// Midnight on a Monday is the start of both a day and a week, so plain multiples of kDay added to
// it cross either border at a known point.
constexpr int64_t kMonday = 1704672000;  // 2024-01-08 00:00 UTC
constexpr int64_t kDay = 86400;

TEST_F(GamesServiceTest, SignInAnswersConnectedInALaterDrain) {
    GamesService service;
    Listener listener;
    service.setListener(&listener);
    service.initialise();
    service.signIn(true);
    EXPECT_TRUE(listener.statuses.empty());
    // The signed-in state changes with the delivery of the answer, not with the request.
    EXPECT_FALSE(service.isSignedIn());
    drain();
    EXPECT_EQ(listener.statuses, std::vector<int>{GamesService::kConnected});
    EXPECT_TRUE(service.isSignedIn());
}

TEST_F(GamesServiceTest, AFailedSignInLeavesThePlayerSignedOut) {
    GamesService service;
    Listener listener;
    service.setListener(&listener);
    // A status other than kConnected is passed on unchanged and does not sign the player in.
    service.setSignInStatus(1001);
    service.signIn(true);
    drain();
    EXPECT_EQ(listener.statuses, std::vector<int>{1001});
    EXPECT_FALSE(service.isSignedIn());
}

TEST_F(GamesServiceTest, TheListenerOfDeliveryTimeHearsTheAnswer) {
    GamesService service;
    Listener first, second;
    service.setListener(&first);
    service.signIn(true);
    service.setListener(&second);  // a new scene took over
    // Removing takes effect only for the listener that is set at the time; clearing the slot
    // regardless would silence the new scene.
    service.removeListener(&first);  // the old scene going away leaves the new one in place
    drain();
    EXPECT_TRUE(first.statuses.empty());
    EXPECT_EQ(second.statuses, std::vector<int>{1000});

    {
        Listener gone;
        service.setListener(&gone);
        service.signIn(true);
        // The listener is set by address and the answer is still queued, so it must be removed
        // before it goes out of scope.
        service.removeListener(&gone);
    }
    drain();  // nobody to tell
    EXPECT_EQ(second.statuses.size(), 1u);

    auto shortLived = std::make_unique<GamesService>();
    shortLived->setListener(&second);
    shortLived->signIn(true);
    // The queued answer outlives the service that asked for it, so delivery must notice this
    // without touching the destroyed object.
    shortLived.reset();
    drain();  // the service is gone: its answer is dropped
    EXPECT_EQ(second.statuses.size(), 1u);
}

TEST_F(GamesServiceTest, TheBestScoreIsKeptAcrossARestart) {
    {
        // Nothing flushes explicitly in this block; the scores must be on disk once the service is
        // destroyed.
        GamesService service;
        service.initialise();
        service.submitScore("highscore", 120);
        // A lower score must not replace the 120 already kept.
        service.submitScore("highscore", 80);
        service.submitScore("other", 7);
    }
    GamesService restarted;
    restarted.initialise();
    EXPECT_EQ(restarted.bestScore("highscore"), 120);
    EXPECT_EQ(restarted.bestScore("other"), 7);
    // A board without scores gives no value, which differs from a best score of 0.
    EXPECT_EQ(restarted.bestScore("missing"), std::nullopt);
}

TEST_F(GamesServiceTest, ASubmittedScoreReportsWhichBestsItBeats) {
    GamesService service;
    Listener listener;
    service.setListener(&listener);
    int64_t now = kMonday + 3600;
    // The clock reads the local variable by reference, so assigning to it moves the service's
    // time.
    service.setClock([&] { return now; });
    // Each flag tells whether the score beats that period's best. Tuesday's 70 is the first of its
    // day but below the week's 100; Sunday's 90 likewise. The next Monday opens a new week, so 50
    // is best of the week and day while 100 stands for all time, until 130 beats all three.
    struct Step {
        int64_t at;
        long score;
        bool allTime, week, today;
    } steps[] = {
        {kMonday + 3600, 100, true, true, true},
        {kMonday + 7200, 60, false, false, false},
        {kMonday + kDay, 70, false, false, true},        // Tuesday
        {kMonday + 6 * kDay, 90, false, false, true},    // Sunday, same week
        {kMonday + 7 * kDay, 50, false, true, true},     // next Monday
        {kMonday + 7 * kDay + 60, 130, true, true, true},
    };
    for (const auto& s : steps) {
        now = s.at;
        service.submitScore("highscore", s.score);
    }
    // The clock already stands at the last step when the answers arrive, so the flags must be
    // worked out at submission.
    drain();
    // Stops the test on a wrong count, since the loop below indexes both lists together.
    ASSERT_EQ(listener.scores.size(), std::size(steps));
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(listener.scores[i].leaderboard, "highscore");
        EXPECT_EQ(listener.scores[i].score, steps[i].score);
        EXPECT_EQ(listener.scores[i].allTime, steps[i].allTime);
        EXPECT_EQ(listener.scores[i].week, steps[i].week);
        EXPECT_EQ(listener.scores[i].today, steps[i].today);
    }
}

TEST_F(GamesServiceTest, ADamagedBoardIsKeptAsideAndTheGoodEntriesSurvive) {
    const std::string path = writable("leaderboards.json");
    // The first two files are unusable as a whole: one is cut off, the other is an array. The last
    // two are judged entry by entry: text in place of an entry, a day that is text, and an entry
    // without a best are each dropped, while a valid neighbour with best 5 stays.
    struct Case {
        const char* file;
        std::optional<long> highscore;
        std::optional<long> other;
    } cases[] = {
        {"{\"highscore\": {\"best\": 1", std::nullopt, std::nullopt},
        {"[1, 2]", std::nullopt, std::nullopt},
        {R"({"highscore": "lots", "other": {"best": 5}})", std::nullopt, 5},
        {R"({"highscore": {"best": 9, "day": "today"}, "other": {}})", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeFile(path, c.file);
        // Takes away the copy left by the previous row, which could otherwise be mistaken for this
        // row's.
        std::filesystem::remove(path + ".bad");
        {
            GamesService service;
            service.initialise();
            EXPECT_EQ(service.bestScore("highscore"), c.highscore);
            EXPECT_EQ(service.bestScore("other"), c.other);
        }
        // The copy holds the damaged text unchanged, including the entries that could not be used.
        EXPECT_EQ(readFile(path + ".bad"), std::string(c.file));
        GamesService restarted;  // the repaired file keeps what was good, and takes new scores
        restarted.initialise();
        EXPECT_EQ(restarted.bestScore("other"), c.other);
        restarted.submitScore("highscore", 42);
        // The next service opens while this one is still alive, so the save cannot be left to the
        // destructor.
        ASSERT_TRUE(restarted.flush()) << "the score is on disk";
        GamesService again;
        again.initialise();
        EXPECT_EQ(again.bestScore("highscore"), 42);
    }
}

TEST_F(GamesServiceTest, SomethingOtherThanAFileInPlaceOfTheBoardIsMovedAsideAndScoresAreSavedAgain) {
    const std::string path = writable("leaderboards.json");
    // Opening a pipe to read can block until a writer appears, so a service that opened the path
    // without looking at its type could hang on the second row. The isKept check makes sure that
    // the thing itself was moved: the folder with its content, or the pipe still as a pipe.
    struct Case {
        const char* what;
        std::function<void()> make;
        std::function<bool(const std::filesystem::path&)> isKept;
    } cases[] = {
        {"a folder", [&] { std::filesystem::create_directories(path + "/inside"); },
         [](const std::filesystem::path& p) { return std::filesystem::is_directory(p / "inside"); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
         [](const std::filesystem::path& p) { return std::filesystem::is_fifo(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        {
            GamesService service;
            service.initialise();
            EXPECT_EQ(service.bestScore("highscore"), std::nullopt);
            service.submitScore("highscore", 42);
        }
        EXPECT_TRUE(c.isKept(path + ".bad"));
        GamesService restarted;
        restarted.initialise();
        EXPECT_EQ(restarted.bestScore("highscore"), 42);
        // The moved folder is not empty and needs remove_all; the board is a plain file again by
        // now. Both must go before the next row creates its own.
        std::filesystem::remove_all(path + ".bad");
        std::filesystem::remove(path);
    }
}

// The dialog lists each board's best of all time, and its bests of this week and today only
// while they are of the current week and day.
TEST_F(GamesServiceTest, ShowAllLeaderboardsShowsTheBestsInAMessageBox) {
    std::vector<std::string> boxes;
    engine::Device::setMessageBoxHandler(
        [&](const std::string& message, const std::string& title) { boxes.push_back(title + "|" + message); });
    GamesService service;
    int64_t now = kMonday + 3600;
    service.setClock([&] { return now; });
    service.showAllLeaderboards();
    service.submitScore("highscore", 33);
    service.submitScore("other", 7);
    // On Tuesday the 12 becomes today's best of "highscore" while Monday's 33 stays best of the
    // week. "other" has no score on Tuesday, so its line for today shows a dash.
    now += kDay;  // Tuesday: the week goes on, a new day
    service.submitScore("highscore", 12);
    service.showAllLeaderboards();
    now += 7 * kDay;  // next week
    service.showAllLeaderboards();
    // The handler outlives the test unless it is reset, and it refers to the local list.
    engine::Device::setMessageBoxHandler(nullptr);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], "Leaderboards|No scores yet");
    EXPECT_EQ(boxes[1],
              "Leaderboards|highscore\nAll time: 33\nThis week: 33\nToday: 12\n\n"
              "other\nAll time: 7\nThis week: 7\nToday: -");
    EXPECT_EQ(boxes[2],
              "Leaderboards|highscore\nAll time: 33\nThis week: -\nToday: -\n\n"
              "other\nAll time: 7\nThis week: -\nToday: -");
}

}  // namespace
