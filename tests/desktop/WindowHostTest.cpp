// The window host's pieces that need no display: frame pacing, frame statistics, the
// translation of window events and the application's life cycle.
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/GameApplication.h"
#include "desktop/App.h"
#include "desktop/FramePacer.h"
#include "desktop/FrameStats.h"
#include "desktop/Lifecycle.h"
#include "desktop/Sandbox.h"
#include "desktop/WindowInput.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/services/AtomicFile.h"

using namespace desktop;

// Feeds the window host's parts with hand-made times, sample values and SDL events, so no window
// is opened. The pacer and statistics tests compare returned values and report text. The input
// tests send events through WindowInput to the process-wide Director, whose listeners write
// touches and key releases into a log of strings. The headless tests call runApp with a full
// argument list and judge it by exit code, captured output, screenshot or a frame watcher.
// Director and watcher outlive a test, so the fixture resets the one before and after, and a test
// that sets the other clears it.
TEST(FramePacer, RunsAtItsIntervalWhateverTheDisplayRate) {
    for (double refresh : {30.0, 60.0, 144.0, 1000.0}) {
        FramePacer pacer(1.0 / 60.0);
        pacer.start(0);
        int frames = 0;
        // Poll once per display refresh for ten seconds.
        for (double t = 0; t < 10.0; t += 1.0 / refresh) frames += pacer.frameDue(t);
        // The count holds only if due times stay on a fixed schedule. Were the interval measured
        // from the last poll that gave a frame, 144 Hz would give a frame every third poll, 20.8
        // ms apart, or about 480 in ten seconds.
        if (refresh >= 60) EXPECT_NEAR(frames, 600, 2) << refresh;
        else EXPECT_NEAR(frames, 300, 2) << refresh;  // a slower display: one frame per poll
    }
}

TEST(FramePacer, AStallIsNotCaughtUpInABurst) {
    FramePacer pacer(0.01);
    pacer.start(0);
    // The first frame is due at the start time itself, not one interval later.
    EXPECT_TRUE(pacer.frameDue(0));
    EXPECT_FALSE(pacer.frameDue(0.005));
    EXPECT_NEAR(pacer.secondsUntilDue(0.005), 0.005, 1e-9);
    EXPECT_TRUE(pacer.frameDue(2.0));  // two seconds late
    // About 200 intervals of 0.01 s passed during the stall, yet only one frame comes of them; the
    // rest are dropped.
    EXPECT_FALSE(pacer.frameDue(2.001));
    // The schedule starts afresh from the late frame: 2.0 plus one interval has passed by 2.011.
    EXPECT_TRUE(pacer.frameDue(2.011));
}

