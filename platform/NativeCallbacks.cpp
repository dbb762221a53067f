#include "platform/NativeCallbacks.h"

#include <mutex>
#include <utility>

#include "engine/core/MainThreadQueue.h"

namespace platform {

namespace {

std::mutex g_mutex;
NativeCallbacks g_callbacks;

// Posts a delivery that calls the receiver in `slot` (when there is one) with `args`, copying the
// receiver out under the lock so that it may replace the receivers while it runs.
template <typename Fn, typename... Args>
void deliver(Fn NativeCallbacks::*slot, Args... args) {
    engine::MainThreadQueue::instance().post([slot, args...] {
        Fn receiver;
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            receiver = g_callbacks.*slot;
        }
        if (receiver) receiver(args...);
    });
}

}  // namespace

void setNativeCallbacks(NativeCallbacks callbacks) {
    NativeCallbacks old;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        old = std::exchange(g_callbacks, std::move(callbacks));
    }
    // `old` is destroyed here, outside the lock: a receiver's captures may call back into us.
}

namespace native {

void onShareDidFinish(bool finished) { deliver(&NativeCallbacks::onShareDidFinish, finished); }

void heyzapVideoCompleted(std::string name, int code) {
    deliver(&NativeCallbacks::heyzapVideoCompleted, std::move(name), code);
}

void nativeReturnName(std::string value) {
    deliver(&NativeCallbacks::nativeReturnName, std::move(value));
}

void nativeReturnName2(std::string first, std::string second) {
    deliver(&NativeCallbacks::nativeReturnName2, std::move(first), std::move(second));
}

}  // namespace native

}  // namespace platform
