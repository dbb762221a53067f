#pragma once
// Numeric helpers: power-curve tweens, interpolation, angles, rounding, random draws and the
// classic easing curves. Every tween clamps its curve to [0, 1], so a result always lies between
// `from` and `to` (an overshooting curve such as elastic or back never shows its overshoot).
//
// A curve value that is not a number (a fractional power of a negative base) counts as 0.
// The random helpers use the C library's generator, seeded from the clock on first use; they are
// meant for the main thread.
#include "engine/core/Types.h"

class Math {
public:
    Math() = delete;

    // The tweens the game uses: from + (to - from) × t^rate, and the same with t^(1 / rate).
    static float EasyIn(float from, float to, float t, float rate);
    static float EasyOut(float from, float to, float t, float rate);
    static float EasyInOut(float from, float to, float t, float rate);

    // Random draws; bounds are inclusive and may come in either order.
    static int RandomRange(int a, int b);
    static float RandomRangeF(float a, float b);  // one of 101 evenly spaced values from a to b
    static int RandomFromCenter(int center, int radius);
    static float RandomFromCenterF(float center, float radius);
    static bool RandomBool();

    static float Lerp(float a, float b, float t);
    static float InverseLerp(float a, float b, float value);
    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    static float SmoothStep(float from, float to, float t);
    static float Gamma(float value, float absmax, float gamma);
    static bool Approximately(float a, float b);

    static float RoundF(float x);  // halves round up
    static float TruncF(float x);  // toward minus infinity
    static float CeilF(float x);
    // Digit k (0 = units) of n's decimal form; 0 for k < 0 or past the last digit.
    static int GetDigit(int n, int k);
    // The first value closest to the middle of the values' range; 0 when there are none.
    static float Median(const float* values, int count);
    // Whether [a1, a2] and [b1, b2] (either order) overlap, touching included.
    static bool IsIntersects(float a1, float a2, float b1, float b2);
    // value + step, wrapped to the other end when it leaves [min, max].
    static int RepeatInRange(int value, int step, int min, int max);

    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static float DeltaAngle(float current, float target);  // in (-180, 180]
    static float GetNormalizedAngle(float angle);           // in (-180, 180]
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);

    // A critically damped approach toward target; `velocity` carries over between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                                 float deltaTime);

    // The exponential tweens take a fourth argument for the call's shape only.
    static float EaseExponentialIn(float from, float to, float t, float unused = 0);
    static float EaseExponentialOut(float from, float to, float t, float unused = 0);
    static float EaseExponentialInOut(float from, float to, float t, float unused = 0);
    static float EaseElasticIn(float from, float to, float t, float period);
    static float EaseElasticOut(float from, float to, float t, float period);
    static float EaseElasticInOut(float from, float to, float t, float period);
    static float EaseBounceIn(float from, float to, float t);
    static float EaseBounceOut(float from, float to, float t);
    static float EaseBounceInOut(float from, float to, float t);
    static float EaseBackIn(float from, float to, float t);
    static float EaseBackOut(float from, float to, float t);
    static float EaseBackInOut(float from, float to, float t);

    // The centres are closer than the sum of the radii.
    static bool circlesIntersect(float x1, float y1, float r1, float x2, float y2, float r2);
    // The direction from a to b in degrees, in (0, 360].
    static float pointPairToBearingDegrees(const engine::Vec2& a, const engine::Vec2& b);
};
