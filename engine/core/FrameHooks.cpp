#include "engine/core/FrameHooks.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
struct Hook {
    FrameHookId id;
    std::function<void()> fn;
};
std::vector<Hook>& hooks() {
    static std::vector<Hook> h;
    return h;
}
FrameHookId g_nextId = 1;
}  // namespace

FrameHookId addEndOfFrameHook(std::function<void()> fn) {
    hooks().push_back({g_nextId, std::move(fn)});
    return g_nextId++;
}

void removeEndOfFrameHook(FrameHookId id) {
    auto& h = hooks();
    for (auto it = h.begin(); it != h.end(); ++it) {
        if (it->id == id) {
            h.erase(it);
            return;
        }
    }
}

void runEndOfFrameHooks() {
    auto copy = hooks();  // a hook may add or remove hooks
    for (auto& h : copy) h.fn();
}

}  // namespace engine
