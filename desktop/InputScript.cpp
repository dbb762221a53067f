/*
 * Turns script text into a list of events in frame order, one line at a time. Each line loses its
 * comment, is split into words and is checked by its verb; coordinates go through
 * parseCoordinate(). The first bad line ends the parse with an error and no events, so a caller
 * gets a whole script or none of it.
 */
#include "desktop/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace desktop {

namespace {

// Reads "0.5w" as 0.5 with relative set, and "270" as 270 without. A lone "w" leaves no number and
// is refused, as are trailing characters, infinities and NaN. The outputs may be written even when
// it returns false.
bool parseCoordinate(const std::string& s, float& value, bool& relative) {
    if (s.empty()) return false;
    std::string number = s;
    relative = false;
    const char last = s.back();
    if (last == 'w' || last == 'h') {
        relative = true;
        number.pop_back();
    }
    char* end = nullptr;
    value = std::strtof(number.c_str(), &end);
    return !number.empty() && end && *end == '\0' && std::isfinite(value);
}

}  // namespace

InputScript parseInputScript(const std::string& text) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        script.events.clear();
        script.error = "line " + std::to_string(lineNo) + ": " + why;
        return script;
    };
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // text.
        ++lineNo;
        const auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;

        ScriptEvent e;
        char* end = nullptr;
        // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
        // reject a good line.
        errno = 0;
        const unsigned long long frame = std::strtoull(w[0].c_str(), &end, 10);
        // strtoull accepts a sign and wraps a negative number round to a large positive one, so
        // signs are refused by hand.
        if (*end != '\0' || w[0][0] == '-' || w[0][0] == '+') return fail("a line starts with a frame number");
        if (errno == ERANGE || frame > kMaxFrame)
            return fail("frame " + w[0] + " is past the last frame a run can have (" + std::to_string(kMaxFrame) + ")");
        e.frame = static_cast<unsigned>(frame);
        if (w.size() < 2) return fail("an event follows the frame number");
        const std::string& verb = w[1];

        if (verb == "down" || verb == "move" || verb == "up" || verb == "cancel") {
            e.kind = verb == "down"   ? ScriptEvent::Kind::Down
                     : verb == "move" ? ScriptEvent::Kind::Move
                     : verb == "up"   ? ScriptEvent::Kind::Up
                                      : ScriptEvent::Kind::Cancel;
            if (w.size() < 4 || w.size() > 5) return fail(verb + " takes X Y [FINGER]");
            if (!parseCoordinate(w[2], e.x, e.xRelative) || !parseCoordinate(w[3], e.y, e.yRelative))
                return fail("bad coordinate (a finite number, or a fraction ending in w or h)");
            if (w.size() == 5) {
                e.finger = std::atoi(w[4].c_str());
                if (e.finger < 0 || e.finger > 9) return fail("fingers are 0 to 9");
            }
        } else if (verb == "key") {
            if (w.size() != 3) return fail("key takes a key name");
            e.kind = ScriptEvent::Kind::Key;
            e.key = w[2];
            if (e.key != "back" && e.key != "space" && e.key != "enter") return fail("unknown key '" + e.key + "'");
        } else if (verb == "background" && w.size() == 2) {
            e.kind = ScriptEvent::Kind::Background;
        } else if (verb == "foreground" && w.size() == 2) {
            e.kind = ScriptEvent::Kind::Foreground;
        } else {
            return fail("unknown event '" + verb + "'");
        }
        script.events.push_back(e);
    }
    // Lines may come in any frame order. The sort must be stable: a down and an up on the same
    // frame keep the order they were written in.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

}  // namespace desktop
