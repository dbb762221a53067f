#include "desktop/App.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "desktop/FramePacer.h"
#include "desktop/FrameStats.h"
#include "desktop/InputScript.h"
#include "desktop/Lifecycle.h"
#include "desktop/Options.h"
#include "desktop/Sandbox.h"
#include "desktop/WindowInput.h"
#include "app/GameApplication.h"
#include "engine/core/AssetMisses.h"
#include "platform/DesktopHost.h"
#include "platform/HostActivity.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/render/SDLRenderer.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/Device.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"

#ifndef CORVATTA_ASSET_DIR
#define CORVATTA_ASSET_DIR ""
#endif
#ifndef CORVATTA_INSTALLED_ASSET_DIR
#define CORVATTA_INSTALLED_ASSET_DIR "../share/corvatta"
#endif

namespace desktop {

namespace {

FrameWatcher& frameWatcher() {
    static FrameWatcher watcher;
    return watcher;
}

StatsWatcher& statsWatcher() {
    static StatsWatcher watcher;
    return watcher;
}

// The one file of the asset tree the game cannot start without; a tree without it is no asset tree.
constexpr const char* kAssetMarker = "physics/corvattaPhysics.plist";

// The message of a start that cannot go on, as the runner prints it.
int refuse(const std::string& message) {
    std::fprintf(stderr, "corvatta: %s\n", message.c_str());
    return 2;
}

// The writable folder must take files, or the player's progress would silently be lost. Creates it
// when it is missing; false (with the reason) when nothing can be written there.
bool checkDataFolder(const std::string& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        error = "cannot use '" + dir + "' as the data folder: " + (ec ? ec.message() : "it is not a folder");
        return false;
    }
    const std::string probe = (std::filesystem::path(dir) / ".corvatta-write-test").string();
    std::string why;
    if (!engine::writeFileAtomically(probe, "", 0, &why)) {
        error = "cannot save progress in the data folder '" + dir + "' (" + why + ")";
        return false;
    }
    std::filesystem::remove(probe, ec);
    return true;
}

int64_t nowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Sleeps until the pacer's next frame is due, and books it.
void waitUntilDue(FramePacer& pacer) {
    for (double now = nowMicros() / 1e6; !pacer.frameDue(now); now = nowMicros() / 1e6)
        std::this_thread::sleep_for(std::chrono::duration<double>(pacer.secondsUntilDue(now)));
}

void applyEvent(const ScriptEvent& e, Lifecycle& lifecycle) {
    engine::Director& director = engine::Director::getInstance();
    const engine::Size vs = director.getVisibleSize();
    const engine::Vec2 p{e.xRelative ? e.x * vs.width : e.x, e.yRelative ? e.y * vs.height : e.y};
    auto& input = director.getEventDispatcher();
    switch (e.kind) {
        case ScriptEvent::Kind::Down: input.handleTouchBegan(e.finger, p); break;
        case ScriptEvent::Kind::Move: input.handleTouchMoved(e.finger, p); break;
        case ScriptEvent::Kind::Up: input.handleTouchEnded(e.finger, p); break;
        case ScriptEvent::Kind::Cancel: input.handleTouchCancelled(e.finger, p); break;
        case ScriptEvent::Kind::Key: {
            const engine::KeyCode code = e.key == "back"    ? engine::KeyCode::KEY_BACK
                                         : e.key == "space" ? engine::KeyCode::KEY_SPACE
                                                            : engine::KeyCode::KEY_ENTER;
            input.handleKey(code, true);
            input.handleKey(code, false);
            break;
        }
        case ScriptEvent::Kind::Background: lifecycle.enterBackground(); break;
        case ScriptEvent::Kind::Foreground: lifecycle.enterForeground(); break;
    }
}

// The asset tree: $CORVATTA_ASSETS; else the installed one beside the executable
// (<prefix>/bin/corvatta reads <prefix>/share/corvatta); else the one the build generated; else
// the current folder. False (with the reason) when that folder holds no game assets.
bool chooseResourceRoot(std::string& error) {
    std::error_code ec;
    const auto usable = [&ec](const std::filesystem::path& p) { return !p.empty() && std::filesystem::is_directory(p, ec); };
    std::filesystem::path root;
    const char* env = std::getenv("CORVATTA_ASSETS");
    const bool fromEnv = env && *env;
    if (fromEnv) {
        root = env;
    } else {
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        const std::filesystem::path installed = exe.empty() ? exe : exe.parent_path() / CORVATTA_INSTALLED_ASSET_DIR;
        root = usable(installed) ? installed : std::filesystem::path(CORVATTA_ASSET_DIR);
    }
    if (root.empty()) root = ".";
    const std::string named = fromEnv ? "CORVATTA_ASSETS='" + root.string() + "'" : "the asset folder '" + root.string() + "'";
    if (!usable(root)) {
        error = named + " is not a folder";
    } else if (!std::filesystem::is_regular_file(root / kAssetMarker, ec)) {
        error = named + " holds no game assets (no " + std::string(kAssetMarker) + ")";
    } else {
        engine::FileUtils::getInstance().setResourceRoot(root.lexically_normal().string());
        return true;
    }
    error += "; build them (cmake --build build --target assets) or set CORVATTA_ASSETS to their folder";
    return false;
}

// Runs the frames of one run, in a window or headless; shared by both modes.
class Runner {
public:
    Runner(const Options& o, const InputScript& script, platform::DesktopHost& host)
        : o_(o), script_(script), host_(host) {}

