// Bad usage of the runner: each mistake gets one clear message and a non-zero exit, never a run
// that silently loses the player's progress or shows nothing. The table runs the real binary.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/App.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"

// POSIX leaves it to the program to declare this variable itself.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// An exit code of -1 means there was no normal exit: the spawn failed, the time limit passed or a
// signal ended the process. No case expects -1, so each of these shows up as a failure.
struct Outcome {
    int exitCode = -1;
    std::string err;
};

// Runs the runner with `args`; `env` entries "NAME=VALUE" set a variable, "NAME" removes it.
Outcome runBinary(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& dir) {
    // The child's environment is the inherited one minus every name mentioned in `env`, plus the
    // entries that carry a value. With {"SDL_VIDEODRIVER=dummy", "DISPLAY"} both names are dropped
    // from the inherited set, and only the first is added back.
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
        const std::string var = *e;
        const std::string name = var.substr(0, var.find('='));
        bool replaced = false;
        for (const std::string& change : env) replaced |= change.substr(0, change.find('=')) == name;
        if (!replaced) vars.push_back(var);
    }
    for (const std::string& change : env)
        if (change.find('=') != std::string::npos) vars.push_back(change);
    std::vector<std::string> argv = {std::string(CORVATTA_BUILD_DIR) + "/desktop/corvatta"};
    argv.insert(argv.end(), args.begin(), args.end());
    // These arrays point into the strings of argv and vars, so neither vector may change from here
    // until the spawn. Both arrays must end in a null pointer.
    std::vector<char*> cargv, cenv;
    for (auto& a : argv) cargv.push_back(a.data());
    for (auto& v : vars) cenv.push_back(v.data());
    cargv.push_back(nullptr);
    cenv.push_back(nullptr);

    // The same file serves every run in a test; O_TRUNC empties it first, so a case never reads
    // the messages of the one before.
    const std::string errPath = dir + "/stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    Outcome out;
    const int spawned = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number directly, and there is no child to wait for in that
    // case.
    if (spawned != 0) return out;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // With WNOHANG, waitpid returns 0 while the child still runs, so the loop polls every 5 ms and
    // can give up after 120 seconds instead of hanging the test.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // The killed child still has to be waited for, or it would stay behind as a zombie.
            // The outcome keeps exit code -1 and an empty err.
            waitpid(pid, &status, 0);
            return out;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errPath);
    std::stringstream text;
    text << in.rdbuf();
    out.err = text.str();
    return out;
}

// The runner's own lines on stderr.
std::vector<std::string> runnerLines(const std::string& err) {
    std::vector<std::string> lines;
    std::istringstream in(err);
    // Only lines that begin with the prefix count. Whatever else reaches stderr, from libraries
    // for instance, is skipped and does not upset the checks for exactly one message.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("corvatta: ", 0) == 0) lines.push_back(line);
    return lines;
}

// Gives each test a temporary folder of its own for input files, the game's data and the captured
// stderr, and removes it all afterwards.
class RunnerUsageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/corvatta-usage-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override {
        // The error_code overload reports a failed removal without throwing, so cleanup cannot
        // fail a test.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string file(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is written out
        // before the path is handed to the runner.
        std::ofstream(dir + "/" + name) << text;
        return dir + "/" + name;
    }
    std::string folder(const std::string& name) {
        fs::create_directories(dir + "/" + name);
        return dir + "/" + name;
    }

    std::string dir;
};

}  // namespace

