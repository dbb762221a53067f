// Plays the checked-in input scripts headless from a first launch and follows the game through
// them: the shots of a run up to its last miss, and the road from a miss through the continue
// offer and the game-over screen to a new game. The scripts come from tools/shot-planner; their
// header says how to make them again when the physics changes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include "desktop/InputScript.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/services/AtomicFile.h"
#include "tools/shot-planner/RunWatch.h"
#include "tools/shot-planner/WorldClock.h"

using shot_watch::FrameState;
using shot_watch::Landing;
using shot_watch::Shot;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct ScriptedRun {
    std::string text;
    desktop::InputScript script;
    uint32_t seed = 0;
    std::string dir;  // a fresh data folder and room for pictures
    std::vector<FrameState> states;

    explicit ScriptedRun(const std::string& name) {
        std::ifstream in(std::string(CORVATTA_TEST_DATA) + "/" + name);
        std::ostringstream ss;
        ss << in.rdbuf();
        text = ss.str();
        script = desktop::parseInputScript(text);
        // The header names the seed the planner used: "... --seed N ...".
        const auto at = text.find("--seed ");
        if (at != std::string::npos) seed = static_cast<uint32_t>(std::strtoul(text.c_str() + at + 7, nullptr, 10));
        char pattern[] = "/tmp/corvatta-scripted-XXXXXX";
        if (::mkdtemp(pattern)) dir = pattern;
    }
    ~ScriptedRun() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    bool usable() const { return script.error.empty() && !script.events.empty() && seed && !dir.empty(); }

    // Plain settings stored in the data folder before the first launch (as store-dump --set does).
    std::map<std::string, std::string> settings;

    // Plays the script and `extra` frames more, or until `done` holds.
    void play(unsigned extra, std::vector<std::string> args, std::function<bool(const FrameState&)> done) {
        shot_watch::RunRequest r;
        r.seed = seed;
        r.script = text;
        r.dataDir = dir + "/data";
        r.frames = script.events.back().frame + extra;
        if (!settings.empty()) {
            ASSERT_TRUE(shot_watch::storeSettings(r.dataDir, settings));
        }
        r.extraArgs = std::move(args);
        r.keepGoing = [&](const std::vector<FrameState>& s) { return !done(s.back()); };
        states = shot_watch::run(r);
    }
    const FrameState& at(int frame) const { return states.at(static_cast<size_t>(frame)); }
    int first(unsigned from, const std::function<bool(const FrameState&)>& pred) const {
        return shot_watch::firstFrame(states, from, pred);
    }
    // The frame just before the release of the `n`-th drag (from 0): the pull is full.
    unsigned beforeRelease(int n) const {
        for (const desktop::ScriptEvent& e : script.events)
            if (e.kind == desktop::ScriptEvent::Kind::Up && n-- == 0) return e.frame - 1;
        return 0;
    }
};

}  // namespace

TEST(ScriptedRun, CatchesPerfectsBouncesFireAndClimbEndInAMissReportedLater) {
    ScriptedRun run("shot-run.script");
    ASSERT_TRUE(run.usable()) << run.script.error;
    const unsigned aim = run.beforeRelease(3);  // the fourth drag, the ball on fire
    const std::string shot = run.dir + "/mid-aim.png";
    run.play(600, {"--screenshot", std::to_string(aim) + ":" + shot}, [](const FrameState& s) { return s.continueOffer; });
    ASSERT_GT(run.states.size(), aim);

    const std::vector<Shot> shots = shot_watch::shots(run.states);
    ASSERT_GE(shots.size(), 5u);
    // Every throw but the last lands in a new basket; the first three are perfect and set the ball on fire.
    for (size_t i = 0; i + 1 < shots.size(); ++i) EXPECT_EQ(shots[i].landing, Landing::Caught) << "shot " << i;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(shots[i].perfect) << "shot " << i;
        EXPECT_EQ(shots[i].streakAfter, i + 1);
        EXPECT_EQ(shots[i].fireAfter, i == 2);
    }
    EXPECT_TRUE(run.at(static_cast<int>(shots[1].ended)).smoke);
    EXPECT_TRUE(run.at(static_cast<int>(shots[1].thrown) + 1).tutorialDone);  // the first score ends the tutorial
    EXPECT_TRUE(std::any_of(shots.begin(), shots.end() - 1,
                            [](const Shot& s) { return s.landing == Landing::Caught && s.bounces > 0; }))
        << "no bounce shot";

    // Mid-aim: the pull is past the throw threshold and all ten dots show.
    const FrameState& aiming = run.at(static_cast<int>(aim));
    EXPECT_TRUE(aiming.aiming);
    EXPECT_GT(aiming.power, 0.475f);
    EXPECT_EQ(aiming.dotsShown, 10);
    std::vector<uint8_t> png;
    ASSERT_EQ(engine::readWholeFile(shot, png), engine::ReadResult::Ok);
    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageData(png.data(), png.size()));
    EXPECT_EQ(picture.getWidth(), 540);

    // The camera climbed with the baskets, and the score counts every catch: a perfect one is
    // worth min(streak, 9) + 1, a plain one 1, doubled after a bounce.
    const Shot& miss = shots.back();
    const FrameState& before = run.at(static_cast<int>(shots.front().thrown) - 1);
    const FrameState& last = run.at(static_cast<int>(miss.thrown) - 1);
    EXPECT_LT(last.cameraY, before.cameraY - 300);
    int points = 0;
    for (size_t i = 0; i + 1 < shots.size(); ++i)
        points += (shots[i].perfect ? std::min(shots[i].streakAfter, 9) + 1 : 1) * (shots[i].bounces > 0 ? 2 : 1);
    EXPECT_EQ(last.score, points);

    // The miss: the world's game over comes at the fall, the scene hears of it 0.27 s later
    // (in whole frames, and an action's first step counts no time).
    EXPECT_EQ(miss.landing, Landing::Missed);
    const int offer = run.first(miss.ended, [](const FrameState& s) { return s.continueOffer; });
    ASSERT_GT(offer, 0) << "no continue offer after the miss";
    const double delay = (offer - static_cast<int>(miss.ended)) * kFrame;
    EXPECT_GE(delay, 0.27);
    EXPECT_LE(delay, 0.27 + 2 * kFrame);
    EXPECT_EQ(run.at(offer).score, last.score);
}

