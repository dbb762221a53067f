/*
 * Due times advance from the previous due time, so small delays don't add up.
 */
#include "desktop/FramePacer.h"

namespace desktop {

bool FramePacer::frameDue(double now) {
    if (now < next_) return false;
    next_ += interval_;
    if (now - next_ > kMaxLag * interval_) next_ = now + interval_;
    return true;
}

}  // namespace desktop
