#pragma once
// The progress mark of the challenge list: a grey picture that the percent fills in gold from the
// bottom, with the percent written on it. The caller sizes and places it.
#include <string>

namespace engine {
class Sprite;
}

engine::Sprite* make_challenge_progress_bar(const std::string& picture, int percent);