    // The first scene: the sandbox asked for, else the game, else the "all" sandbox.
    bool start() {
        engine::Director& director = engine::Director::getInstance();
        if (!o_.layout.empty()) {
            engine::Scene* scene = createLayoutScene(o_.layout);
            if (!scene) {
                std::fprintf(stderr, "corvatta: no challenge layout %s\n", o_.layout.c_str());
                return false;
            }
            director.runWithScene(scene);
            return true;
        }
        if (!o_.sandbox.empty() || !lifecycle_.launchApplication()) {
            const std::string name = o_.sandbox.empty() ? "all" : o_.sandbox;
            engine::Scene* scene = createSandboxScene(name);
            if (!scene) {
                std::string names;
                for (const std::string& n : sandboxNames()) names += " " + n;
                std::fprintf(stderr, "corvatta: no sandbox '%s' (there are:%s)\n", name.c_str(), names.c_str());
                return false;
            }
            director.runWithScene(scene);
        }
        return true;
    }

    // One frame of dt seconds; false once the game asked to end or the frame limit is reached.
    bool frame(float dt, engine::SDLRenderer* renderer) {
        engine::Director& director = engine::Director::getInstance();
        const int64_t t0 = nowMicros();
        while (nextEvent_ < script_.events.size() && script_.events[nextEvent_].frame == frame_)
            applyEvent(script_.events[nextEvent_++], lifecycle_);
        const int64_t t1 = nowMicros();
        host_.update(dt);  // the host's delayed answers reach the queue this frame drains
        director.step(dt);
        const int64_t total = nowMicros() - t1;
        const int64_t draw = renderer ? renderer->lastFrameStats().drawMicros : 0;
        const int64_t present = renderer ? renderer->lastFrameStats().presentMicros : 0;
        const int64_t clear = renderer ? renderer->lastFrameStats().clearMicros : 0;
        const int64_t yardstick = renderer ? renderer->lastFrameStats().yardstickMicros : 0;
        stats_.record(inputMicros_ + t1 - t0, total - draw - present - yardstick, draw, clear);
        inputMicros_ = 0;
        for (const Screenshot& s : o_.screenshots) {
            if (s.frame != frame_ || (renderer && renderer->saveFrame(s.path))) continue;
            std::fprintf(stderr, "corvatta: cannot write the screenshot '%s'\n", s.path.c_str());
            failed_ = true;
        }
        const FrameWatcher& watcher = frameWatcher();
        const bool watched = !watcher || watcher(frame_);
        ++frame_;
        return watched && !director.isEnded() && (!o_.frames || frame_ < *o_.frames);
    }

