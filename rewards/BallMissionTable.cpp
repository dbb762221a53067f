/*
 * Answers every question about a mission number from one constant array indexed by that number.
 * Target, texts and ball all go through row(), which turns a number outside the range into a null
 * pointer, and each lookup then supplies its own default. The two order lists are built on first
 * use, stay alive until the process ends and are handed out by reference. The position of a row is
 * its mission number, so moving a row would attach another goal and ball to progress already
 * stored under that number.
 */
#include "rewards/BallMissionTable.h"

#include <array>

namespace ball_mission_table {
namespace {

// The rows below are filled by position, so the order of these fields is the order of the columns;
// a new field belongs at the end, with a default.
struct Row {
    int target;
    const char* description;  // "%i" stands for the fill, which is the target unless given
    const char* title;
    SHOP_ITEM ball;
    // 0 means the text shows the target. The two rows that set it have targets in seconds: mission
    // 12 has target 579600 and fill 7, so its text reads "Play the game 7 days".
    int fill = 0;
};

// Also the reward of mission 0, so the ball alone does not tell an unknown number from mission 0.
constexpr SHOP_ITEM kFallbackBall = 2044;

// Targets of the calendar missions (11, 12, 15) are seconds on the mission clock: 20 h, 6 d 17 h
// and 30 d; their texts speak in days instead.
const std::array<Row, 46> kRows{{
    {50, "High score %i", "", 2044},
    {250, "High score %i", "", 2034},
    {500, "High score %i", "", 2042},
    {1000, "%i points scored", "", 2041},
    {10000, "%i points scored", "", 2040},
    {100, "Score with bounce x%i", "", 2039},
    {500, "Score with bounce x%i", "", 2038},
    {25, "Score with multi-bounce x%i", "", 2037},
    {1000, "Bounce x%i", "", 2036},
    {10, "Score %i perfects in a row", "", 2035},
    {10, "Continue the game x%i", "", 2043},
    {72000, "Play the game tomorrow", "", 2033},
    {579600, "Play the game %i days", "", 2032, 7},
    {100, "Play a game x %i", "", 2031},
    {100, "Collect %i stars", "", 2030},
    {2592000, "Play the game %i days", "", 2052, 30},
    {50000, "%i points scored", "", 2053},
    {20, "Score %i perfects in a row", "", 2049},
    {30, "Score %i perfects in a row", "", 2050},
    {1000, "High score %i", "", 2047},
    {2500, "High score %i", "", 2048},
    {500, "Collect %i stars", "", 2045},
    {50, "Continue the game x%i", "", 2046},
    {1000, "Score %i perfect shots", "", 2051},
    {2500, "Collect %i stars", "", 2048},
    {1, "Perfect double-bounce", "CLEAN BOUNCES", 4000},
    {5, "%i bounce shots in a row", "BOUNCE STREAK", 4001},
    {10, "Switch lights rapidly", "FLASH", 4005},
    {3, "Miss pinata %i times in a row", "MERCY FOR PINATA", 4003},
    {3, "Throw into same hoop %i times", "BACK AND FORTH", 4004},
    {3, "Is it black friday already?", "BIG SPENDER", 4006},
    {1, "Score with eagle ball", "TRYING THE EAGLE", 4008},
    {1, "No score after continue", "ALL FOR NOTHING", 4011},
    {5, "Collect %i stars with x4 multiplier", "EFFICIENT EARNER", 4009},
    {3, "Score with %i different balls", "PLAY LIKE CHAMELEON", 4007},
    {1, "Switch to night mode while playing", "FROM DAWN TILL DUSK", 4002},
    {5, "Miss %i times on first hoop", "5 x 0", 4010},
    {10, "Reach +%i perfect in cloudy theme", "FIRE IN CLOUDS", 4013},
    {10, "Hit the pencil %i times", "POOR PENCIL", 4018},
    {5, "Hit shield bouncer %i times", "MEDIEVAL BUMP", 4014},
    {3, "Miss first hoop %i times in circus theme", "TOTAL CLOWN", 4016},
    {1, "Reach new high score in neon theme", "PURPLE BEST", 4017},
    {25, "Throw the star ball %i times", "COIN PLAY", 4020},
    {10, "Play with christmas theme %i times", "HOLIDAY SPIRIT", 4015},
    {1, "Score last hoop after the buzzer", "BUZZER BEATER", 4012},
    {18, "Score exactly 18.\nHappy 2018!", "NEW YEAR SCORE", 4019},
}};

// The range test comes before the cast, so a negative number never turns into a huge index. The
// highest index is kLastMission, which has to change together with the number of rows.
const Row* row(BALL_MISSION mission) { return is_mission(mission) ? &kRows[static_cast<size_t>(mission)] : nullptr; }

}  // namespace

bool is_mission(BALL_MISSION mission) { return mission >= kFirstMission && mission <= kLastMission; }
bool is_secret(BALL_MISSION mission) { return mission >= kFirstSecretMission && mission <= kLastMission; }

int target(BALL_MISSION mission) {
    const Row* r = row(mission);
    return r ? r->target : 1;
}

std::string description(BALL_MISSION mission) {
    const Row* r = row(mission);
    if (!r) return {};
    std::string text = r->description;
    // Replaces the first "%i" only; a text without one, such as that of mission 30, is returned as
    // it stands. Mission 3 has no fill, so its target gives "1000 points scored".
    if (const auto at = text.find("%i"); at != std::string::npos)
        text.replace(at, 2, std::to_string(r->fill ? r->fill : r->target));
    return text;
}

// Normal missions have an empty title in their row, so they read the same here as an unknown
// number.
std::string title(BALL_MISSION mission) {
    const Row* r = row(mission);
    return r ? r->title : "";
}

SHOP_ITEM reward_ball(BALL_MISSION mission) {
    const Row* r = row(mission);
    return r ? r->ball : kFallbackBall;
}

const std::vector<BALL_MISSION>& normal_order() {
    // Missions 20 and 24 both reward ball 2048. As only 24 is listed, a search through this list
    // leads from that ball to 24.
    static const std::vector<BALL_MISSION> order{0, 9,  10, 1,  11, 3,  5,  14, 7,  13, 8,  2,
                                                 12, 4, 6,  17, 19, 21, 15, 23, 16, 24, 22, 18};
    return order;
}

const std::vector<BALL_MISSION>& secret_order() {
    // The lambda runs once, at the first call, and yields 25 to 45 in ascending order, 21
    // missions.
    static const std::vector<BALL_MISSION> order = [] {
        std::vector<BALL_MISSION> missions;
        for (BALL_MISSION m = kFirstSecretMission; m <= kLastMission; ++m) missions.push_back(m);
        return missions;
    }();
    return order;
}

}  // namespace ball_mission_table