TEST_F(RunnerUsageTest, EveryMistakeGetsOneClearMessageAndAFailingExit) {
    const std::string data = dir + "/data";
    const std::string plainFile = file("plain", "not a folder");
    const std::string empty = folder("empty");
    // Three frames are enough for the screenshot cases, which ask for frame 1.
    const std::vector<std::string> headless = {"--headless", "--frames", "3"};
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::string> env;
        int exitCode;
        std::string message;  // "" for a good run: no line of the runner's own
    } cases[] = {
        {"a good run", {"--data-dir", data}, {}, 0, ""},
        {"a data folder that is a file", {"--data-dir", plainFile}, {}, 2, "cannot use '" + plainFile + "' as the data folder"},
        {"a data folder under a file", {"--data-dir", plainFile + "/data"}, {}, 2, "as the data folder"},
        {"assets pointing nowhere", {"--data-dir", data}, {"CORVATTA_ASSETS=" + dir + "/nowhere"}, 2,
         "CORVATTA_ASSETS='" + dir + "/nowhere' is not a folder"},
        {"an empty asset folder", {"--data-dir", data}, {"CORVATTA_ASSETS=" + empty}, 2, "holds no game assets"},
        {"a screenshot into a missing folder", {"--data-dir", data, "--screenshot", "1:" + dir + "/no/shot.png"}, {}, 2,
         "cannot write the screenshot '" + dir + "/no/shot.png'"},
        {"a screenshot onto a folder", {"--data-dir", data, "--screenshot", "1:" + empty}, {}, 1,
         "cannot write the screenshot '" + empty + "'"},
        {"an input script that is a folder", {"--data-dir", data, "--input", empty}, {}, 2,
         "cannot read the input script '" + empty + "'"},
        {"a frame past the last", {"--data-dir", data, "--input", file("late", "100000001 down 1 1\n")}, {}, 2,
         "line 1: frame 100000001 is past the last frame"},
        {"a frame past any number", {"--data-dir", data, "--input", file("huge", "99999999999999999999999 key back\n")},
         {}, 2, "line 1: frame 99999999999999999999999 is past the last frame"},
        {"a coordinate that is not a number", {"--data-dir", data, "--input", file("nan", "1 down nan 0.5h\n")}, {}, 2,
         "line 1: bad coordinate"},
        {"an infinite coordinate", {"--data-dir", data, "--input", file("inf", "1 down 0 1\n2 move 0.5w inf\n")}, {}, 2,
         "line 2: bad coordinate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = headless;
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome out = runBinary(args, c.env, dir);
        EXPECT_EQ(out.exitCode, c.exitCode) << out.err;
        const std::vector<std::string> lines = runnerLines(out.err);
        // The messages are matched as substrings, so an empty one would match any line; a good run
        // therefore needs its own check that the runner printed nothing.
        if (c.message.empty()) {
            EXPECT_TRUE(lines.empty()) << out.err;
        } else if (lines.size() != 1) {
            // A non-fatal failure, so the remaining cases still run; the branch also keeps
            // lines[0] from being read when there is no line.
            ADD_FAILURE() << lines.size() << " lines of the runner's own:\n" << out.err;
        } else {
            EXPECT_NE(lines[0].find(c.message), std::string::npos) << lines[0];
        }
    }

    // Without a display SDL would fall back to a driver that shows nothing: the window run refuses.
    for (const char* driver : {"offscreen", "dummy"}) {
        SCOPED_TRACE(driver);
        // No --headless here, and both display variables are removed, so the result does not
        // depend on whether the tests are started from a desktop session.
        const Outcome out = runBinary({"--frames", "3", "--data-dir", data},
                                      {std::string("SDL_VIDEODRIVER=") + driver, "DISPLAY", "WAYLAND_DISPLAY"}, dir);
        EXPECT_EQ(out.exitCode, 1) << out.err;
        const std::vector<std::string> lines = runnerLines(out.err);
        if (lines.size() != 1) {
            ADD_FAILURE() << lines.size() << " lines of the runner's own:\n" << out.err;
            continue;
        }
        EXPECT_NE(lines[0].find("no display"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("--headless"), std::string::npos) << lines[0];
    }
}

TEST_F(RunnerUsageTest, ProgressThatCannotBeSavedAtQuitIsSaidAndFailsTheRun) {
    const std::string data = dir + "/data";
    // A few frames in, the data folder is replaced by a file: nothing the game saves can land.
    desktop::setFrameWatcher([&](unsigned frame) {
        // The folder is moved aside, not deleted, because the end of the test puts it back. With a
        // regular file at its path, opening anything below that path fails.
        if (frame == 5) {
            fs::rename(data, dir + "/away");
            std::ofstream(data) << "not a folder";
        }
        return true;
    });
    std::vector<std::string> args = {"corvatta", "--headless", "--frames", "60", "--seed", "1", "--data-dir", data};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    // The game runs inside this process, unlike in the table above, because the frame watcher is a
    // callback set here and a spawned binary would not have it.
    const int rc = desktop::runApp(static_cast<int>(argv.size()), argv.data());
    const std::string err = testing::internal::GetCapturedStderr();
    // The watcher refers to locals of this test, so it must be cleared before they go out of
    // scope.
    desktop::setFrameWatcher(nullptr);
    EXPECT_EQ(rc, 1);
    const std::vector<std::string> lines = runnerLines(err);
    // Fatal, since the next line reads lines[0].
    ASSERT_EQ(lines.size(), 1u) << err;
    EXPECT_NE(lines[0].find("the progress could not be saved in '" + data + "/'"), std::string::npos) << lines[0];

    // The folder back, the settings land after all.
    fs::remove(data);
    // The plain file has to be removed first: a folder cannot be renamed onto a regular file.
    fs::rename(dir + "/away", data);
    // The run took place in this process, so its settings object can still be asked to write once
    // the folder is usable again.
    EXPECT_TRUE(engine::UserDefault::getInstance().flush());
}