    int finish() {
        if (o_.frameStats) std::fputs(stats_.report().c_str(), stdout);
        if (const StatsWatcher& watcher = statsWatcher()) watcher(stats_);
        if (o_.hostLog) host_.printCallLog(stdout);
        if (o_.assetMisses) {
            for (const auto& [miss, count] : engine::AssetMisses::instance().snapshot())
                std::printf("asset miss: %s (%d)\n", miss.c_str(), count);
        }
        if (!lifecycle_.shutdown()) {
            std::fprintf(stderr, "corvatta: the progress could not be saved in '%s'\n",
                         engine::FileUtils::getInstance().getWritablePath().c_str());
            failed_ = true;
        }
        return failed_ ? 1 : 0;
    }

    Lifecycle& lifecycle() { return lifecycle_; }
    unsigned frameIndex() const { return frame_; }
    // Time spent on window events since the last frame, booked as that frame's input.
    void addInputMicros(int64_t micros) { inputMicros_ += micros; }

private:
    const Options& o_;
    const InputScript& script_;
    platform::DesktopHost& host_;
    Lifecycle lifecycle_;
    FrameStats stats_;
    size_t nextEvent_ = 0;
    unsigned frame_ = 0;
    bool failed_ = false;  // a screenshot or the progress could not be written
    int64_t inputMicros_ = 0;
};

int runHeadless(const Options& o, const InputScript& script, platform::DesktopHost& host) {
    engine::Director& director = engine::Director::getInstance();
    // A frame of the window's size, drawn or not: the game sizes itself by it.
    director.setFrameSizeInPixels(director.getVisibleSize());
    // Drawn offscreen only when the picture or its cost is asked for.
    std::unique_ptr<engine::SDLRenderer> renderer;
    if (!o.screenshots.empty() || o.frameStats) {
        renderer = engine::SDLRenderer::createOffscreen(director.getVisibleSize());
        if (!renderer) return 1;
        director.setFrameSizeInPixels({static_cast<float>(renderer->getFramePixelsWide()),
                                       static_cast<float>(renderer->getFramePixelsHigh())});
        director.setRenderer(renderer.get());
        renderer->setClearYardstick(o.frameStats);
    }
    Runner runner(o, script, host);
    if (!runner.start()) {
        director.setRenderer(nullptr);
        return 2;
    }
    const unsigned limit = o.frames.value_or(600);  // without a limit: ten seconds of game time
    // Unpaced, frames follow each other as fast as they are made, and the threads that work
    // beside the game (the picture loader) get only that time between two frames; paced, they
    // get a player's time, and a finger held three frames is held 50 ms.
    FramePacer pacer(o.dt);
    pacer.start(nowMicros() / 1e6);
    for (unsigned i = 0; i < limit; ++i) {
        if (o.paced) waitUntilDue(pacer);
        if (!runner.frame(static_cast<float>(o.dt), renderer.get())) break;
    }
    const int rc = runner.finish();
    director.setRenderer(nullptr);
    return rc;
}

int runWindow(const Options& o, const InputScript& script, platform::DesktopHost& host) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "corvatta: no display (%s); try --headless\n", SDL_GetError());
        return 1;
    }
    // Without a display SDL falls back to drivers that show nothing: the game would run unseen.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        std::fprintf(stderr, "corvatta: no display (SDL's '%s' video driver shows nothing); try --headless\n",
                     driver.c_str());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("corvatta", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "corvatta: cannot open a window: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    engine::Director& director = engine::Director::getInstance();
    std::unique_ptr<engine::SDLRenderer> renderer = engine::SDLRenderer::createForWindow(window, director.getVisibleSize());
    int rc = 1;
    if (renderer) {
        director.setFrameSizeInPixels({static_cast<float>(renderer->getFramePixelsWide()),
                                       static_cast<float>(renderer->getFramePixelsHigh())});
        director.setRenderer(renderer.get());
        renderer->setClearYardstick(o.frameStats);
        engine::Device::setMessageBoxWindow(window);
        Runner runner(o, script, host);
        WindowInput input(runner.lifecycle(), [&](float x, float y, engine::Vec2& world) {
            return renderer->windowToWorld(static_cast<int>(x), static_cast<int>(y), world);
        });
        if (runner.start()) {
            FramePacer pacer(director.getAnimationInterval());
            const double t0 = nowMicros() / 1e6;
            pacer.start(t0);
            for (;;) {
                int ww = 0, wh = 0;
                SDL_GetWindowSize(window, &ww, &wh);
                input.setWindowSize(ww, wh);
                const int64_t pumped = nowMicros();
                if (!input.pump()) break;
                runner.addInputMicros(nowMicros() - pumped);
                pacer.setInterval(director.getAnimationInterval());  // the launch hook sets it
                const double now = nowMicros() / 1e6;
                if (!pacer.frameDue(now)) {
                    const double wait = pacer.secondsUntilDue(now);
                    SDL_Delay(static_cast<Uint32>(std::max(0.0, wait * 1000.0 - 1.0)));
                    continue;
                }
                if (!runner.frame(static_cast<float>(pacer.interval()), renderer.get())) break;
            }
            rc = runner.finish();
        } else {
            rc = 2;
        }
        engine::Device::setMessageBoxWindow(nullptr);
        director.setRenderer(nullptr);
        renderer.reset();
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return rc;
}

// The process's memory policy. Pictures are large blocks (a full-screen one is 8 MB at 1080 x
// 1920) that come and go with the screens. glibc's malloc raises its mmap threshold each time it
// frees such a block, up to 32 MB, and from then on serves pictures from its heap, where a freed
// one stays with the process: over a tour of the screens that kept more than 100 MB the game no
// longer held. A fixed threshold keeps every block of a megabyte or more in a mapping of its own,
// given back to the system as it is freed. Smaller blocks (the renderer's kept pictures of parts
// made and dropped as the game plays) stay in the heap, where they cost no fresh pages. Every
// thread that allocates (the picture loader, the helpers that decode side by side, the sound
// loader) would get a heap of its own, each keeping the pages its freed blocks leave: two heaps,
// the main thread's and one the others share, held 6 MB less over a tour of the screens.
void applyMemoryPolicy() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace

void setFrameWatcher(FrameWatcher watcher) { frameWatcher() = std::move(watcher); }
void setStatsWatcher(StatsWatcher watcher) { statsWatcher() = std::move(watcher); }

int runApp(int argc, char** argv) {
    const ParseResult parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "corvatta: %s\n%s", parsed.error.c_str(), usage().c_str());
        return 2;
    }
    const Options& o = parsed.options;
    applyMemoryPolicy();
    if (o.help) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    InputScript script;
    if (!o.inputScript.empty()) {
        std::vector<uint8_t> text;
        if (engine::readWholeFile(o.inputScript, text) != engine::ReadResult::Ok)
            return refuse("cannot read the input script '" + o.inputScript + "' (it must be a file)");
        script = parseInputScript(std::string(text.begin(), text.end()));
        if (!script.error.empty()) return refuse(o.inputScript + ": " + script.error);
    }
    for (const Screenshot& shot : o.screenshots) {
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::absolute(shot.path, ec).parent_path();
        if (!std::filesystem::is_directory(folder, ec))
            return refuse("cannot write the screenshot '" + shot.path + "': no folder '" + folder.string() + "'");
    }
    std::string error;
    if (!chooseResourceRoot(error)) return refuse(error);
    const std::string dataDir = o.dataDir.empty() ? engine::FileUtils::getInstance().getWritablePath() : o.dataDir;
    if (!checkDataFolder(dataDir, error)) return refuse(error);
    if (o.seed) engine::random::seed(*o.seed);
    if (o.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound device is needed headless
    if (!o.dataDir.empty()) engine::FileUtils::getInstance().setWritablePath(o.dataDir);
    engine::UserDefault::getInstance().reload();  // the settings of the data folder in force
    engine::Director::getInstance().setVisibleSize({static_cast<float>(o.width), static_cast<float>(o.height)});

    // The host activity stand-in, then the game's application object, which the first frame launches.
    platform::DesktopHost host;
    if (!o.hostConfig.empty() && !host.loadConfigFile(o.hostConfig, &error)) return refuse(error);
    platform::HostActivity::setCurrent(&host);
    createGameApplication();

    const int rc = o.headless ? runHeadless(o, script, host) : runWindow(o, script, host);
    platform::HostActivity::setCurrent(nullptr);
    return rc;
}

}  // namespace desktop
