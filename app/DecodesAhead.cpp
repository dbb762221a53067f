/*
 * Keeps a list of waiting pictures and a per-frame update that runs while the list has entries.
 * The destructor removes the update because its callback captures this.
 */
#include "app/DecodesAhead.h"

#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"

namespace {

engine::Scheduler& scheduler() { return engine::Director::getInstance().getScheduler(); }

}  // namespace

DecodesAhead::~DecodesAhead() { scheduler().unscheduleUpdate(this); }

void DecodesAhead::add(std::string path) {
    waiting_.push_back(std::move(path));
    scheduler().scheduleUpdate(this, [this](float) { decodeOne(); }, false);  // nothing when it is already
}

void DecodesAhead::decodeOne() {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    while (!waiting_.empty()) {
        const std::string path = std::move(waiting_.back());
        waiting_.pop_back();
        // A path that returns false is dropped and the next is tried in the same frame.
        if (cache.loadWaitingHere(path, kMaxPixels)) break;
    }
    if (waiting_.empty()) scheduler().unscheduleUpdate(this);
}
