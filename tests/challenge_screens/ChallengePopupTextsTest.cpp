// What the info, pause and failed cards say about a run, family by family.
#include <gtest/gtest.h>

#include "challenge_screens/RunParams.h"
#include "challenges/ChallengePopupTexts.h"

namespace {

using namespace challenge_texts;

// Calls the text functions behind the challenge cards directly and compares their exact wording
// with tables of rows. Each row holds a family number, a goal and, for the pause and failed lines,
// a run built by run_params. Judging by the expected lines, that helper takes the hoops of the
// layout, hoops passed, score, bounces and tokens, then a flag for reaching the finish and one for
// running out of time. No scene or stored progress is set up, so rows can be added or reordered
// freely. Numbers outside 1 to 6 are cast as well, to pin the fallback wording.
struct LineCase {
    int type;
    CHALLENGE_POPUPS_PARAMS run;
    int goal;
    const char* text;
};

TEST(ChallengePopupTexts, GoalLineAndItsSizeByFamily) {
    struct Case {
        int type, goal;
        const char* text;
        float size;
    };
    // Families 5 and 6 are given goals of 1 and 40 that their sentences leave out. The larger
    // 0.095 size goes with the hoop line, so the fallback for 0 and 7 must return both together.
    const Case cases[] = {
        {1, 10, "Score 10 hoops", 0.095f},
        {2, 9, "Complete in 9 seconds", 0.0725f},
        {3, 35, "Complete with score 35", 0.0725f},
        {4, 6, "Complete with 6 bounces", 0.0725f},
        {5, 1, "Complete with no aim", 0.0725f},
        {6, 40, "Collect all tokens", 0.0725f},
        {0, 0, "Score 0 hoops", 0.095f},  // not a family: the hoop line
        {7, 3, "Score 3 hoops", 0.095f},
    };
    for (const Case& k : cases) {
        const auto type = static_cast<CHALLENGE_TYPE>(k.type);
        EXPECT_EQ(goal_line(type, k.goal), k.text) << k.type;
        EXPECT_FLOAT_EQ(goal_font_size(type), k.size) << k.type;
    }
}

TEST(ChallengePopupTexts, PauseLineByFamily) {
    // Hoops left are the layout's hoops minus those passed, so run_params(6, 5, 20) leaves 6 - 5 =
    // 1. Zero takes the singular "hoop", just as one does. A goal counts as done once it is
    // reached, not passed: score 20 of 20 already reads "Score done".
    const LineCase cases[] = {
        {1, run_params(12, 4), 10, "Hoops completed 4/10"},  // new ball: hoops of the goal
        {2, run_params(12, 4), 9, "Hoops completed 4/12"},   // time and no aim: hoops of the layout
        {5, run_params(6, 5), 1, "Hoops completed 5/6"},
        {3, run_params(6, 5, 20), 20, "Score done, 1 hoop left"},
        {3, run_params(6, 6, 25), 20, "Score done, 0 hoop left"},
        {3, run_params(6, 2, 7), 20, "7/20 score, 4 hoops left"},
        {4, run_params(8, 3, 0, 3), 10, "3/10 bounces, 5 hoops left"},
        {4, run_params(8, 3, 0, 10), 10, "Bounces done, 5 hoops left"},
        {6, run_params(5, 3, 0, 0, 4), 7, "4/7 tokens, 2 hoops left"},
        {6, run_params(5, 4, 0, 0, 7), 7, "Tokens done, 1 hoop left"},
        {0, run_params(5, 2), 0, "PROGRESS: 2/0"},
        {-1, run_params(5, 3), 0, "PROGRESS: 3/0"},
    };
    for (const LineCase& k : cases)
        EXPECT_EQ(pause_line(static_cast<CHALLENGE_TYPE>(k.type), k.run, k.goal), k.text) << k.type << " " << k.text;
}

TEST(ChallengePopupTexts, FailedLineByFamilyAndFinish) {
    // The finish flag decides between the two short-of-goal wordings: 12 of 15 reads "Not enough
    // score" at the finish, but "12/15 score" with the hoops left before it. At the finish with
    // the goal met the line falls back to hoops over the goal, not over the layout, which is why 9
    // passed hoops and a goal of 5 give "9/5".
    const LineCase cases[] = {
        {1, run_params(12, 7), 10, "Hoops completed 7/10"},
        {1, run_params(12, 7, 0, 0, 0, true), 10, "Hoops completed 7/10"},
        {2, run_params(8, 5, 0, 0, 0, false, true), 9, "Time is up, 3 hoops left"},
        {2, run_params(8, 7, 0, 0, 0, false, true), 9, "Time is up, 1 hoop left"},
        {2, run_params(8, 5), 9, "Hoops completed 5/8"},  // lost the ball before the time ran out
        {5, run_params(8, 5, 0, 0, 0, true), 1, "Hoops completed 5/8"},
        {3, run_params(6, 6, 12, 0, 0, true), 15, "Not enough score 12/15"},
        {3, run_params(6, 6, 15, 0, 0, true), 15, "Hoops completed 6/15"},
        {3, run_params(6, 2, 12), 15, "12/15 score, 4 hoops left"},
        {3, run_params(6, 2, 15), 15, "Score done, 4 hoops left"},
        {4, run_params(9, 9, 0, 2, 0, true), 5, "Not enough bounces 2/5"},
        {4, run_params(9, 9, 0, 5, 0, true), 5, "Hoops completed 9/5"},
        {4, run_params(9, 8, 0, 2), 5, "2/5 bounces, 1 hoop left"},
        {4, run_params(9, 3, 0, 6), 5, "Bounces done, 6 hoops left"},
        {6, run_params(5, 5, 0, 0, 4, true), 7, "Not enough tokens 4/7"},
        {6, run_params(5, 3, 0, 0, 4), 7, "4/7 tokens, 2 hoops left"},
        {6, run_params(5, 3, 0, 0, 9), 7, "Tokens done, 2 hoops left"},
        {9, run_params(5, 3), 0, "Hoops completed 3/0"},
    };
    for (const LineCase& k : cases)
        EXPECT_EQ(failed_line(static_cast<CHALLENGE_TYPE>(k.type), k.run, k.goal), k.text) << k.type << " " << k.text;
}

}  // namespace
