/*
 * Holds the current host in an atomic pointer and falls back to an empty one.
 */
#include "platform/HostActivity.h"

#include <atomic>

namespace platform {

namespace {
HostActivity g_missingHost;  // lacks every method
std::atomic<HostActivity*> g_current{nullptr};
}  // namespace

HostActivity::~HostActivity() {
    HostActivity* self = this;
    // Clears the pointer only if it still names this host; one set later stays.
    g_current.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

HostActivity& HostActivity::current() {
    HostActivity* host = g_current.load(std::memory_order_acquire);
    return host ? *host : g_missingHost;
}

void HostActivity::setCurrent(HostActivity* host) { g_current.store(host, std::memory_order_release); }

}  // namespace platform
