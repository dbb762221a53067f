#pragma once
// Independent steps of one loop (the rows of a picture made on the processor) shared between the
// calling thread and a few helper threads started on first use: the call returns once every step
// is done. For one loop at a time, from the main thread.
#include <functional>

namespace engine {

// Runs `work(begin, end)` over slices that together make [0, count), at most `slices` of them,
// taken one by one by the calling thread and the helpers; `work` must be safe to run on several
// slices at once.
void parallelFor(int count, int slices, const std::function<void(int begin, int end)>& work);

}  // namespace engine
