// corvatta_shot_planner: writes an input script whose throws give the wanted shots, for a seed.
//
//   corvatta_shot_planner --seed 7 --goals perfect,perfect,perfect,bounce,miss --out run.script
//
// Each goal is planned after the ones before it by trying drags until one gives it (see
// Planner.h); the script is then replayed once and its shots listed in its header.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/services/AtomicFile.h"
#include "tools/shot-planner/Planner.h"

namespace {

const char* kUsage =
    "usage: corvatta_shot_planner --seed N --goals G1,G2,... --out FILE [--first-frame F] [--size WxH] [--jobs J]\n"
    "                             [--verbose]\n"
    "  goals: perfect, bounce, perfect-bounce, catch, miss, nothanks, restart; G*N is goal G N times\n";

// Empty items are dropped, so "perfect,,miss" gives two goals and a trailing comma does no harm.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, by);)
        if (!item.empty()) out.push_back(item);
    return out;
}

// The replayed run's shots and screens, one comment line each.
std::string summary(const shot_planner::Planner& planner) {
    // The 600 extra frames, ten seconds at 1/60 s each, give the last throw time to land and the
    // screens after it time to open.
    const std::vector<shot_watch::FrameState> states = planner.replay(600);
    std::string out;
    char text[160];
    for (const shot_watch::Shot& s : shot_watch::shots(states)) {
        // The leading # keeps these lines comments when they are put in front of the script's
        // events.
        std::snprintf(text, sizeof text, "# shot thrown at %u, %s at %u%s, %d bounces, streak %d%s\n", s.thrown,
                      shot_watch::landingName(s.landing), s.ended, s.perfect ? ", perfect" : "", s.bounces,
                      s.streakAfter, s.fireAfter ? ", on fire" : "");
        out += text;
    }
    const auto note = [&](const char* what, const std::function<bool(const shot_watch::FrameState&)>& pred) {
        const int f = shot_watch::firstFrame(states, 0, pred);
        // A screen that never showed gets no line.
        if (f < 0) return;
        std::snprintf(text, sizeof text, "# %s from frame %d\n", what, f);
        out += text;
    };
    note("continue offer", [](const shot_watch::FrameState& s) { return s.continueOffer; });
    note("game-over screen", [](const shot_watch::FrameState& s) { return s.gameOverScreen; });
    const int firstScene = shot_watch::firstFrame(states, 0, [](const shot_watch::FrameState& s) { return s.scene != 0; });
    // A last scene that differs from the first one means a new game began during the run. A
    // firstScene of 0 or more also proves that states is not empty, which back() needs.
    if (firstScene >= 0 && states.back().scene != states[static_cast<size_t>(firstScene)].scene)
        note("a new game", [&](const shot_watch::FrameState& s) { return s.scene == states.back().scene; });
    return out;
}

}  // namespace

// Returns 2 for a bad command line, 1 when a goal cannot be planned or the file cannot be written,
// and 0 otherwise. The output file is written only after every goal has been planned.
int main(int argc, char** argv) {
    shot_planner::Settings settings;
    std::string goalsText, outPath;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but stands last matches no branch below and ends in the
        // usage text.
        const bool hasValue = i + 1 < argc;
        if (a == "--seed" && hasValue) settings.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--goals" && hasValue) goalsText = argv[++i];
        else if (a == "--out" && hasValue) outPath = argv[++i];
        else if (a == "--first-frame" && hasValue) settings.firstFrame = static_cast<unsigned>(std::atoi(argv[++i]));
        else if (a == "--jobs" && hasValue) settings.jobs = std::atoi(argv[++i]);
        else if (a == "--size" && hasValue && std::sscanf(argv[++i], "%dx%d", &settings.width, &settings.height) == 2)
            continue;
        else if (a == "--verbose") settings.verbose = true;
        else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    std::vector<shot_planner::Goal> goals;
    for (const std::string& item : split(goalsText, ',')) {
        // "catch*88": the goal 88 times.
        const size_t star = item.find('*');
        // Without a star, find gives npos and substr takes the whole item.
        const std::string name = item.substr(0, star);
        // "perfect*3" gives 3 and "miss" gives 1. "catch*" and "catch*x" give 0, which the check
        // below rejects together with unknown names.
        const int times = star == std::string::npos ? 1 : std::atoi(item.c_str() + star + 1);
        shot_planner::Goal g;
        if (!shot_planner::parseGoal(name, g) || times < 1) {
            std::fprintf(stderr, "corvatta_shot_planner: unknown goal '%s'\n%s", item.c_str(), kUsage);
            return 2;
        }
        goals.insert(goals.end(), static_cast<size_t>(times), g);
    }
    if (goals.empty() || outPath.empty() || settings.width <= 0 || settings.height <= 0) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    shot_planner::Planner planner(settings);
    // The order matters: each plan extends the script left by the goals before it, so the first
    // failure ends the whole job.
    for (shot_planner::Goal g : goals) {
        if (!planner.plan(g)) return 1;
    }
    const std::string size = std::to_string(settings.width) + "x" + std::to_string(settings.height);
    // The default size is left out of the recorded commands; 270 x 480 would add " --size 270x480"
    // to both of them.
    const std::string sizeArg = size == "540x960" ? "" : " --size " + size;
    std::ostringstream text;
    // The header repeats the seed, first frame, size and goals as given, so the file itself tells
    // how to make it again. summary() replays the finished script while this text is being built,
    // and the script's events come last, after all comment lines.
    text << "# Made by tools/shot-planner (build target corvatta_shot_planner), from a first launch:\n"
         << "#   corvatta_shot_planner --seed " << settings.seed << " --first-frame " << settings.firstFrame << sizeArg
         << " --goals " << goalsText << " --out <this file>\n"
         << "# Make it again that way whenever the physics, the baskets' placing or the start of a game\n"
         << "# changes. Play it: corvatta --headless --seed " << settings.seed << sizeArg
         << " --input <this file> --data-dir <a fresh folder>\n"
         << "# (" << settings.width << " x " << settings.height << " points, frames of 1/60 s). What it gave:\n"
         << summary(planner) << planner.script();
    const std::string bytes = text.str();
    if (!engine::writeFileAtomically(outPath, bytes.data(), bytes.size())) {
        std::fprintf(stderr, "corvatta_shot_planner: cannot write '%s'\n", outPath.c_str());
        return 1;
    }
    // The same text goes to standard output, but only once the file has been written.
    std::fputs(text.str().c_str(), stdout);
    return 0;
}