TEST(ScriptedRun, FromTheTutorialThroughTheContinueOfferAndGameOverToANewGame) {
    ScriptedRun run("game-over.script");
    ASSERT_TRUE(run.usable()) << run.script.error;
    const unsigned lastTap = run.script.events.back().frame;
    run.play(600, {}, [&](const FrameState& s) { return s.frame > lastTap && !s.fading && s.settled; });
    const std::vector<Shot> shots = shot_watch::shots(run.states);
    ASSERT_EQ(shots.size(), 3u);
    const uintptr_t firstScene = run.at(static_cast<int>(shots[0].thrown)).scene;

    // A miss in the tutorial drops the ball back into its basket, with no offer.
    EXPECT_EQ(shots[0].landing, Landing::Missed);
    EXPECT_FALSE(run.at(static_cast<int>(shots[0].thrown)).tutorialDone);
    const int dropped = run.first(shots[0].ended, [](const FrameState& s) { return !s.gameOver; });
    ASSERT_GT(dropped, 0);
    EXPECT_FALSE(run.at(dropped).continueOffer);
    EXPECT_GT(run.first(0, [](const FrameState& s) { return s.continueOffer; }), static_cast<int>(shots[2].ended));

    // The first score ends the tutorial; the next miss offers a continue.
    EXPECT_EQ(shots[1].landing, Landing::Caught);
    const int scored = run.first(shots[1].ended, [](const FrameState& s) { return s.score > 0; });
    ASSERT_GT(scored, 0);
    EXPECT_TRUE(run.at(scored).tutorialDone);
    EXPECT_EQ(shots[2].landing, Landing::Missed);
    const int offer = run.first(shots[2].ended, [](const FrameState& s) { return s.continueOffer; });
    ASSERT_GT(offer, 0) << "no continue offer";
    EXPECT_FALSE(run.at(offer).gameOverScreen);

    // "NO THANKS" closes it and opens the game-over screen; its restart brings a new game through the fade.
    const int over = run.first(offer, [](const FrameState& s) { return s.gameOverScreen; });
    ASSERT_GT(over, 0) << "no game-over screen";
    EXPECT_FALSE(run.at(over).continueOffer);
    EXPECT_EQ(run.at(over).scene, firstScene);
    const int fresh = run.first(over, [&](const FrameState& s) { return s.scene && s.scene != firstScene; });
    ASSERT_GT(fresh, 0) << "no new game scene";
    EXPECT_TRUE(run.at(fresh).fading);
    const int faded = run.first(fresh, [](const FrameState& s) { return !s.fading; });
    ASSERT_GT(faded, 0);
    EXPECT_NEAR((faded + 1 - fresh) * kFrame, 0.25, kFrame / 2);  // frames `fresh` to `faded` each advance it
    const FrameState& next = run.states.back();  // the new game, at rest after the fade
    EXPECT_EQ(next.scene, run.at(fresh).scene);
    EXPECT_EQ(next.score, 0);
    EXPECT_FALSE(next.gameOver);
    EXPECT_FALSE(next.continueOffer || next.gameOverScreen);
}

