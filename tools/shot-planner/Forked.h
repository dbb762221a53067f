#pragma once
// Runs tasks in forked copies of this process, a few at a time, and collects what each returned.
// Each copy starts from this process as it is, so a game run in it is a first launch when nothing
// ran here. A copy that crashes or runs past its time limit gives an empty answer.
#include <functional>
#include <string>
#include <vector>

namespace shot_watch {

using Task = std::function<std::string()>;

std::vector<std::string> runForked(const std::vector<Task>& tasks, int jobs, unsigned timeLimitSeconds = 300);

}  // namespace shot_watch