TEST(FrameStats, MedianPercentileAndMaximumOfEachPartAndTheWholeFrame) {
    FrameStats s;
    // The arguments are the input, update, draw and clear times in microseconds. Frames count from
    // 0, so i = 1 is frame 0 and the largest update, 200, belongs to frame 199.
    for (int i = 1; i <= 200; ++i) s.record(i % 2, i, 1000 - i, 100);
    // With an even number of samples the median is the lower of the two middle ones: 100 of 100
    // and 101, not 100.5.
    EXPECT_EQ(s.update().median, 100);
    // The 99th percentile is a recorded sample, the 198th of 200 in ascending order (0.99 * 200).
    EXPECT_EQ(s.update().p99, 198);
    EXPECT_EQ(s.update().max, 200);
    EXPECT_EQ(s.draw().max, 999);
    EXPECT_EQ(s.draw().maxFrame, 0u);
    EXPECT_EQ(s.input().max, 1);
    // The clear time is not part of the frame total, or this would be 1101.
    EXPECT_EQ(s.frame().max, 1001);  // every odd frame: 1 + i + 1000 - i
    // Half the totals are 1000 and half 1001, and the lower middle one is taken.
    EXPECT_EQ(s.frame().median, 1000);
    const std::string report = s.report();
    EXPECT_NE(report.find("input us: median 0, p99 1, max 1 (frame 0)"), std::string::npos) << report;
    EXPECT_NE(report.find("update us: median 100, p99 198, max 200 (frame 199)"), std::string::npos) << report;
    EXPECT_NE(report.find("frame us: median 1000, p99 1001, max 1001 (frame 0)"), std::string::npos) << report;
    EXPECT_DOUBLE_EQ(s.drawInClears(), 8.99);  // draw median 899 over clear median 100
    EXPECT_NE(report.find("draw in clears: 9.0"), std::string::npos) << report;
    // Equal times are listed by ascending frame number. The totals of 1001 come from odd i, which
    // are the even frames 0, 2, 4 and so on.
    EXPECT_NE(report.find("slowest frames: 0 1001 us, 2 1001 us, 4 1001 us, 6 1001 us, 8 1001 us\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(FrameStats().update().max, 0);
    // With nothing recorded there is no clear median to divide by, and the ratio is given as 0.
    EXPECT_EQ(FrameStats().drawInClears(), 0.0);
    // A single sample is its own percentile, whatever the fraction.
    EXPECT_EQ(FrameStats::percentile({7}, 0.99), 7);
}

TEST(FrameStats, ASliceSummarisesOnlyItsOwnFrames) {
    FrameStats s;
    // Every part grows with the frame number, so a wrong slice boundary changes the results below.
    for (int i = 0; i < 10; ++i) s.record(0, i, 100 * i, 10 + i);
    const FrameStats tail = s.slice(6, 100);  // frames 6 to 9: the count runs past the end
    EXPECT_EQ(tail.frames(), 4u);
    EXPECT_EQ(tail.update().max, 9);
    // The slice's draws are 600, 700, 800 and 900; the lower middle one is 700.
    EXPECT_EQ(tail.draw().median, 700);
    EXPECT_EQ(tail.draw().maxFrame, 3u);  // counted from the slice's first frame
    // The slice keeps the clear times too: 16, 17, 18 and 19, with median 17.
    EXPECT_DOUBLE_EQ(tail.drawInClears(), 700.0 / 17);
    // Totals of frames 2, 3 and 4, for example 2 + 200 = 202.
    EXPECT_EQ(s.slice(2, 3).frameMicros(), (std::vector<int64_t>{202, 303, 404}));
    // A start at the end or beyond it gives empty statistics, not an error.
    EXPECT_EQ(s.slice(10, 5).frames(), 0u);
    EXPECT_EQ(s.slice(50, 5).frames(), 0u);
}

TEST(FrameStats, TheSlowestFramesByNumberSlowestFirst) {
    FrameStats s;
    for (int64_t us : {500, 9000, 700, 9000, 100, 23000}) s.record(0, us, 0);
    EXPECT_EQ(s.slowestFrames(3), (std::vector<size_t>{5, 1, 3}));
    // Asking for more frames than were recorded returns all six.
    EXPECT_EQ(s.slowestFrames(10).size(), 6u);
    // The report stops at five frames, so frame 4 with its 100 us is left out.
    EXPECT_NE(s.report().find("slowest frames: 5 23000 us, 1 9000 us, 3 9000 us, 2 700 us, 0 500 us\n"),
              std::string::npos)
        << s.report();
    EXPECT_TRUE(FrameStats().slowestFrames(5).empty());
}

namespace {

// Counts the life-cycle hooks. A test only constructs it and never hands it to Lifecycle, which
// reaches it through engine::Application.
class CountingApp : public engine::Application {
public:
    // The comma expression counts the call and still returns true, which launchApplication passes
    // on as success.
    bool applicationDidFinishLaunching() override { return ++launched, true; }
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }
    int launched = 0, background = 0, foreground = 0;
};

SDL_Event windowEvent(Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    return e;
}

// SDL_Event is a union, so the position must go into the member that matches the type. The
// motion's button state stays 0, so a drag is known only from the press sent before it.
SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    return e;
}

// Wires a WindowInput to a fresh scene whose listeners log what arrives. Tests send events through
// input and compare the log, so order and count are checked along with the values.
class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops whatever scene and state an earlier test left in the shared Director.
        director().reset();
        director().setVisibleSize({540, 960});
        scene = engine::Scene::create();
        director().runWithScene(scene);
        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            log.push_back("began " + std::to_string(t->getId()) + " " + where(t));
            // Claims the touch, so that its later moves and its end or cancellation come to this
            // listener too.
            return true;
        };
        touches->onTouchMoved = [this](engine::Touch* t, engine::Event*) { log.push_back("moved " + where(t)); };
        touches->onTouchEnded = [this](engine::Touch* t, engine::Event*) { log.push_back("ended " + where(t)); };
        touches->onTouchCancelled = [this](engine::Touch*, engine::Event*) { log.push_back("cancelled"); };
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(touches, scene);
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](engine::KeyCode k, engine::Event*) {
            // Only releases are logged, as the numeric key code; a press leaves no entry.
            log.push_back("key " + std::to_string(static_cast<int>(k)));
        };
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, scene);
    }
    // The listeners capture this fixture, and the Director outlives it, so the scene must go
    // before the fixture does.
    void TearDown() override { director().reset(); }
    static engine::Director& director() { return engine::Director::getInstance(); }
    static std::string where(engine::Touch* t) {
        // Cut to whole numbers, so that positions compare as plain text.
        return std::to_string(static_cast<int>(t->getLocation().x)) + "," + std::to_string(static_cast<int>(t->getLocation().y));
    }

    // Must stay declared before input: members are constructed in this order, and input is given a
    // reference to it.
    Lifecycle lifecycle;
    // The window shows the world at half size: window (x, y) is world (2x, 960 - 2y).
    WindowInput input{lifecycle, [](float x, float y, engine::Vec2& w) {
                          w = {2 * x, 960 - 2 * y};
                          return true;
                      }};
    engine::Scene* scene = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(WindowInputTest, MouseIsFingerZeroWhileHeld) {
    input.handle(mouse(SDL_MOUSEMOTION, 5, 5));  // not held: nothing
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    input.handle(mouse(SDL_MOUSEMOTION, 110, 200));
    input.handle(mouse(SDL_MOUSEBUTTONUP, 120, 240));
    // Sent after the release, when no button is held: if it were taken for a real press, a second
    // "began" would be logged.
    SDL_Event synthetic = mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    synthetic.button.which = SDL_TOUCH_MOUSEID;  // SDL's mouse copy of a touch: ignored
    input.handle(synthetic);
    // Window (100, 200) becomes (2 * 100, 960 - 2 * 200) = (200, 560). Exactly three entries also
    // show that the first move and the synthetic press left no trace.
    EXPECT_EQ(log, (std::vector<std::string>{"began 0 200,560", "moved 220,560", "ended 240,480"}));
}

