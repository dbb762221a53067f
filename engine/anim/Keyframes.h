#pragma once
// A keyed channel of an animation: keys of N values at ascending times, sampled with linear
// interpolation and held at the first and last key outside their span.
#include <algorithm>
#include <array>
#include <vector>

namespace engine {

template <size_t N>
struct Keyframes {
    using Values = std::array<float, N>;
    struct Key {
        float time;
        Values values;
    };
    std::vector<Key> keys;  // sorted by time

    bool empty() const { return keys.empty(); }

    Values sample(float t) const {
        if (keys.empty()) return {};
        if (t <= keys.front().time) return keys.front().values;
        if (t >= keys.back().time) return keys.back().values;
        auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                     [](float time, const Key& k) { return time < k.time; });
        const Key& a = *(next - 1);
        const Key& b = *next;
        const float u = (t - a.time) / (b.time - a.time);  // b.time > a.time: t lies strictly between
        Values out;
        for (size_t i = 0; i < N; ++i) out[i] = a.values[i] + (b.values[i] - a.values[i]) * u;
        return out;
    }
};

}  // namespace engine
