// What every test binary runs in, however it is started (by ctest or by hand), and what the game
// processes the tests start inherit:
// - No test reaches the internet. The game's own requests (the world clock asks public web
//   servers for the time) go through a proxy on a closed loopback port and fail at once, the same
//   on every machine; the tests' own servers on loopback are reached directly.
// - SDL opens no window and no sound device (a driver set from outside is kept).
#include <stdlib.h>

namespace {

const bool kEnvironment = [] {
    ::setenv("all_proxy", "http://127.0.0.1:9", 1);
    ::setenv("no_proxy", "127.0.0.1,localhost,::1", 1);
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
