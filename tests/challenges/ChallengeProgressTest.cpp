// The stored progress of the challenge families, the new-ball cooldown and the fortune key.
#include <gtest/gtest.h>

#include <string>

#include "challenges/Challenges.h"
#include "zq/GameFixture.h"
#include "zq/ZQTimers.h"
#include "zq/ZQUserDefault.h"

namespace {

// Drives the static Challenges functions against the key-value store and a device clock that the
// fixture controls, then reads the outcome back through the getters or straight from the raw keys.
// The clock reads the fixture's now field, so a test moves time on by adding to it. Several tests
// call restart() between writing and reading, which shows that a value does not live only in
// memory.
class ChallengeProgressTest : public GameStoreTest {
protected:
    void SetUp() override {
        GameStoreTest::SetUp();
        ZQTimers::destroyInstance();  // the cooldown counts on the device clock below
        ZQTimers::setDeviceClock([this] { return now; });
    }
    // The clock lambda captures this, so it has to be taken out before the fixture is destroyed;
    // left in place, the next timer read would go through a dangling pointer. The base class tears
    // down last, the reverse of SetUp.
    void TearDown() override {
        ZQTimers::setDeviceClock(nullptr);
        ZQTimers::destroyInstance();
        GameStoreTest::TearDown();
    }
    // A missing key reads as -99, a value no test here expects, so a key that was never written
    // fails instead of passing as 0.
    static int stored(const std::string& key) { return ZQUserDefault::getInstance()->getIntegerForKey(key.c_str(), -99); }
    static void store(const std::string& key, int v) { ZQUserDefault::getInstance()->setIntegerForKey(key.c_str(), v); }

