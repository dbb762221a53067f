/*
 * Checks that answers handed to platform::native wait in the main-thread queue until drain(), then
 * reach the receivers set at that moment with their arguments intact. A NativeRecorder installs
 * itself as the receivers when it is created and collects what arrives; two tests install their
 * own NativeCallbacks to see how and where a receiver runs.
 */
#include "platform/NativeCallbacks.h"

#include <gtest/gtest.h>

#include <thread>

#include "PlatformFixture.h"

namespace {

using platform_test::NativeRecorder;
using NativeCallbacksTest = platform_test::PlatformTest;
namespace native = platform::native;

TEST_F(NativeCallbacksTest, EveryAnswerArrivesInALaterDrainWithItsArguments) {
    NativeRecorder got;
    native::onShareDidFinish(false);
    native::heyzapVideoCompleted("rewarded", 2);
    native::nativeReturnName("value");
    native::nativeReturnName2("first", "second");

    EXPECT_TRUE(got.shares.empty());
    EXPECT_TRUE(got.videos.empty());
    EXPECT_TRUE(got.names.empty());
    EXPECT_TRUE(got.names2.empty());

    drain();
    EXPECT_EQ(got.shares, std::vector<bool>{false});
    ASSERT_EQ(got.videos.size(), 1u);
    EXPECT_EQ(got.videos[0], std::make_pair(std::string("rewarded"), 2));
    EXPECT_EQ(got.names, std::vector<std::string>{"value"});
    ASSERT_EQ(got.names2.size(), 1u);
    EXPECT_EQ(got.names2[0], std::make_pair(std::string("first"), std::string("second")));
}

TEST_F(NativeCallbacksTest, TheReceiverHeldAtDeliveryIsCalledAndAnEmptySlotIsANoOp) {
    NativeRecorder first;
    native::onShareDidFinish(true);
    NativeRecorder second;  // replaces the first before the answer is delivered
    drain();
    EXPECT_TRUE(first.shares.empty());
    EXPECT_EQ(second.shares, std::vector<bool>{true});

    // An empty NativeCallbacks clears the slots, the recorder's included, so the answers below
    // find no receiver.
    platform::setNativeCallbacks({});
    native::heyzapVideoCompleted("rewarded", 0);
    native::nativeReturnName2("a", "b");
    drain();  // nothing to call, nothing breaks
    EXPECT_TRUE(second.videos.empty());
}

TEST_F(NativeCallbacksTest, AReceiverMayReplaceTheReceiversWhileItRuns) {
    int calls = 0;
    platform::NativeCallbacks receivers;
    // The function running here lives in the slot that it clears, so delivery has to keep it alive
    // until it returns.
    receivers.heyzapVideoCompleted = [&](const std::string&, int) {
        ++calls;
        platform::setNativeCallbacks({});  // destroys this very receiver's slot
    };
    platform::setNativeCallbacks(std::move(receivers));
    native::heyzapVideoCompleted("rewarded", 0);
    native::heyzapVideoCompleted("rewarded", 1);
    drain();
    // Both answers were queued before the drain, but the second finds the slot already emptied by
    // the first.
    EXPECT_EQ(calls, 1);
}

TEST_F(NativeCallbacksTest, AnAnswerFromAnotherThreadRunsOnTheDrainingThread) {
    std::thread::id ranOn;
    platform::NativeCallbacks receivers;
    receivers.heyzapVideoCompleted = [&](const std::string&, int) { ranOn = std::this_thread::get_id(); };
    platform::setNativeCallbacks(std::move(receivers));
    std::thread host([] { native::heyzapVideoCompleted("rewarded", 0); });
    // Joining makes sure that the answer has been queued, and lets this thread read ranOn without
    // a race.
    host.join();
    // A default id stands for no thread: the receiver has not run on the posting thread.
    EXPECT_EQ(ranOn, std::thread::id());
    drain();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
