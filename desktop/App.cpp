#include "desktop/App.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/InputScript.h"
#include "desktop/Options.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "platform/DesktopHost.h"
#include "platform/HostActivity.h"

namespace desktop {

namespace {

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

void applyEvent(const ScriptEvent& e) {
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
        case ScriptEvent::Kind::Background:
        case ScriptEvent::Kind::Foreground: break;
    }
}

int runHeadless(const Options& o, const InputScript& script, platform::DesktopHost& host) {
    engine::Director& director = engine::Director::getInstance();
    director.runWithScene(engine::Scene::create());
    const unsigned frames = o.frames.value_or(600);
    size_t next = 0;
    for (unsigned frame = 0; frame < frames && !director.isEnded(); ++frame) {
        while (next < script.events.size() && script.events[next].frame == frame) applyEvent(script.events[next++]);
        host.update(o.dt);  // the host's delayed answers reach the queue before this frame drains it
        director.step(static_cast<float>(o.dt));
    }
    director.reset();
    return 0;
}

}  // namespace

int runApp(int argc, char** argv) {
    const ParseResult parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "corvatta: %s\n%s", parsed.error.c_str(), usage().c_str());
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    InputScript script;
    if (!o.inputScript.empty()) {
        std::string text;
        if (!readFile(o.inputScript, text)) {
            std::fprintf(stderr, "corvatta: cannot read input script '%s'\n", o.inputScript.c_str());
            return 2;
        }
        script = parseInputScript(text);
        if (!script.error.empty()) {
            std::fprintf(stderr, "corvatta: %s: %s\n", o.inputScript.c_str(), script.error.c_str());
            return 2;
        }
    }
    if (o.seed) engine::random::seed(*o.seed);
    if (!o.dataDir.empty()) engine::FileUtils::getInstance().setWritablePath(o.dataDir);
    engine::UserDefault::getInstance().reload();
    engine::Director::getInstance().setVisibleSize({static_cast<float>(o.width), static_cast<float>(o.height)});
    if (!o.headless) {
        std::fprintf(stderr, "corvatta: no window yet; running headless\n");
    }
    platform::DesktopHost host;
    if (!o.hostConfig.empty()) {
        std::string error;
        if (!host.loadConfigFile(o.hostConfig, &error)) {
            std::fprintf(stderr, "corvatta: %s\n", error.c_str());
            return 2;
        }
    }
    platform::HostActivity::setCurrent(&host);

    const int rc = runHeadless(o, script, host);

    engine::UserDefault::getInstance().flush();
    if (o.hostLog) host.printCallLog(stdout);
    platform::HostActivity::setCurrent(nullptr);
    return rc;
}

}  // namespace desktop
