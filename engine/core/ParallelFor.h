#pragma once
// Independent steps of one loop (the rows of a picture made on the processor) shared between the
// calling thread and a few helper threads started on first use: the call returns once every step
// is done. Or a loop started on the helpers while the caller goes on with other work, and joined
// before what it writes is read. For one loop at a time (and one started loop), from the main thread.
#include <functional>
#include <memory>

namespace engine {

// Runs `work(begin, end)` over slices that together make [0, count), at most `slices` of them,
// taken one by one by the calling thread and the helpers; `work` must be safe to run on several
// slices at once. A started loop still under way is joined first.
void parallelFor(int count, int slices, const std::function<void(int begin, int end)>& work);

// A loop started on the helpers (startParallel): join() runs the slices no helper has taken yet on
// the calling thread and returns once every step is done. The handle joins as it goes.
class ParallelJob {
public:
    virtual ~ParallelJob() = default;
    virtual void join() = 0;
};

// Starts the same loop on the helper threads and returns at once (without helpers, it runs it
// whole first). `work` is kept until the loop is joined.
std::shared_ptr<ParallelJob> startParallel(int count, int slices, std::function<void(int begin, int end)> work);

}  // namespace engine
