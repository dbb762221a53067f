/*
 * Feeds literal command lines and script text to the two parsers and inspects the returned values,
 * where an empty error string means success.
 */
#include <gtest/gtest.h>

#include "desktop/InputScript.h"
#include "desktop/Options.h"

using namespace desktop;

TEST(Options, GoodCommandLine) {
    const auto r = parseOptions({"--headless", "--frames", "120", "--dt", "0.02", "--seed", "4294967295",
                                 "--screenshot", "59:out dir/a.png", "--screenshot", "0:b.png", "--size",
                                 "720x1280", "--data-dir", "/tmp/x", "--layout", "1:13", "--paced"});
    // An assert, because the frames and seed fields are dereferenced further down and a failed
    // parse may have left them unset.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(*r.options.frames, 120u);
    EXPECT_DOUBLE_EQ(r.options.dt, 0.02);
    EXPECT_TRUE(r.options.paced);
    // This is the largest 32-bit unsigned value; the bad list below tries 4294967296, one more,
    // which must be refused.
    EXPECT_EQ(*r.options.seed, 4294967295u);
    ASSERT_EQ(r.options.screenshots.size(), 2u);
    EXPECT_EQ(r.options.screenshots[0].frame, 59u);
    EXPECT_EQ(r.options.screenshots[0].path, "out dir/a.png");
    EXPECT_EQ(r.options.width, 720);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.layout, "1:13");
}

TEST(Options, BadFlagsSayWhatIsWrong) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "-3"}, {"--frames", "12x"}, {"--dt", "0"}, {"--seed", "4294967296"},
        {"--screenshot", "abc"}, {"--screenshot", "5:"}, {"--size", "50x50"}, {"--bogus"},
        {"--layout", "13"}, {"--layout", "1:x"},
    };
    // Only the presence of an error is checked here, not its wording; the flag labels a failure.
    for (const auto& args : bad) EXPECT_NE(parseOptions(args).error, "") << args[0];
}

TEST(InputScript, ParsesEventsInFrameOrder) {
    const auto s = parseInputScript(
        "# a throw\n"
        "40 up 0.4w 0.2h\n"
        "30 down 270 480\n"
        "35 move 0.45w 300 1   # second finger\n"
        "90 key back\n"
        "100 background\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.events.size(), 5u);
    // The script gives frame 40 before frame 30, so finding 30 first shows that events are sorted
    // by frame, not kept in line order.
    EXPECT_EQ(s.events[0].frame, 30u);
    EXPECT_EQ(s.events[0].kind, ScriptEvent::Kind::Down);
    EXPECT_EQ(s.events[1].finger, 1);
    EXPECT_TRUE(s.events[1].xRelative);
    EXPECT_FALSE(s.events[1].yRelative);
    EXPECT_FLOAT_EQ(s.events[2].x, 0.4f);
    EXPECT_EQ(s.events[3].key, "back");
    EXPECT_EQ(s.events[4].kind, ScriptEvent::Kind::Background);
}

TEST(InputScript, BadLinesAreNamed) {
    EXPECT_EQ(parseInputScript("10 down 1\n").error, "line 1: down takes X Y [FINGER]");
    EXPECT_EQ(parseInputScript("\n\nx down 1 2\n").error, "line 3: a line starts with a frame number");
    EXPECT_NE(parseInputScript("5 key escape\n").error, "");
    EXPECT_NE(parseInputScript("5 jump\n").error, "");
}
