/*
 * Builds a card whose parts are all placed and sized as fractions of the size given at creation,
 * so the same layout fits any image size. The score is read once, while the card is being built.
 */
#include "screens/ShareSquare.h"

#include <string>

#include "app/Game.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "screens/PopupLayout.h"

namespace {
constexpr const char* kFont = "fonts/Comfortaa-Regular.ttf";
constexpr int kEndlessMode = 0;
}  // namespace

ShareSquare* ShareSquare::createWithSize(const engine::Size& size) {
    ShareSquare* card = engine::createOrNull<ShareSquare>([](ShareSquare& s) { return s.init(); });
    if (!card) return nullptr;
    // Has to come before prepare(), which reads the content size this sets; without it every part
    // would be laid out for an empty sprite.
    card->setTextureRect({0, 0, size.width, size.height});
    card->prepare();
    return card;
}

ShareSquare::~ShareSquare() = default;

void ShareSquare::prepare() {
    const float w = getContentSize().width, h = getContentSize().height;

    engine::Sprite* box = engine::Sprite::create("share/share_box.png");
    // A missing picture leaves the card with its texts only.
    if (box) {
        popup_layout::scale_to_width(box, w);
        box->setPosition(0.5f * w, 0.5f * h);
        addChild(box);
    }
    // On a card 1000 high the score is set at size 150, centred at y = 535.
    scoreLabel = addLabel(std::to_string(Game::getScore(kEndlessMode)), 0.15f * h, {0.5f * w, 0.535f * h},
                          {224, 222, 51});
    addLabel(kChallengeText, 0.075f * h, {0.5f * w, 0.4f * h}, {255, 255, 255});
    hashtagLabel = addLabel(kHashtag, 0.075f * h, {0.5f * w, 0.065f * h}, {191, 191, 191});
}

engine::Label* ShareSquare::addLabel(const std::string& text, float fontSize, const engine::Vec2& position,
                                     const engine::Color3B& colour) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, fontSize);
    // The caller stores this nullptr, so the label getters can return null.
    if (!label) return nullptr;
    label->setPosition(position);
    label->setColor(colour);
    addChild(label);
    return label;
}
