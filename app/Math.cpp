/*
 * Holds numeric helpers that keep no state between calls, except for the random ones, which share
 * the seeding in draw(). Each easing function works out a curve value and leaves the clamping and
 * scaling to tween(). The angle functions reduce a turn to its short way round through Repeat()
 * and GetNormalizedAngle(), then work on plain numbers. Damping keeps its state in the caller's
 * velocity, which must be passed back in on the next call.
 */
#include "app/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

constexpr float kPi = 3.14159265358979f;

// 0 below 0 (and for a value that is not a number), 1 above 1.
float clamp01(float x) {
    // Written as a negated test because every comparison with NaN is false; x <= 0 would let NaN
    // through.
    if (!(x > 0.0f)) return 0.0f;
    return x > 1.0f ? 1.0f : x;
}

float tween(float from, float to, float curve) { return from + (to - from) * clamp01(curve); }

int draw() {
    static bool seeded = false;
    // Seeds once only: the clock value changes slowly, so seeding on each call would repeat the
    // same number.
    if (!seeded) {
        std::srand(static_cast<unsigned>(std::time(nullptr)));
        seeded = true;
    }
    return std::rand();
}

// Four parabolas that meet at height 1, with low points at 0.75, 0.9375 and 0.984375 between the
// joins. At x 0.5 the second gives 0.015625 + 0.75 = 0.765625.
float bounce(float x) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (x < 1.0f / d) return k * x * x;
    if (x < 2.0f / d) {
        x -= 1.5f / d;
        return k * x * x + 0.75f;
    }
    if (x < 2.5f / d) {
        x -= 2.25f / d;
        return k * x * x + 0.9375f;
    }
    x -= 2.625f / d;
    return k * x * x + 0.984375f;
}

}  // namespace

float Math::EasyIn(float from, float to, float t, float rate) { return tween(from, to, std::pow(t, rate)); }

float Math::EasyOut(float from, float to, float t, float rate) {
    return tween(from, to, std::pow(t, 1.0f / rate));
}

float Math::EasyInOut(float from, float to, float t, float rate) {
    // The second half mirrors the first: 1 - (2 - 2t)^rate / 2, defined for any rate.
    const float u = 2.0f * t;
    // With rate 2, t 0.25 gives 0.125 and t 0.75 gives 0.875.
    const float f = u < 1.0f ? 0.5f * std::pow(u, rate) : 1.0f - 0.5f * std::pow(2.0f - u, rate);
    return tween(from, to, f);
}

int Math::RandomRange(int a, int b) {
    if (a == b) return a;
    // The full int range holds 2^32 values, too many for an int, hence long long. Bounds 5 and 3
    // give lo 3 and span 3, so results run from 3 to 5.
    const long long lo = std::min(a, b), span = static_cast<long long>(std::max(a, b)) - lo + 1;
    return static_cast<int>(lo + draw() % span);
}

float Math::RandomRangeF(float a, float b) { return a + (b - a) * clamp01((draw() % 101) * 0.01f); }

int Math::RandomFromCenter(int center, int radius) { return RandomRange(center - radius, center + radius); }

float Math::RandomFromCenterF(float center, float radius) { return RandomRangeF(center - radius, center + radius); }

bool Math::RandomBool() { return draw() % 100 < 50; }

float Math::Lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

float Math::InverseLerp(float a, float b, float value) {
    // Equal bounds would divide by zero below.
    if (a == b) return 0.0f;
    if (a < b) {
        if (value < a) return 0.0f;
        if (value > b) return 1.0f;
        return (value - a) / (b - a);
    }
    if (value < b) return 1.0f;
    if (value > a) return 0.0f;
    // Bounds in falling order: from 10 to 0, value 2 gives 1 - 2/10 = 0.8.
    return 1.0f - (value - b) / (a - b);
}

float Math::Clamp(float value, float min, float max) {
    // A NaN fails both tests and comes back unchanged, unlike in clamp01().
    if (value < min) return min;
    return value > max ? max : value;
}

int Math::Clamp(int value, int min, int max) {
    if (value < min) return min;
    return value > max ? max : value;
}

float Math::Clamp01(float value) { return clamp01(value); }

