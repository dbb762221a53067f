/*
 * Checks the Math helpers against numbers worked out from their formulas. Most tests build a table
 * of labelled rows and hand it to expectRows, which compares within a tolerance and goes on after
 * a mismatch, so one run shows all the wrong rows of a table. Exact yes/no answers are checked
 * directly with EXPECT_TRUE and EXPECT_FALSE. The damping test has its own table because
 * SmoothDamp also changes the velocity passed to it, and the random test collects many draws and
 * looks at the set they form.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "app/Math.h"

namespace {

// One computed value and the value worked out by hand from the formula.
struct Row {
    // Label printed when the row fails; without it a failure inside the shared loop would not tell
    // which row it came from.
    const char* what;
    // A float result widens to double inside the braces, but an int result would be a narrowing
    // conversion there, which is why the integer helpers are wrapped in static_cast<double>.
    double got;
    double want;
};

// The default tolerance leaves room for float rounding and for expected values written with about
// six digits.
void expectRows(const std::vector<Row>& rows, double tolerance = 1e-4) {
    for (const Row& r : rows) EXPECT_NEAR(r.got, r.want, tolerance) << r.what;
}

}  // namespace

TEST(MathTest, PowerTweensOfTheGame) {
    // EasyIn is start + (end - start) × t^power: from 10 to 20 at 0.5 with power 2 it gives 10 +
    // 10 × 0.25 = 12.5. EasyOut uses the power 1 / rate instead: 0.5^(1 / 2.5) = 0.5^0.4 =
    // 0.757858. A reversed range needs no special case, as 10 + (0 - 10) × 0.5 = 5.
    expectRows({
        {"EasyIn square", Math::EasyIn(0, 10, 0.5f, 2), 2.5},
        {"EasyIn offset range", Math::EasyIn(10, 20, 0.5f, 2), 12.5},
        {"EasyIn clamps above 1", Math::EasyIn(0, 1, 2.0f, 2), 1},
        {"EasyIn of a negative t, even power", Math::EasyIn(0, 1, -0.5f, 2), 0.25},
        {"EasyIn dot fade at p = 0.3", Math::EasyIn(0, 1, 0.5f, 10.5f), 0.000690534},
        {"EasyOut square root", Math::EasyOut(0, 1, 0.25f, 2), 0.5},
        {"EasyOut throw power", Math::EasyOut(0, 1, 0.5f, 2.5f), 0.757858},
        {"EasyOut reversed range", Math::EasyOut(10, 0, 0.25f, 2), 5},
        {"EasyOut at 1", Math::EasyOut(0, 1, 1.0f, 2.5f), 1},
        // A fractional power of a negative base has no value: the curve counts as 0, not NaN.
        {"EasyIn of a negative t, fractional power", Math::EasyIn(0, 1, -0.5f, 2.5f), 0},
        {"EasyOut of a drag inside the dead zone", Math::EasyOut(0, 1, -0.1f, 2.5f), 0},
    });
}

TEST(MathTest, InterpolationAndClamping) {
    // InverseLerp has to answer 0 for an empty range, where the division would be by zero.
    // SmoothStep follows 3t² - 2t³, so a quarter gives 0.1875 - 0.03125 = 0.15625 of the range.
    // Gamma scales the magnitude by absmax, raises it and scales back: (2 / 4)^0.5 × 4 = 2.828427.
    // A magnitude above absmax comes back unchanged, so 3 stays 3 rather than becoming 9.
    expectRows({
        {"Lerp", Math::Lerp(0, 10, 0.3f), 3},
        {"Lerp clamps t", Math::Lerp(0, 10, 1.5f), 10},
        {"Lerp clamps negative t", Math::Lerp(0, 10, -1.0f), 0},
        {"InverseLerp empty range", Math::InverseLerp(2, 2, 5), 0},
        {"InverseLerp inside", Math::InverseLerp(0, 10, 5), 0.5},
        {"InverseLerp below", Math::InverseLerp(0, 10, -1), 0},
        {"InverseLerp above", Math::InverseLerp(0, 10, 11), 1},
        {"InverseLerp falling range", Math::InverseLerp(10, 0, 2.5f), 0.75},
        {"InverseLerp falling, below", Math::InverseLerp(10, 0, -1), 1},
        {"InverseLerp falling, above", Math::InverseLerp(10, 0, 11), 0},
        {"Clamp high", Math::Clamp(5.0f, 0.0f, 3.0f), 3},
        {"Clamp low", Math::Clamp(-1.0f, 0.0f, 3.0f), 0},
        {"Clamp int", static_cast<double>(Math::Clamp(7, 1, 5)), 5},
        {"Clamp01", Math::Clamp01(1.5f), 1},
        {"SmoothStep middle", Math::SmoothStep(0, 10, 0.5f), 5},
        {"SmoothStep quarter", Math::SmoothStep(0, 10, 0.25f), 1.5625},
        {"SmoothStep clamps", Math::SmoothStep(10, 20, 2), 20},
        {"Gamma", Math::Gamma(0.5f, 1, 2), 0.25},
        {"Gamma keeps the sign", Math::Gamma(-0.5f, 1, 2), -0.25},
        {"Gamma beyond absmax", Math::Gamma(3, 1, 2), 3},
        {"Gamma root", Math::Gamma(2, 4, 0.5f), 2.828427},
        {"Gamma of zero range", Math::Gamma(0, 0, 2), 0},
    });
    // 1.0000001f is stored as the float next to 1, about 1.2e-7 away, while 1.00001f is some
    // eighty such steps away and must count as different.
    EXPECT_TRUE(Math::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Math::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Math::Approximately(0.0f, 0.0f));
    // The tolerance has to shrink with the operands: a fixed one such as 1e-6 would call these two
    // equal.
    EXPECT_FALSE(Math::Approximately(0.0f, 1e-30f));
}

TEST(MathTest, RoundingDigitsAndRanges) {
    // RoundF behaves as floor(x + 0.5), so -2.5 becomes -2, where std::round would give -3.
    // GetDigit counts positions from the units at 0 and keeps the sign: -123 / 10 = -12, whose
    // last digit is -2. Position 9 still has a divisor that fits an int, 10^9, but position 40
    // does not and must give 0. RepeatInRange adds the second argument to the first and treats
    // both bounds as reachable values.
    expectRows({
        {"RoundF half up", Math::RoundF(2.5f), 3},
        {"RoundF below half", Math::RoundF(2.49f), 2},
        {"RoundF negative half", Math::RoundF(-2.5f), -2},
        {"RoundF negative", Math::RoundF(-2.6f), -3},
        {"TruncF toward minus infinity", Math::TruncF(-2.5f), -3},
        {"CeilF", Math::CeilF(2.1f), 3},
        {"GetDigit units", static_cast<double>(Math::GetDigit(12345, 0)), 5},
        {"GetDigit hundreds", static_cast<double>(Math::GetDigit(12345, 2)), 3},
        {"GetDigit past the number", static_cast<double>(Math::GetDigit(12345, 7)), 0},
        {"GetDigit of a negative number", static_cast<double>(Math::GetDigit(-123, 1)), -2},
        {"GetDigit top digit of INT_MAX", static_cast<double>(Math::GetDigit(INT_MAX, 9)), 2},
        {"GetDigit far past any int", static_cast<double>(Math::GetDigit(INT_MAX, 40)), 0},
        {"RepeatInRange wraps to min", static_cast<double>(Math::RepeatInRange(5, 1, 0, 5)), 0},
        {"RepeatInRange wraps to max", static_cast<double>(Math::RepeatInRange(0, -1, 0, 5)), 5},
        {"RepeatInRange inside", static_cast<double>(Math::RepeatInRange(2, 2, 0, 5)), 4},
    });
    // Median returns an element of the array, not an average: sorting 1, 4, 5, 9 and averaging the
    // middle pair would give 4.5, yet 5 is expected, and 4 and 6 give 4 rather than 5.
    const float spread[] = {1, 5, 9, 4};
    const float skewed[] = {1, 2, 10};
    const float tie[] = {4, 6};
    expectRows({
        {"Median closest to the middle", Math::Median(spread, 4), 5},
        {"Median of a skewed set", Math::Median(skewed, 3), 2},
        {"Median tie keeps the first", Math::Median(tie, 2), 4},
        {"Median of nothing", Math::Median(nullptr, 0), 0},
    });
    // The arguments are two intervals as end pairs, and the ends of a pair may come in either
    // order: 3, 1 means the same as 1, 3.
    EXPECT_TRUE(Math::IsIntersects(0, 2, 2, 3));  // touching counts
    EXPECT_FALSE(Math::IsIntersects(2, 0, 3, 5));
    EXPECT_TRUE(Math::IsIntersects(0, 5, 3, 1));
    // The arguments are x, y and radius per circle. The centre distance 2 equals the radius sum 1
    // + 1, so the comparison has to be strict; at 1.9 the circles overlap.
    EXPECT_FALSE(Math::circlesIntersect(0, 0, 1, 2, 0, 1));  // touching does not
    EXPECT_TRUE(Math::circlesIntersect(0, 0, 1, 1.9f, 0, 1));
}

TEST(MathTest, AnglesAndRepeats) {
    // Repeat stays in the positive range, so -1 over 3 gives 2 where fmod would give -1.
    // DeltaAngle picks the short way round: 350 - 10 = 340 becomes -20. LerpAngle and
    // MoveTowardsAngle add that short difference to the start without wrapping the sum, hence 350
    // + 20 × 0.5 = 360, not 0. Bearings run counter-clockwise from the positive x axis, and due
    // east is reported as 360 instead of 0.
    expectRows({
        {"Repeat", Math::Repeat(7, 3), 1},
        {"Repeat negative", Math::Repeat(-1, 3), 2},
        {"PingPong going back", Math::PingPong(4, 3), 2},
        {"PingPong going out", Math::PingPong(1, 3), 1},
        {"DeltaAngle across 0, backwards", Math::DeltaAngle(10, 350), -20},
        {"DeltaAngle across 0, forwards", Math::DeltaAngle(350, 10), 20},
        {"DeltaAngle half turn", Math::DeltaAngle(0, 180), 180},
        {"GetNormalizedAngle 540", Math::GetNormalizedAngle(540), 180},
        {"GetNormalizedAngle -90", Math::GetNormalizedAngle(-90), -90},
        {"GetNormalizedAngle 190", Math::GetNormalizedAngle(190), -170},
        {"LerpAngle the short way", Math::LerpAngle(350, 10, 0.5f), 360},
        {"MoveTowards a step", Math::MoveTowards(0, 10, 3), 3},
        {"MoveTowards arrives", Math::MoveTowards(0, 10, 12), 10},
        {"MoveTowards downwards", Math::MoveTowards(5, -5, 2), 3},
        {"MoveTowardsAngle the short way", Math::MoveTowardsAngle(350, 10, 5), 355},
        {"Bearing east", Math::pointPairToBearingDegrees({0, 0}, {1, 0}), 360},
        {"Bearing north", Math::pointPairToBearingDegrees({0, 0}, {0, 1}), 90},
        {"Bearing west", Math::pointPairToBearingDegrees({1, 1}, {0, 1}), 180},
        {"Bearing south", Math::pointPairToBearingDegrees({0, 0}, {0, -1}), 270},
    });
}

TEST(MathTest, SmoothDampApproachesAndStopsOnTheTarget) {
    struct Case {
        const char* what;
        float current, target, velocity, smoothTime, maxSpeed, dt;
        // The returned position and the value left in the velocity argument, which the next
        // frame's call would start from.
        double out, velocityAfter;
    };
    // e = 1 / (1 + x + 0.48x² + 0.235x³) with x = 2 / smoothTime × dt = 0.2 gives 0.818947.
    const Case cases[] = {
        {"one step from rest", 0, 10, 0, 1, 1e9f, 0.1f, 0.172636, 3.275788},
        {"max speed limits the change", 0, 10, 0, 1, 2, 0.1f, 0.034527, 0.655158},
        {"passing the target stops on it", 9.9f, 10, 100, 1, 1e9f, 0.1f, 10, 0},
        {"no time passes", 3, 10, 2, 1, 1e9f, 0, 3, 2},
    };
    // First row: the gap is -10 and the step term (0 + 2 × -10) × 0.1 = -2, so the result is 10 -
    // 12 × 0.818947 = 0.172636 and the velocity 4 × 0.818947 = 3.275788. With maxSpeed 2 the gap
    // is cut to maxSpeed × smoothTime = 2 before the same steps, giving 2 - 2.4 × 0.818947 =
    // 0.034527.
    for (const Case& c : cases) {
        // SmoothDamp writes to its velocity argument, so it gets a local copy and the table stays
        // const.
        float v = c.velocity;
        EXPECT_NEAR(Math::SmoothDamp(c.current, c.target, v, c.smoothTime, c.maxSpeed, c.dt), c.out, 1e-4) << c.what;
        EXPECT_NEAR(v, c.velocityAfter, 1e-4) << c.what;
    }
    float v = 0;
    EXPECT_NEAR(Math::SmoothDamp(0, 10, v, 1, 0.1f), 0.172636, 1e-4);
    // The call above left its new velocity here; without the reset the angle step would not start
    // from rest.
    v = 0;
    EXPECT_NEAR(Math::SmoothDampAngle(350, 10, v, 1, 0.1f), 350.34527, 1e-3);  // toward 370, not -340
}

TEST(MathTest, EasingCurvesStayInsideTheRange) {
    // In-out curves run the in curve at doubled t and half height, then mirror it: rate 3 at 0.75
    // gives 1 - 0.5³ / 2 = 0.9375. ExponentialIn is 2^(10(t - 1)) - 0.001, which explains 0.999 at
    // the end. An elastic period of 0 selects 0.45 for the in-out form. BounceIn is 1 -
    // BounceOut(1 - t). BackIn at 0.5 would be about -0.088 before clamping; at 0.9 it is 0.81 ×
    // (2.70158 × 0.9 - 1.70158) = 0.591172.
    expectRows({
        {"EasyInOut first half", Math::EasyInOut(0, 1, 0.25f, 2), 0.125},
        {"EasyInOut second half, even rate", Math::EasyInOut(0, 1, 0.75f, 2), 0.875},
        {"EasyInOut second half, odd rate", Math::EasyInOut(0, 1, 0.75f, 3), 0.9375},
        {"EasyInOut fractional rate", Math::EasyInOut(0, 1, 0.75f, 2.5f), 0.911612},
        {"ExponentialIn at 0", Math::EaseExponentialIn(0, 1, 0), 0},
        {"ExponentialIn middle", Math::EaseExponentialIn(0, 1, 0.5f), 0.03025},
        {"ExponentialIn at 1", Math::EaseExponentialIn(0, 1, 1), 0.999},
        {"ExponentialOut middle", Math::EaseExponentialOut(0, 1, 0.5f), 0.96875},
        {"ExponentialOut at 1", Math::EaseExponentialOut(0, 1, 1), 1},
        {"ExponentialInOut quarter", Math::EaseExponentialInOut(0, 1, 0.25f), 0.015625},
        {"ExponentialInOut middle", Math::EaseExponentialInOut(0, 1, 0.5f), 0.5},
        {"ExponentialInOut three quarters", Math::EaseExponentialInOut(0, 10, 0.75f), 9.84375},
        {"ElasticIn", Math::EaseElasticIn(0, 1, 0.7f, 0.3f), 0.125},
        {"ElasticIn at 0", Math::EaseElasticIn(0, 1, 0, 0.3f), 0},
        {"ElasticOut", Math::EaseElasticOut(0, 1, 0.3f, 0.3f), 0.875},
        {"ElasticOut overshoot is clamped", Math::EaseElasticOut(0, 1, 0.5f, 0.3f), 1},
        {"ElasticOut at 1", Math::EaseElasticOut(5, 7, 1, 0.3f), 7},
        {"ElasticInOut default period, first half", Math::EaseElasticInOut(0, 1, 0.25f, 0), 0.011969},
        {"ElasticInOut default period, second half", Math::EaseElasticInOut(0, 1, 0.75f, 0), 0.988030},
        {"BounceOut", Math::EaseBounceOut(0, 1, 0.5f), 0.765625},
        {"BounceOut third arc", Math::EaseBounceOut(0, 1, 0.8f), 0.94},
        {"BounceOut at 1", Math::EaseBounceOut(0, 1, 1), 1},
        {"BounceIn", Math::EaseBounceIn(0, 1, 0.5f), 0.234375},
        {"BounceIn late", Math::EaseBounceIn(0, 1, 0.8f), 0.6975},
        {"BounceInOut first half", Math::EaseBounceInOut(0, 1, 0.25f), 0.1171875},
        {"BounceInOut second half", Math::EaseBounceInOut(0, 1, 0.9f), 0.97},
        {"BackIn", Math::EaseBackIn(0, 1, 0.9f), 0.591172},
        {"BackIn undershoot is clamped", Math::EaseBackIn(0, 1, 0.5f), 0},
        {"BackOut", Math::EaseBackOut(0, 1, 0.1f), 0.408828},
        {"BackOut overshoot is clamped", Math::EaseBackOut(0, 1, 0.5f), 1},
        {"BackInOut first half", Math::EaseBackInOut(0, 1, 0.4f), 0.0899258},
        {"BackInOut second half", Math::EaseBackInOut(0, 1, 0.6f), 0.9100742},
    });
}

TEST(MathTest, RandomDrawsStayInTheirRange) {
    std::set<int> ints, reversed;
    std::set<bool> bools;
    // With evenly spread draws, 400 rounds make it practically impossible to miss one of five
    // values, so the exact set comparisons below do not fail by chance.
    for (int i = 0; i < 400; ++i) {
        ints.insert(Math::RandomRange(3, 7));
        reversed.insert(Math::RandomRange(5, 4));  // bounds in either order
        bools.insert(Math::RandomBool());
        const float f = Math::RandomRangeF(0, 1);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        // Over 0 to 1 the draws land on hundredths, both ends included, so f × 100 must be a whole
        // number apart from float error.
        ASSERT_NEAR(f * 100, Math::RoundF(f * 100), 1e-3) << "one of 101 steps";
        const int c = Math::RandomFromCenter(10, 2);
        ASSERT_GE(c, 8);
        ASSERT_LE(c, 12);
    }
    // Set equality checks both directions: no value outside 3 to 7 turned up, and both bounds can
    // be drawn.
    EXPECT_EQ(ints, (std::set<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(reversed, (std::set<int>{4, 5}));
    EXPECT_EQ(bools.size(), 2u);
    EXPECT_EQ(Math::RandomRange(2, 2), 2);
    // At the lowest int there is no room to subtract from a bound without overflowing.
    EXPECT_EQ(Math::RandomRange(INT_MIN, INT_MIN), INT_MIN);
}