TEST_F(WindowInputTest, TouchScreenFingersHaveTheirOwnIds) {
    // SDL gives finger positions as fractions of the window, so the size is needed to turn them
    // into window points: 0.5 of 270 x 480 is (135, 240), which is world (270, 480).
    input.setWindowSize(270, 480);
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    // SDL's finger id is not the touch id: 7 comes out as 1, the next one free after the mouse.
    f.tfinger.fingerId = 7;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.5f;
    input.handle(f);
    EXPECT_EQ(log.back(), "began 1 270,480");  // the mouse holds id 0
}

TEST_F(WindowInputTest, EscapeAndBackspaceAreBackAndClosingEnds) {
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE}) {
        input.handle(key(SDL_KEYDOWN, k));
        input.handle(key(SDL_KEYUP, k));
    }
    input.handle(key(SDL_KEYUP, SDLK_a));
    // Both keys arrive as the same key code, once per press and release, and the letter adds
    // nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"key 6", "key 6"}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // A false result tells the caller to stop; other events return true.
    EXPECT_FALSE(input.handle(quit));
    EXPECT_FALSE(input.handle(windowEvent(SDL_WINDOWEVENT_CLOSE)));
    EXPECT_TRUE(input.handle(windowEvent(SDL_WINDOWEVENT_MOVED)));
}