float Math::SmoothStep(float from, float to, float t) {
    const float u = clamp01(t);
    const float s = 3.0f * u * u - 2.0f * u * u * u;
    return to * s + from * (1.0f - s);
}

float Math::Gamma(float value, float absmax, float gamma) {
    const float magnitude = std::fabs(value);
    // Values beyond absmax pass through unshaped. Inside it the sign is kept: -5 with absmax 10
    // and gamma 2 gives -2.5.
    if (magnitude > absmax || absmax <= 0.0f) return value;
    const float shaped = absmax * std::pow(magnitude / absmax, gamma);
    return value < 0.0f ? -shaped : shaped;
}

bool Math::Approximately(float a, float b) {
    // The tolerance grows with the larger value. Its tiny floor keeps it above 0, without which
    // the strict test would call 0 and 0 different.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

float Math::RoundF(float x) {
    const float f = std::floor(x);
    // -2.5 has floor -3 and remainder 0.5, so it gives -2.
    return x - f < 0.5f ? f : f + 1.0f;
}

float Math::TruncF(float x) { return std::floor(x); }

float Math::CeilF(float x) { return std::ceil(x); }

int Math::GetDigit(int n, int k) {
    if (k < 0) return 0;
    long long v = n;
    // Stops once v is 0, so a huge k costs few steps. For 4725 and k 2, v goes 472, 47 and the
    // digit is 7.
    for (int i = 0; i < k && v != 0; ++i) v /= 10;
    return static_cast<int>(v % 10);
}

float Math::Median(const float* values, int count) {
    if (!values || count <= 0) return 0.0f;
    const auto [lo, hi] = std::minmax_element(values, values + count);
    // The midpoint of the extremes, not the middle of a sorted list. For 1, 2, 9, 10 it is 5.5; 2
    // and 9 are equally near, and the strict comparison keeps the earlier, 2.
    const float middle = (*lo + *hi) * 0.5f;
    const float* best = values;
    for (const float* v = values + 1; v != values + count; ++v) {
        if (std::fabs(*v - middle) < std::fabs(*best - middle)) best = v;
    }
    return *best;
}

bool Math::IsIntersects(float a1, float a2, float b1, float b2) {
    // The later start must not lie past the earlier end.
    return std::max(std::min(a1, a2), std::min(b1, b2)) <= std::min(std::max(a1, a2), std::max(b1, b2));
}

int Math::RepeatInRange(int value, int step, int min, int max) {
    // Widened so the sum cannot overflow. The excess is dropped on wrapping: 9 + 3 in [0, 10]
    // gives 0, not 1.
    const long long w = static_cast<long long>(value) + step;
    if (w > max) return min;
    if (w < min) return max;
    return static_cast<int>(w);
}

// floor() brings negative input into range too: -90 with length 360 gives 270. The length must not
// be 0.
float Math::Repeat(float t, float length) { return t - std::floor(t / length) * length; }

// With length 3, t 4 is one past the turn and gives 2.
float Math::PingPong(float t, float length) { return length - std::fabs(Repeat(t, 2.0f * length) - length); }

// From 350 to 10 the difference -340 becomes 20, the short way across 0.
float Math::DeltaAngle(float current, float target) { return GetNormalizedAngle(target - current); }

float Math::GetNormalizedAngle(float angle) {
    const float d = Repeat(angle, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float Math::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * clamp01(t); }

float Math::MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target stops repeated calls from swinging around it.
    if (std::fabs(target - current) <= maxDelta) return target;
    const float sign = static_cast<float>((target > current) - (target < current));
    return current + sign * maxDelta;
}

float Math::MoveTowardsAngle(float current, float target, float maxDelta) {
    return MoveTowards(current, current + DeltaAngle(current, target), maxDelta);
}

float Math::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, velocity, smoothTime, 1e9f, deltaTime);
}

float Math::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                       float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // Limits speed by aiming at a nearer goal: with maxSpeed 10 and smoothTime 0.5, a target 100
    // away is treated as 5 away.
    const float goal = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = goal + (change + temp) * e;
    if ((target - current > 0.0f) == (out > target)) {  // went past the target: stop on it
        out = target;
        velocity = 0.0f;
    }
    return out;
}

