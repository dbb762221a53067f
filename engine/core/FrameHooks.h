#pragma once
// Work that must run once at the end of every frame (after drawing, before the
// autorelease drain): for example writing dirty settings through to disk.
#include <functional>

namespace engine {

using FrameHookId = int;

FrameHookId addEndOfFrameHook(std::function<void()> fn);
void removeEndOfFrameHook(FrameHookId id);
void runEndOfFrameHooks();

}  // namespace engine