// Runs in one process, as the benches and the tests play them, each play as a fresh process
// would: nothing the game kept from an earlier run (the screen's size class, the first scene's
// intro, the shop, the missions, the wheel's slots and the random draws they took) changes how the
// next run goes. A first launch in a forked copy is the reference; then, here in this process, a
// run of another kind (a consent country's age gate, at the other size) and the same script twice.
TEST(ScriptedRun, RunsOneAfterAnotherInOneProcessEachPlayAsAFreshLaunch) {
    ScriptedRun run("scoring-3min-1080.script");
    ASSERT_TRUE(run.usable()) << run.script.error;
    int played = 0;
    const auto play = [&](bool here) {  // from a first launch: a data folder of its own
        shot_watch::RunRequest r;
        r.seed = run.seed;
        r.script = run.text;
        r.dataDir = run.dir + "/play" + std::to_string(played++);
        r.frames = 1500;  // the first dozen throws
        r.extraArgs = {"--size", "1080x1920"};
        return here ? shot_watch::runHere(r) : shot_watch::run(r);
    };
    const std::vector<FrameState> fresh = play(false);

    const std::string host = run.dir + "/host.json";
    std::ofstream(host) << R"({"consentCountry": true, "consentReadyAfter": 0.1})";
    shot_watch::RunRequest consent;
    consent.dataDir = run.dir + "/consent";
    consent.frames = 300;
    consent.extraArgs = {"--host", host};
    int rc = -1;
    EXPECT_FALSE(shot_watch::runHere(consent, &rc).empty());
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(engine::TextureCache::getInstance().getTextureCount(), 0u) << "pictures kept from the run";
    const std::vector<FrameState> plays[] = {play(true), play(true)};

    ASSERT_EQ(fresh.size(), 1500u);
    EXPECT_GE(shot_watch::shots(fresh).size(), 5u);
    EXPECT_GT(fresh.back().score, 0);
    const auto same = [](const FrameState& a, const FrameState& b) {
        return std::tie(a.fading, a.tutorialDone, a.playing, a.gameOver, a.aiming, a.inFlight, a.settled, a.fire,
                        a.smoke, a.baskets, a.power, a.dotsShown, a.score, a.streak, a.bounces, a.cameraY,
                        a.continueOffer, a.menu) ==
               std::tie(b.fading, b.tutorialDone, b.playing, b.gameOver, b.aiming, b.inFlight, b.settled, b.fire,
                        b.smoke, b.baskets, b.power, b.dotsShown, b.score, b.streak, b.bounces, b.cameraY,
                        b.continueOffer, b.menu);
    };
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n == 0 ? "the play after the consent run" : "the play after the first play");
        ASSERT_EQ(plays[n].size(), fresh.size());
        for (size_t f = 0; f < fresh.size(); ++f) {
            const FrameState& a = fresh[f];
            const FrameState& b = plays[n][f];
            ASSERT_TRUE(same(a, b)) << "parts from a fresh launch at frame " << f << ": score " << a.score << " / "
                                    << b.score << ", in flight " << a.inFlight << " / " << b.inFlight << ", camera "
                                    << a.cameraY << " / " << b.cameraY;
        }
    }
}

// The measuring runs: three minutes of play at each screen size in which every throw lands in the
// next basket, so the field is full of play to the end (no miss, no continue offer).
// The scripts were planned on the optimised build: an unoptimised one rounds some sums apart, and
// over 88 throws the runs part ways, so they are checked where they are played for figures.
TEST(ScriptedRun, TheThreeMinuteRunsCatchEveryThrow) {
#ifndef NDEBUG
    GTEST_SKIP() << "planned on the optimised build; an unoptimised build plays them apart";
#endif
    const struct {
        const char* script;
        const char* size;
    } runs[] = {{"scoring-3min.script", "540x960"}, {"scoring-3min-1080.script", "1080x1920"}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.script);
        ScriptedRun run(r.script);
        ASSERT_TRUE(run.usable()) << run.script.error;
        EXPECT_NE(run.text.find(r.size[0] == '5' ? "(540 x 960 points" : "--size 1080x1920"), std::string::npos);
        run.play(120, {"--size", r.size}, [](const FrameState& s) { return s.continueOffer || s.gameOver; });
        ASSERT_GE(run.states.size(), 3u * 60 * 60);
        const std::vector<Shot> shots = shot_watch::shots(run.states);
        EXPECT_GE(shots.size(), 80u);
        for (const Shot& s : shots) EXPECT_EQ(s.landing, Landing::Caught) << "thrown at " << s.thrown;
        EXPECT_GE(run.states.back().score, static_cast<int>(shots.size()));
        EXPECT_FALSE(run.states.back().gameOver);
    }
}