float Math::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDampAngle(current, target, velocity, smoothTime, 1e9f, deltaTime);
}

float Math::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

float Math::EaseExponentialIn(float from, float to, float t, float) {
    return tween(from, to, t == 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f)) - 0.001f);
}

float Math::EaseExponentialOut(float from, float to, float t, float) {
    // Without its own case, t 1 would stop at 1 - 2^-10, just short of the end.
    return tween(from, to, t == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t));
}

float Math::EaseExponentialInOut(float from, float to, float t, float) {
    const float u = 2.0f * t - 1.0f;
    return tween(from, to, u < 0.0f ? 0.5f * std::exp2(10.0f * u) : 1.0f - 0.5f * std::exp2(-10.0f * u));
}

float Math::EaseElasticIn(float from, float to, float t, float period) {
    // The damped wave does not hit both ends exactly, so they are answered directly.
    if (t == 0.0f || t == 1.0f) return tween(from, to, t);
    // A quarter-period shift puts the sine at -1 when u is 0, which makes the curve arrive at 1.
    const float s = period / 4.0f, u = t - 1.0f;
    return tween(from, to, -std::exp2(10.0f * u) * std::sin((u - s) * 2.0f * kPi / period));
}

float Math::EaseElasticOut(float from, float to, float t, float period) {
    if (t == 0.0f || t == 1.0f) return tween(from, to, t);
    const float s = period / 4.0f;
    return tween(from, to, std::exp2(-10.0f * t) * std::sin((t - s) * 2.0f * kPi / period) + 1.0f);
}

float Math::EaseElasticInOut(float from, float to, float t, float period) {
    if (t == 0.0f || t == 1.0f) return tween(from, to, t);
    // The period is a divisor below, so 0 is replaced.
    if (period == 0.0f) period = 0.45f;
    const float s = period / 4.0f, u = 2.0f * t - 1.0f;
    const float wave = std::sin((u - s) * 2.0f * kPi / period);
    return tween(from, to, u < 0.0f ? -0.5f * std::exp2(10.0f * u) * wave : 0.5f * std::exp2(-10.0f * u) * wave + 1.0f);
}

// The bounce-out curve played backwards and upside down.
float Math::EaseBounceIn(float from, float to, float t) { return tween(from, to, 1.0f - bounce(1.0f - t)); }

float Math::EaseBounceOut(float from, float to, float t) { return tween(from, to, bounce(t)); }

float Math::EaseBounceInOut(float from, float to, float t) {
    return tween(from, to, t < 0.5f ? 0.5f * (1.0f - bounce(1.0f - 2.0f * t)) : 0.5f * bounce(2.0f * t - 1.0f) + 0.5f);
}

float Math::EaseBackIn(float from, float to, float t) {
    constexpr float k = 1.70158f;
    // Negative until t is about 0.63, so the clamped result stays on `from` until then.
    return tween(from, to, t * t * ((k + 1.0f) * t - k));
}

float Math::EaseBackOut(float from, float to, float t) {
    constexpr float k = 1.70158f;
    const float u = t - 1.0f;
    // Passes 1 from t of about 0.37, after which the result rests on `to`.
    return tween(from, to, u * u * ((k + 1.0f) * u + k) + 1.0f);
}

float Math::EaseBackInOut(float from, float to, float t) {
    constexpr float k = 2.5949095f;
    const float u = 2.0f * t;
    // After clamping, the value moves only between t of about 0.36 and 0.64.
    if (u < 1.0f) return tween(from, to, 0.5f * u * u * ((k + 1.0f) * u - k));
    const float w = u - 2.0f;
    return tween(from, to, 0.5f * (w * w * ((k + 1.0f) * w + k) + 2.0f));
}

bool Math::circlesIntersect(float x1, float y1, float r1, float x2, float y2, float r2) {
    return std::hypot(x2 - x1, y2 - y1) < r1 + r2;
}

float Math::pointPairToBearingDegrees(const engine::Vec2& a, const engine::Vec2& b) {
    const float degrees = std::atan2(b.y - a.y, b.x - a.x) * 180.0f / kPi;
    // atan2 gives -180 to 180; -90 becomes 270, and 0 becomes 360.
    return degrees > 0.0f ? degrees : degrees + 360.0f;
}
