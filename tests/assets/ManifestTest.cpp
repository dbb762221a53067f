// The manifest grammar: brace families, quoted paths, group substitution and errors.
#include <gtest/gtest.h>

#include <sstream>

#include "tools/assetgen/Manifest.h"

using assetgen::ManifestEntry;
using assetgen::readManifest;

namespace {

// The text is read through a string stream, so a case needs no file on disk. The caller's error
// string tells the outcome: still empty after a good parse, the message after a bad one.
std::vector<ManifestEntry> parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    return readManifest(in, error);
}

// Keeps the order of the entries, so comparing the result checks the order of expansion as well as
// the names.
std::vector<std::string> paths(const std::vector<ManifestEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.path);
    return out;
}

}  // namespace

TEST(Manifest, ExpandsFamiliesAndSubstitutesGroupValues) {
    std::string error;
    // The compiler joins these literals into one six-line text, and each \n counts for the line
    // numbers. The last group varies fastest: the walls line gives 2 x 2 = 4 entries (0 to 3), the
    // {0,7..8} line three (4 to 6), the quoted path is entry 7 and the last line adds three more.
    auto entries = parse(
        "# comment\n"
        "@themes = christmas, neon\n"
        "walls/{@themes}/wall_{1..2}.png  wall theme=$1 kind=$2\n"
        "MP3/ev_hoop_ball_{0,7..8}.mp3 sound seed=x$1\n"
        "\"continue/con tinue_ball.png\" ball label=\"two words\"\n"
        "MP3/fortune_balls/ev_hoop_ball_{cage,,can}.mp3 sound\n",
        error);
    ASSERT_EQ(error, "");
    // An empty alternative is kept, so {cage,,can} also yields a path with nothing in the group's
    // place.
    EXPECT_EQ(paths(entries),
              (std::vector<std::string>{
                  "walls/christmas/wall_1.png", "walls/christmas/wall_2.png", "walls/neon/wall_1.png",
                  "walls/neon/wall_2.png", "MP3/ev_hoop_ball_0.mp3", "MP3/ev_hoop_ball_7.mp3", "MP3/ev_hoop_ball_8.mp3",
                  "continue/con tinue_ball.png", "MP3/fortune_balls/ev_hoop_ball_cage.mp3",
                  "MP3/fortune_balls/ev_hoop_ball_.mp3", "MP3/fortune_balls/ev_hoop_ball_can.mp3"}));
    // Entry 2 is walls/neon/wall_1.png, so $1 is the first group's value, neon, and $2 the
    // second's, 1.
    EXPECT_EQ(entries[2].param("theme"), "neon");
    EXPECT_EQ(entries[2].param("kind"), "1");
    // A group value is also replaced inside a longer word: entry 5 comes from the 7 in {0,7..8},
    // and x$1 becomes x7.
    EXPECT_EQ(entries[5].param("seed"), "x7");
    EXPECT_EQ(entries[7].param("label"), "two words");
    EXPECT_EQ(entries[7].kind, "ball");
    // Lines count from 1, with the comment and the list definition included.
    EXPECT_EQ(entries[7].line, 5);
}

TEST(Manifest, ReportsTheLineOfAMalformedEntry) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"a.png\n", "line 1: a path and a kind are needed"},
        {"ok.png disc\n\"open.png disc\n", "line 2: unclosed quote"},
        {"a_{3..1}.png disc\n", "line 1: bad brace group in a_{3..1}.png"},
        {"a_{@nolist}.png disc\n", "line 1: bad brace group in a_{@nolist}.png"},
        {"a_{1..2.png disc\n", "line 1: bad brace group in a_{1..2.png"},
        {"a.png disc size\n", "line 1: expected key=value, got size"},
        {"@list\n", "line 1: a list needs '='"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto entries = parse(c.text, error);
        EXPECT_EQ(error, c.why) << c.text;
        // One bad line empties the whole result: the unclosed quote case has a good first line,
        // yet its entry is not returned.
        EXPECT_TRUE(entries.empty()) << c.text;
    }
}