    // Seconds. The lambda reads this member at each call, so a change counts from the next timer
    // read without installing the clock again.
    int now = 1'700'000'000;
};

CHALLENGE_TYPE family(int t) { return static_cast<CHALLENGE_TYPE>(t); }

// Type 1 uses the bare key and every other number in the table adds an underscore and itself, even
// outside the six families: -1 gives current_challenge_index_-1.
TEST_F(ChallengeProgressTest, EachFamilyKeepsItsValuesUnderItsOwnKeys) {
    const struct {
        int type;
        const char* suffix;
    } keys[] = {{1, ""}, {2, "_2"}, {3, "_3"}, {4, "_4"}, {5, "_5"}, {6, "_6"}, {0, "_0"}, {-1, "_-1"}, {9, "_9"}};
    // Each row writes its own numbers, so two families sharing a key would clash. Type 3 is row 3:
    // index 3 + 1 = 4, value 30, try count 300.
    int n = 0;
    for (const auto& k : keys) {
        const CHALLENGE_TYPE t = family(k.type);
        ++n;
        Challenges::add_current_challenge_index(n, t);
        // The second add shows that the index accumulates, while the value and the try count are
        // simply set.
        Challenges::add_current_challenge_index(1, t);
        Challenges::set_current_challenge_value(10 * n, t);
        Challenges::set_challenge_try_count(100 * n, t);
        EXPECT_EQ(stored(std::string("current_challenge_index") + k.suffix), n + 1) << k.type;
        EXPECT_EQ(stored(std::string("current_challenge_value") + k.suffix), 10 * n) << k.type;
        EXPECT_EQ(stored(std::string("challenge_try_count") + k.suffix), 100 * n) << k.type;
    }
    restart();
    // The numbering starts over so that each row expects what it wrote. The first loop reads a row
    // right after writing it; only this second pass can notice a later row overwriting an earlier
    // one.
    n = 0;
    for (const auto& k : keys) {
        const CHALLENGE_TYPE t = family(k.type);
        ++n;
        EXPECT_EQ(Challenges::get_current_challenge_index(t), n + 1) << k.type;
        EXPECT_EQ(Challenges::get_current_challenge_value(t), 10 * n) << k.type;
        EXPECT_EQ(Challenges::get_challenge_try_count(t), 100 * n) << k.type;
    }
    // Only the six families count towards the total.
    EXPECT_EQ(Challenges::get_challenges_completed_count(), 2 + 3 + 4 + 5 + 6 + 7);
}

TEST_F(ChallengeProgressTest, FreshInstall) {
    for (int t = 1; t <= 6; ++t) {
        EXPECT_EQ(Challenges::get_current_challenge_index(family(t)), 0);
        EXPECT_EQ(Challenges::get_current_challenge_value(family(t)), 0);
        EXPECT_EQ(Challenges::get_challenge_try_count(family(t)), 0);
        EXPECT_EQ(Challenges::get_challenge_percent(family(t)), 0);
    }
    EXPECT_EQ(Challenges::get_challenges_index(), 0);
    EXPECT_FALSE(Challenges::have_key_for_collect_challenge());
    // Types 2 to 5 wait for completions and type 6 for its key; a new player has neither.
    for (int t = 2; t <= 6; ++t) EXPECT_FALSE(Challenges::is_challenge_unlocked(family(t))) << t;
    EXPECT_TRUE(Challenges::is_challenge_unlocked(CHALLENGE_NEW_BALL));
}

// The time family opens with the first completion of any family, no-aim with the tenth.
TEST_F(ChallengeProgressTest, FamiliesOpenOnTheTotalCompleted) {
    const struct {
        int completed;
        bool time, score, bounce, noAim;
    } steps[] = {{1, true, false, false, false}, {3, true, true, false, false}, {5, true, true, true, false},
                 {9, true, true, true, false},   {10, true, true, true, true}};
    // Runs on across the steps, so a row adds only the difference to the one before, and the
    // completed column has to ascend.
    int done = 0;
    for (const auto& s : steps) {
        // Spread the completions over families, the way a player would.
        for (; done < s.completed; ++done) Challenges::add_current_challenge_index(1, family(1 + done % 3));
        // Completions rotate over types 1, 2 and 3. At ten they stand at 4, 3 and 3, so no-aim
        // opens on the sum although no single family has reached ten.
        EXPECT_EQ(Challenges::is_challenge_unlocked(CHALLENGE_TIME), s.time) << s.completed;
        EXPECT_EQ(Challenges::is_challenge_unlocked(CHALLENGE_SCORE), s.score) << s.completed;
        EXPECT_EQ(Challenges::is_challenge_unlocked(CHALLENGE_BOUNCE), s.bounce) << s.completed;
        EXPECT_EQ(Challenges::is_challenge_unlocked(CHALLENGE_NO_AIM), s.noAim) << s.completed;
    }
    EXPECT_FALSE(Challenges::is_challenge_unlocked(family(0)));
}

TEST_F(ChallengeProgressTest, FortuneNeedsTheKeyWhileUnfinished) {
    Challenges::set_have_key_for_collect_challenge(true);
    restart();
    EXPECT_TRUE(Challenges::have_key_for_collect_challenge());
    EXPECT_TRUE(Challenges::is_challenge_unlocked(CHALLENGE_FORTUNE));
    // Ten is the whole fortune family, so it closes again even though the key is still held.
    Challenges::add_current_challenge_index(10, CHALLENGE_FORTUNE);
    EXPECT_EQ(Challenges::get_challenge_percent(CHALLENGE_FORTUNE), 100);
    EXPECT_FALSE(Challenges::is_challenge_unlocked(CHALLENGE_FORTUNE));
    // Stepping back to nine makes the family unfinished again, so the last check fails on the
    // missing key alone.
    Challenges::add_current_challenge_index(-1, CHALLENGE_FORTUNE);
    Challenges::set_have_key_for_collect_challenge(false);
    EXPECT_FALSE(Challenges::is_challenge_unlocked(CHALLENGE_FORTUNE));
}

// 17 of 18 is 94.4 and reads 94; 1 of 18 is 5.6 and reads 5. Types 0 and 7 have no challenges, and
// must answer 0 rather than divide by their count.
TEST_F(ChallengeProgressTest, PercentTruncates) {
    const struct {
        int type, completed, percent;
    } rows[] = {{1, 17, 94}, {1, 18, 100}, {1, 1, 5}, {2, 1, 4}, {2, 24, 96}, {6, 3, 30}, {0, 5, 0}, {7, 5, 0}};
    for (const auto& r : rows) {
        const CHALLENGE_TYPE t = family(r.type);
        // The index can only be added to, so the row adds the gap to the wanted count. Going from
        // 18 to 1 adds -17.
        Challenges::add_current_challenge_index(r.completed - Challenges::get_current_challenge_index(t), t);
        EXPECT_EQ(Challenges::get_challenge_percent(t), r.percent) << r.type << " " << r.completed;
    }
}

TEST_F(ChallengeProgressTest, CooldownLengthFollowsTheCooldownsStarted) {
    const struct {
        int started, seconds;
    } rows[] = {{0, 1}, {1, 300}, {2, 1800}, {3, 3600}, {7, 3600}, {-1, 3600}};
    for (const auto& r : rows) {
        // Written to the raw key, which also ties get_challenges_index() to that key.
        store("challenge_timers_count", r.started);
        EXPECT_EQ(Challenges::get_challenges_index(), r.started);
        EXPECT_EQ(Challenges::get_challenges_timer_duration(), r.seconds) << r.started;
    }
}

// One call both raises the count of cooldowns and restarts the timer. The length is looked up with
// the raised count, so the first call gives 300 s and the second 1800 s.
TEST_F(ChallengeProgressTest, CompletingANewBallChallengeStartsTheNextCooldown) {
    Challenges::set_reset_challenges_timer();
    EXPECT_EQ(ZQTimers::getTimeStart(Challenges::kChallengesTimerKey), now);
    EXPECT_EQ(Challenges::get_challenges_index(), 1);
    EXPECT_EQ(ZQTimers::getTimeLeft(Challenges::kChallengesTimerKey, Challenges::get_challenges_timer_duration()), 300);

    // Only 100 s of the 300 s have passed. The second call starts afresh from the new time and
    // carries none of the remaining 200 s over.
    now += 100;
    Challenges::set_reset_challenges_timer();
    EXPECT_EQ(ZQTimers::getTimeStart(Challenges::kChallengesTimerKey), now);
    EXPECT_EQ(stored("challenge_timers_count"), 2);
    EXPECT_EQ(ZQTimers::getTimeLeft(Challenges::kChallengesTimerKey, Challenges::get_challenges_timer_duration()), 1800);

    // A cooldown video takes 1200 s off.
    Challenges::cut_challenges_timer();
    // The cut moves the start back and leaves the length alone: 1800 - 1200 = 600 s remain.
    EXPECT_EQ(ZQTimers::getTimeStart(Challenges::kChallengesTimerKey), now - 1200);
    EXPECT_EQ(ZQTimers::getTimeLeft(Challenges::kChallengesTimerKey, Challenges::get_challenges_timer_duration()), 600);
}

TEST_F(ChallengeProgressTest, ThemeOfferIsRememberedPerTheme) {
    const auto theme = static_cast<SHOP_ITEM>(7003);
    EXPECT_FALSE(Challenges::get_challenge_theme_force_shown(theme));
    Challenges::set_challenge_theme_force_limitation(theme);
    restart();
    EXPECT_TRUE(Challenges::get_challenge_theme_force_shown(theme));
    EXPECT_FALSE(Challenges::get_challenge_theme_force_shown(static_cast<SHOP_ITEM>(7004)));
    // The theme's number is part of the key, which keeps the flag of 7004 apart from that of 7003.
    EXPECT_TRUE(ZQUserDefault::getInstance()->getBoolForKey("theme_force_shown_7003", false));
}

}  // namespace
