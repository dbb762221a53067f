#include "app/StartupSteps.h"

#include "app/PreloadLog.h"
#include "engine/core/Director.h"

namespace {

engine::Scheduler& scheduler() { return engine::Director::getInstance().getScheduler(); }

}  // namespace

StartupSteps::~StartupSteps() { cancel(); }

void StartupSteps::add(std::string name, std::function<void()> step) {
    steps_.push_back({std::move(name), std::move(step)});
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
        Named next = std::move(steps_.front());
        steps_.pop_front();
        PreloadLog::instance().add(std::move(next.name));
        next.step();
    }
    if (steps_.empty()) scheduler().unscheduleUpdate(this);
}
