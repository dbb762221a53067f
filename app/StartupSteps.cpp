/*
 * Drains a queue of named callbacks from a scheduler update registered under this object's
 * address. start() registers the update, and runSome() removes it once the queue is empty, so
 * steps added after that wait for another start(). The destructor cancels, which keeps the
 * scheduler from calling into a destroyed object.
 */
#include "app/StartupSteps.h"

#include "app/PreloadLog.h"
#include "engine/core/Director.h"

namespace {

engine::Scheduler& scheduler() { return engine::Director::getInstance().getScheduler(); }

}  // namespace

StartupSteps::~StartupSteps() { cancel(); }

void StartupSteps::add(std::string name, std::function<void()> step) {
    steps_.push_back({std::move(name), std::move(step), false});
}

void StartupSteps::addAlone(std::string name, std::function<void()> step) {
    steps_.push_back({std::move(name), std::move(step), true});
}

void StartupSteps::start() {
    if (!steps_.empty()) scheduler().scheduleUpdate(this, [this](float) { runSome(); }, false);
}

void StartupSteps::cancel() {
    steps_.clear();
    scheduler().unscheduleUpdate(this);
}

void StartupSteps::runSome() {
    for (int i = 0; i < kStepsPerFrame && !steps_.empty(); ++i) {
        if (i > 0 && steps_.front().alone) break;  // it starts the next frame
        // Taken off the queue before it runs, so a step may add steps or cancel the rest. It also
        // means finished() is already true inside the last step.
        Named next = std::move(steps_.front());
        steps_.pop_front();
        PreloadLog::instance().add(std::move(next.name));
        next.step();
        if (next.alone) break;
    }
    if (steps_.empty()) scheduler().unscheduleUpdate(this);
}