TEST_F(WindowInputTest, FocusAndMinimiseDriveTheApplicationHooksOnce) {
    CountingApp app;
    EXPECT_TRUE(lifecycle.launchApplication());
    EXPECT_EQ(app.launched, 1);
    // Held on purpose, so that there is a touch to cancel when the focus goes.
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    input.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));  // already in the background
    EXPECT_EQ(log.back(), "cancelled");                     // the held mouse is let go
    input.handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    // Two events lead each way, but the hooks run only when the state really changes, so each
    // counts one.
    EXPECT_EQ(app.background, 1);
    EXPECT_EQ(app.foreground, 1);
}

TEST_F(WindowInputTest, WithoutAnApplicationTheDirectorPauses) {
    // The test needs a process with no application object; if one exists, the hooks would go there
    // and the check would say nothing.
    if (engine::Application::getInstance()) GTEST_SKIP() << "the game's application object exists";
    EXPECT_FALSE(lifecycle.launchApplication());
    input.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    // With no application to call, Lifecycle pauses and resumes the Director itself.
    EXPECT_TRUE(director().isPaused());
    input.handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(director().isPaused());
}

TEST(Headless, ScreenshotOfTheSandboxAndFrameStats) {
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's picture.
    const std::string png = (std::filesystem::temp_directory_path() / ("corvatta_shot_" + std::to_string(::getpid()) + ".png")).string();
    std::vector<std::string> args = {"corvatta", "--headless", "--sandbox", "all", "--frames", "3",
                                     "--screenshot", "2:" + png, "--size", "270x480", "--frame-stats"};
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not change or go away before runApp
    // returns.
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    EXPECT_EQ(runApp(static_cast<int>(argv.size()), argv.data()), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("frame stats: 3 frames"), std::string::npos) << out;
    std::vector<uint8_t> bytes;
    ASSERT_EQ(engine::readWholeFile(png, bytes), engine::ReadResult::Ok);
    engine::Image shot;
    ASSERT_TRUE(shot.initWithImageData(bytes.data(), bytes.size()));
    EXPECT_EQ(shot.getWidth(), 270);
    EXPECT_EQ(shot.getHeight(), 480);
    // The sandbox's backdrop, not an empty frame.
    const engine::Color4B corner = shot.getPixel(2, 2);
    EXPECT_EQ(corner.r, 24);
    EXPECT_EQ(corner.b, 40);
    std::filesystem::remove(png);
    const std::string bad[] = {"corvatta", "--headless", "--sandbox", "nope"};
    std::vector<char*> badArgv;
    for (const std::string& a : bad) badArgv.push_back(const_cast<char*>(a.c_str()));
    // An unknown scene name ends with exit code 2, where a completed run gives 0.
    EXPECT_EQ(runApp(static_cast<int>(badArgv.size()), badArgv.data()), 2);
}

// Headless, drawn or not, the frame has the window's size: the game picks its size class (and with
// it its pictures and physics scale) from it, so an undrawn run plays as the drawn one.
TEST(Headless, TheFrameHasTheWindowsSizeEvenUndrawn) {
    for (const bool drawn : {false, true}) {
        engine::Size seen;
        setFrameWatcher([&seen](unsigned) {
            // Read while the run is going, so it is the size the scenes themselves see.
            seen = engine::Director::getInstance().getFrameSizeInPixels();
            return true;
        });
        std::vector<std::string> args = {"corvatta", "--headless", "--sandbox", "all",
                                         "--frames",  "2",          "--size",    "1080x1920"};
        // Asking for frame statistics is what makes this headless run draw.
        if (drawn) args.push_back("--frame-stats");
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        testing::internal::CaptureStdout();
        EXPECT_EQ(runApp(static_cast<int>(argv.size()), argv.data()), 0);
        testing::internal::GetCapturedStdout();
        // The watcher refers to seen, which ends with this pass of the loop, so it must be cleared
        // first.
        setFrameWatcher(nullptr);
        EXPECT_EQ(seen, engine::Size(1080, 1920)) << (drawn ? "drawn" : "undrawn");
    }
    // Later tests share this Director, so the sizes the run set are replaced.
    engine::Director::getInstance().setVisibleSize({540, 960});
    engine::Director::getInstance().setFrameSizeInPixels({540, 960});
}

