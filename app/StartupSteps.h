#pragma once
// Runs a list of steps in order on the main thread, a few in each frame, so that a long run of
// loads never stalls a frame. The number per frame is fixed, so a run with a fixed frame time
// starts the same step in the same frame every time. Each step is noted in the preload log as it
// runs. The steps wait while the director is paused.
#include <deque>
#include <functional>
#include <string>

class StartupSteps {
public:
    // Keeps every frame of a stage short; sounds and pictures decode on loader threads.
    static constexpr int kStepsPerFrame = 12;

    StartupSteps() = default;
    ~StartupSteps();
    StartupSteps(const StartupSteps&) = delete;
    StartupSteps& operator=(const StartupSteps&) = delete;

    void add(std::string name, std::function<void()> step);
    // A step that takes milliseconds of the main thread: it runs in a frame of its own.
    void addAlone(std::string name, std::function<void()> step);
    // Runs the first steps in this frame's updates, the rest in the frames that follow.
    void start();
    // Drops the steps not run yet.
    void cancel();
    bool finished() const { return steps_.empty(); }

private:
    struct Named {
        std::string name;
        std::function<void()> step;
        bool alone = false;
    };
    void runSome();

    std::deque<Named> steps_;
};
