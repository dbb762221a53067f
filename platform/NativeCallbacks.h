#pragma once
// The four answers the host activity sends back to the game.
//
// The host may answer from any thread. Every answer is posted to the engine's main-thread queue
// and reaches the game's receiver in a later drain, never inside the call that caused it; the
// receiver is looked up when the answer is delivered, so a receiver replaced in the meantime is
// not called. A missing receiver makes the answer a no-op.
#include <functional>
#include <string>

namespace platform {

struct NativeCallbacks {
    std::function<void(bool finished)> onShareDidFinish;
    std::function<void(const std::string& name, int code)> heyzapVideoCompleted;
    std::function<void(const std::string& value)> nativeReturnName;
    std::function<void(const std::string& first, const std::string& second)> nativeReturnName2;
};

// The game's receivers; replaces (and destroys) the previous set. Main thread.
void setNativeCallbacks(NativeCallbacks callbacks);

// Entry points for the host. Thread-safe; each posts one delivery to the main-thread queue.
namespace native {
void onShareDidFinish(bool finished);
void heyzapVideoCompleted(std::string name, int code);
void nativeReturnName(std::string value);
void nativeReturnName2(std::string first, std::string second);
}  // namespace native

}  // namespace platform
