#pragma once
// The share card: the endless mode's best score, "CAN YOU BEAT ME?" and the game's hashtag on the
// share picture, built at a given size so that it can be rendered into an image.
#include "engine/render/Sprite.h"

namespace engine {
class Label;
}

class ShareSquare : public engine::Sprite {
public:
    static constexpr const char* kChallengeText = "CAN YOU BEAT ME?";
    static constexpr const char* kHashtag = "#Plinkett";

    // An untextured card of exactly that size, laid out; nullptr when the sprite cannot be made.
    static ShareSquare* createWithSize(const engine::Size& size);
    ~ShareSquare() override;

    void prepare();

    engine::Label* getHashtagLabel() const { return hashtagLabel; }
    engine::Label* getScoreLabel() const { return scoreLabel; }

private:
    engine::Label* addLabel(const std::string& text, float fontSize, const engine::Vec2& position,
                            const engine::Color3B& colour);

    engine::Label* hashtagLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
};
