// Loops shared with helper threads: every step runs once, loop after loop.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/ParallelFor.h"

namespace {

// How often each step of [0, count) ran, over one call.
std::vector<int> runsOf(int count, int slices) {
    std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
    engine::parallelFor(count, slices, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) ++runs[static_cast<size_t>(i)];
    });
    std::vector<int> out;
    for (const auto& r : runs) out.push_back(r.load());
    return out;
}

}  // namespace

TEST(ParallelForTest, EveryStepRunsOnceWhateverTheSharing) {
    struct Case {
        int count, slices;
    };
    for (const Case c : {Case{1, 4}, Case{3, 4}, Case{4, 4}, Case{61, 4}, Case{1000, 3}, Case{1000, 1}, Case{7, 100}}) {
        for (int round = 0; round < 200; ++round) {  // loop after loop, as frame after frame
            const std::vector<int> runs = runsOf(c.count, c.slices);
            int wrong = 0;
            for (int r : runs) wrong += r != 1;
            ASSERT_EQ(wrong, 0) << c.count << " steps in " << c.slices << " slices, round " << round;
        }
    }
    EXPECT_TRUE(runsOf(0, 4).empty());
}

// Between frames the helpers stop looking out for work and sleep: a loop after a pause wakes them
// and still runs every step once.
TEST(ParallelForTest, ALoopAfterAPauseRunsEveryStepOnce) {
    for (int round = 0; round < 20; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(round % 2 ? 5 : 0));
        const std::vector<int> runs = runsOf(500, 16);
        int wrong = 0;
        for (int r : runs) wrong += r != 1;
        ASSERT_EQ(wrong, 0) << "round " << round;
    }
}

// A loop started on the helpers runs beside the caller: joined, every step has run once; a loop
// called while one is under way, or started after it, waits for it first; its handle joins as it
// goes.
TEST(ParallelForTest, AStartedLoopRunsEveryStepOnceByItsJoin) {
    for (int round = 0; round < 50; ++round) {
        std::vector<std::atomic<int>> started(400), called(300);
        auto count = [](std::vector<std::atomic<int>>& runs) {
            return [&runs](int begin, int end) {
                for (int i = begin; i < end; ++i) ++runs[static_cast<size_t>(i)];
            };
        };
        std::shared_ptr<engine::ParallelJob> job = engine::startParallel(400, 40, count(started));
        if (round % 3 == 0) {
            engine::parallelFor(300, 16, count(called));  // the started one first
            for (const auto& r : started) ASSERT_EQ(r.load(), 1) << "round " << round;
            for (const auto& r : called) ASSERT_EQ(r.load(), 1) << "round " << round;
        }
        if (round % 3 == 1) job.reset();  // joined as it goes
        else job->join();
        for (const auto& r : started) ASSERT_EQ(r.load(), 1) << "round " << round;
        if (job) job->join();  // once is enough
        for (const auto& r : started) ASSERT_EQ(r.load(), 1) << "round " << round;
    }
}