// The screens' measuring runs (bench/screens.cpp reads the same frames): each screen of the tour
// is open on every frame of its stretch, at both screen sizes.
TEST(ScriptedRun, TheScreenToursHoldEachScreenOpenOverItsFrames) {
    enum Screen { Menu, Balls, Themes, CoinShop };
    const struct {
        Screen screen;
        unsigned from, to;
    } stretches[] = {{Menu, 1000, 1600}, {Balls, 1604, 2200}, {Themes, 2204, 2800},
                     {Menu, 2804, 2900}, {CoinShop, 2904, 3500}, {Menu, 3504, 3600}};
    auto shows = [](Screen screen, const FrameState& s) {
        switch (screen) {
            case Menu: return s.menu && s.shopTab < 0 && !s.coinShop;
            case Balls: return s.shopTab == 0 && !s.coinShop;
            case Themes: return s.shopTab == 3 && !s.coinShop;
            case CoinShop: return s.menu && s.coinShop && s.shopTab < 0;
        }
        return false;
    };
    for (const auto& [script, size] : {std::pair{"screens.script", "540x960"}, {"screens-1080.script", "1080x1920"}}) {
        SCOPED_TRACE(script);
        ScriptedRun run(script);
        ASSERT_TRUE(run.usable()) << run.script.error;
        run.play(100, {"--size", size}, [](const FrameState&) { return false; });
        ASSERT_GE(run.states.size(), 3600u);
        for (const auto& stretch : stretches) {
            for (unsigned f = stretch.from; f < stretch.to; ++f) {
                ASSERT_TRUE(shows(stretch.screen, run.at(static_cast<int>(f))))
                    << "screen " << stretch.screen << " not shown at frame " << f;
            }
        }
        EXPECT_TRUE(run.at(999).tutorialDone);
    }
}

// The fortune wheel's measuring runs: the wheel opens from the themes tab, its free first spin
// runs from the tap to the buttons' return, and the wheel stays open to the back tap, at both
// screen sizes.
TEST(ScriptedRun, TheWheelScriptsOpenTheWheelAndSpinIt) {
    for (const auto& [script, size] : {std::pair{"wheel.script", "540x960"}, {"wheel-1080.script", "1080x1920"}}) {
        SCOPED_TRACE(script);
        ScriptedRun run(script);
        ASSERT_TRUE(run.usable()) << run.script.error;
        run.play(100, {"--size", size}, [](const FrameState&) { return false; });
        ASSERT_GE(run.states.size(), 2500u);
        EXPECT_EQ(run.at(1100).shopTab, 3);
        for (unsigned f = 1124; f < 2400; ++f) {
            const FrameState& s = run.at(static_cast<int>(f));
            ASSERT_TRUE(s.wheel) << "no wheel at frame " << f;
            ASSERT_EQ(s.wheelSpin, f >= 1253 && f <= 1643) << "at frame " << f;
        }
        EXPECT_FALSE(run.at(2410).wheel);
        EXPECT_EQ(run.at(2410).shopTab, 3);
    }
}

// The free gift's measuring runs: its cooldown runs out on the world time of a local server while
// the script waits on the wheel, FREE GIFT! opens the gift, every throw hits the pinata, and the
// gift is still open at the end.
TEST(ScriptedRun, TheFreeGiftScriptsOpenTheGiftOnceItsCooldownIsOverAndHitThePinata) {
#ifndef NDEBUG
    GTEST_SKIP() << "five and a half minutes of frames: run on the optimised build";
#endif
    const shot_watch::WorldClock clock;
    ASSERT_FALSE(clock.settings().empty());
    for (const auto& [script, size] :
         {std::pair{"free-gift.script", "540x960"}, {"free-gift-1080.script", "1080x1920"}}) {
        SCOPED_TRACE(script);
        ScriptedRun run(script);
        ASSERT_TRUE(run.usable()) << run.script.error;
        run.settings = clock.settings();
        run.play(420, {"--size", size}, [](const FrameState&) { return false; });
        ASSERT_GE(run.states.size(), 19600u);
        EXPECT_TRUE(run.at(18000).wheel);
        EXPECT_TRUE(run.at(18470).menu);
        EXPECT_FALSE(run.at(18470).freeGift);
        const int opened = run.first(18480, [](const FrameState& s) { return s.freeGift && !s.fading; });
        EXPECT_GT(opened, 18480);
        EXPECT_LE(opened, 18520);
        for (unsigned f = 18520; f < 19600; ++f) ASSERT_TRUE(run.at(static_cast<int>(f)).freeGift) << "at frame " << f;
        // Each throw hits, some twice; the pinata holds (it bursts at its twelfth hit).
        for (const unsigned thrown : {18707u, 18827u, 18947u, 19067u, 19187u})
            EXPECT_GT(run.at(static_cast<int>(thrown) + 100).pinataHits, run.at(static_cast<int>(thrown)).pinataHits);
        EXPECT_LT(run.at(19599).pinataHits, 12);
    }
}
