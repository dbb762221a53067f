#pragma once
// The challenge popups over the generated pictures in a running 540 x 960 scene, with the stored
// progress of each family set as a player would have it.
#include <string>

#include "challenges/Challenges.h"
#include "endrun/EndRunFixture.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

class ChallengeScreensTest : public EndRunTest {
protected:
    // `done` challenges of the family completed: the current one is challenge `done`.
    static void completed(int type, int done) {
        Challenges::add_current_challenge_index(done, static_cast<CHALLENGE_TYPE>(type));
    }
    // Where a node sits in its parent, in fractions of the parent's size.
    static engine::Vec2 placeIn(const engine::Node* node) {
        const engine::Size p = node->getParent()->getContentSize();
        return {node->getPositionX() / p.width, node->getPositionY() / p.height};
    }
    // The label's font size as a fraction of its parent's height.
    static float sizeIn(const engine::Label* label) {
        return label->getFontSize() / label->getParent()->getContentSize().height;
    }
    // Drawn width as a fraction of the parent's width.
    static float widthIn(const engine::Node* node) {
        return drawnWidth(node) / node->getParent()->getContentSize().width;
    }
    static std::string familyName(int type) { return "family " + std::to_string(type); }
};
