#pragma once
// UTF-8 to code points and back. Bytes that are not valid UTF-8 (stray continuation bytes,
// overlong forms, surrogates, truncated sequences) each become U+FFFD, so any text can be drawn.
#include <string>
#include <vector>

namespace engine::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

std::u32string decode(const std::string& text);
std::string encode(const std::u32string& text);

}  // namespace engine::utf8
