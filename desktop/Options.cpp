/*
 * Turns the command line into an Options value, or an error message at the first argument it can't
 * accept. parseOptions() walks the arguments once, taking a following value where an option needs
 * one and checking numbers through the two helpers above it. Text such as file names is stored as
 * given, without being opened or looked up here. The help text is kept separately in usage().
 */
#include "desktop/Options.h"

#include <cerrno>
#include <cstdlib>

#include "desktop/InputScript.h"

namespace desktop {

namespace {

// Accepts a whole decimal number from 0 to max. The whole string must be used up, so "12a" fails,
// and an empty string is refused at once. out can hold a rejected number after a failure, so it
// counts only when the result is true.
bool parseUnsigned(const std::string& s, unsigned long long max, unsigned long long& out) {
    if (s.empty() || s[0] == '-' || s[0] == '+') return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtoull(s.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && out <= max;
}

// Both bounds are exclusive: 0 and 10 are refused, and NaN fails the comparisons too. An empty
// string needs its own check, because strtod would stop at its end and look as if it had read
// everything.
bool parsePositiveDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return errno == 0 && *end == '\0' && out > 0 && out < 10;
}

}  // namespace

// Nothing here is derived from the parser: an option or default changed elsewhere needs its line
// changed here by hand.
std::string usage() {
    return "usage: corvatta [options]\n"
           "  --headless             run without a window\n"
           "  --frames N             quit after N frames\n"
           "  --dt S                 fixed frame time in headless mode (default 1/60)\n"
           "  --paced                headless: start each frame one frame time after the last, as a\n"
           "                         window does (the picture loader gets a player's wall time)\n"
           "  --seed N               seed of the shared random engine\n"
           "  --input FILE           scripted touches and keys by frame number\n"
           "  --data-dir DIR         writable folder (default $XDG_DATA_HOME/corvatta/); it must take files\n"
           "  --host FILE            desktop host configuration (JSON)\n"
           "  --host-log             print the calls made to the host at exit\n"
           "  --asset-misses         print asset look-ups that found nothing at exit\n"
           "  --frame-stats          print input, update and draw times at exit\n"
           "  --screenshot FRAME:PATH  write a PNG of that frame (repeatable)\n"
           "  --size WxH             window size in points (default 540x960)\n"
           "  --sandbox NAME         show a development scene instead of the game\n"
           "  --layout TYPE:ID       show a challenge layout as the gameplay world places it\n"
           "  --help                 this text\n"
           "environment:\n"
           "  CORVATTA_ASSETS        the asset tree (default: ../share/corvatta beside the executable when\n"
           "                         installed, else the one the build generated)\n"
           "exit status: 0 when done; 1 when a screenshot or the progress could not be written, or there\n"
           "is no display (use --headless); 2 for a bad command line, input script, asset tree or data folder\n";
}

// On failure the result still holds the options read so far, so error has to be checked before
// they are used. A repeated option replaces its earlier value, except --screenshot, which adds to
// a list. --help does not end the walk: a bad argument after it is still an error.
ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop does not read it again as an option. The next
        // argument is taken whatever it looks like, even one starting with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        unsigned long long n = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--host-log") {
            o.hostLog = true;
        } else if (a == "--asset-misses") {
            o.assetMisses = true;
        } else if (a == "--frame-stats") {
            o.frameStats = true;
        } else if (a == "--paced") {
            o.paced = true;
        } else if (a == "--frames") {
            if (!value(v)) return r;
            if (!parseUnsigned(v, kMaxFrame, n)) {
                r.error = "--frames takes a whole number, not '" + v + "'";
                return r;
            }
            // The cast loses nothing, since the parse has already capped n at kMaxFrame.
            o.frames = static_cast<unsigned>(n);
        } else if (a == "--dt") {
            if (!value(v)) return r;
            if (!parsePositiveDouble(v, o.dt)) {
                r.error = "--dt takes a frame time in seconds above 0, not '" + v + "'";
                return r;
            }
        } else if (a == "--seed") {
            if (!value(v)) return r;
            if (!parseUnsigned(v, 0xFFFFFFFFULL, n)) {
                r.error = "--seed takes a whole number from 0 to 4294967295, not '" + v + "'";
                return r;
            }
            o.seed = static_cast<uint32_t>(n);
        } else if (a == "--input") {
            if (!value(o.inputScript)) return r;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return r;
        } else if (a == "--host") {
            if (!value(o.hostConfig)) return r;
        } else if (a == "--sandbox") {
            if (!value(o.sandbox)) return r;
        } else if (a == "--layout") {
            if (!value(o.layout)) return r;
            // These two only serve the check; the option is kept as its TYPE:ID text. A type up to
            // 100 and an id up to 1000 pass, and a missing half, as in "3:", fails as an empty
            // number.
            unsigned long long type = 0, id = 0;
            const auto colon = o.layout.find(':');
            if (colon == std::string::npos || !parseUnsigned(o.layout.substr(0, colon), 100, type) ||
                !parseUnsigned(o.layout.substr(colon + 1), 1000, id)) {
                r.error = "--layout takes TYPE:ID (two whole numbers), not '" + o.layout + "'";
                return r;
            }
        } else if (a == "--screenshot") {
            if (!value(v)) return r;
            // Splits at the first colon, so the path may contain more: "30:a:b.png" is frame 30
            // and path "a:b.png". An empty path is refused.
            const auto colon = v.find(':');
            if (colon == std::string::npos || colon + 1 == v.size() ||
                !parseUnsigned(v.substr(0, colon), kMaxFrame, n)) {
                r.error = "--screenshot takes FRAME:PATH, not '" + v + "'";
                return r;
            }
            o.screenshots.push_back({static_cast<unsigned>(n), v.substr(colon + 1)});
        } else if (a == "--size") {
            if (!value(v)) return r;
            // "540x960" splits into 540 and 960. A second x, as in "540x960x2", fails because the
            // height must be digits to its end.
            const auto x = v.find('x');
            unsigned long long w = 0, h = 0;
            if (x == std::string::npos || !parseUnsigned(v.substr(0, x), 8192, w) ||
                !parseUnsigned(v.substr(x + 1), 8192, h) || w < 100 || h < 100) {
                r.error = "--size takes WxH in points (each 100 to 8192), not '" + v + "'";
                return r;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else {
            // There are no positional arguments, so a stray word ends up here as well.
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    return r;
}

}  // namespace desktop
