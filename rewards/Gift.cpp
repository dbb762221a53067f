/*
 * Turns a stored count of gifts into a wait: after the first gift the index goes from 0 to 1 and
 * the wait from 300 to 1800 seconds.
 */
#include "rewards/Gift.h"

#include <climits>

#include "zq/ZQTimers.h"
#include "zq/ZQUserDefault.h"

int Gift::get_gift_index() { return ZQUserDefault::getInstance()->getIntegerForKey(kCountKey, 0); }

int Gift::get_gift_cooldown(int index) {
    switch (static_cast<unsigned>(index)) {
        case 0: return 300;
        case 1: return 1800;
        case 2: return 7200;
        default: return 28800;
    }
}

void Gift::set_reset_gift_timer() {
    ZQTimers::start(kTimerKey);
    const int index = get_gift_index();
    // At INT_MAX the index stays put, as adding one would overflow.
    ZQUserDefault::getInstance()->setIntegerForKey(kCountKey, index == INT_MAX ? index : index + 1);
}