// Paced, a headless run starts its frames one frame time apart on the wall clock, as a window
// does (unpaced, it makes them as fast as it can): the eighth of eight frames starts 7 frame
// times after the first.
TEST(Headless, APacedRunStartsItsFramesOneFrameTimeApart) {
    unsigned frames = 0;
    setFrameWatcher([&frames](unsigned) {
        ++frames;
        return true;
    });
    std::vector<std::string> args = {"corvatta", "--headless", "--sandbox", "all", "--frames", "8", "--dt", "0.05", "--paced"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runApp(static_cast<int>(argv.size()), argv.data()), 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    setFrameWatcher(nullptr);
    EXPECT_EQ(frames, 8u);
    // Only a lower limit: start-up and a busy machine can add time, but eight paced frames cannot
    // start within less than seven gaps, 0.35 s.
    EXPECT_GE(seconds, 7 * 0.05);
}

// A scripted touch is timed as input, in the frame it arrives, not as that frame's update.
TEST(Headless, TouchHandlingIsTimedAsInput) {
    const std::string script = (std::filesystem::temp_directory_path() /
                                ("corvatta_touch_" + std::to_string(::getpid()) + ".script")).string();
    // Each line holds a frame number, an action and a position; both the press and the release
    // fall in frame 3.
    const std::string text = "3 down 100 100\n3 up 100 100\n";
    ASSERT_TRUE(engine::writeFileAtomically(script, text.data(), text.size()));
    setFrameWatcher([](unsigned frame) {
        // Done once, well before the touch in frame 3; without the check every frame would add
        // another slow listener.
        if (frame == 0) {  // a slow touch handler in front of the running scene
            engine::Node* front = engine::Node::create();
            engine::Director::getInstance().getRunningScene()->addChild(front, 1'000'000);
            auto* listener = engine::EventListenerTouchOneByOne::create();
            listener->onTouchBegan = [](engine::Touch*, engine::Event*) {
                ::usleep(20'000);
                return true;
            };
            engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, front);
        }
        return true;
    });
    std::vector<std::string> args = {"corvatta", "--headless", "--sandbox", "all", "--frames", "6",
                                     "--input",  script,        "--frame-stats"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    EXPECT_EQ(runApp(static_cast<int>(argv.size()), argv.data()), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    setFrameWatcher(nullptr);
    std::filesystem::remove(script);
    long long median = 0, p99 = 0, max = 0;
    unsigned frame = 0;
    ASSERT_EQ(std::sscanf(out.c_str() + out.find("input us:"), "input us: median %lld, p99 %lld, max %lld (frame %u)",
                          &median, &p99, &max, &frame),
              4)
        << out;
    // usleep waits at least the time asked, so the 20 ms must show up here if the handler is timed
    // as input.
    EXPECT_GE(max, 20'000) << out;
    // The slowest input must be the very frame the script names.
    EXPECT_EQ(frame, 3u) << out;
}

TEST(Sandbox, EveryNamedSceneBuilds) {
    engine::Director::getInstance().reset();
    for (const std::string& name : sandboxNames()) EXPECT_NE(createSandboxScene(name), nullptr) << name;
    // An unknown name gives null, not a default scene.
    EXPECT_EQ(createSandboxScene("nope"), nullptr);
    engine::Director::getInstance().reset();
    // The scenes made the shop and cached pictures: a later run must start as a launch does.
    endGameLaunch();
    engine::TextureCache::getInstance().removeAllTextures();
}
