#pragma once
// How a drawn pixel mixes with what is under it, in the classic source/destination factor form.
#include <cstdint>

namespace engine {

enum class BlendFactor : uint8_t { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstColor, OneMinusDstColor, SrcColor };

struct BlendFunc {
    BlendFactor src = BlendFactor::SrcAlpha;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    // Straight alpha: source alpha, one minus source alpha (the default of every node).
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    // One, one minus source alpha: colours already multiplied by their alpha (trails, glows).
    static const BlendFunc ALPHA_PREMULTIPLIED;
    // Source alpha, one: light adds up.
    static const BlendFunc ADDITIVE;
    // One, zero: replaces what is there.
    static const BlendFunc DISABLE;
};

inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFactor::SrcAlpha, BlendFactor::One};
inline constexpr BlendFunc BlendFunc::DISABLE{BlendFactor::One, BlendFactor::Zero};

}  // namespace engine
