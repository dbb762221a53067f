// No test reaches the internet. The game's own requests (the world clock asks public web servers
// for the time) go through a proxy on a closed loopback port and fail at once, the same on every
// machine; the tests' own servers on loopback are reached directly. Built into every test binary,
// and inherited by the game processes the tests start.
#include <stdlib.h>

namespace {

const bool kOffline = [] {
    ::setenv("all_proxy", "http://127.0.0.1:9", 1);
    ::setenv("no_proxy", "127.0.0.1,localhost,::1", 1);
    return true;
}();

}  // namespace
