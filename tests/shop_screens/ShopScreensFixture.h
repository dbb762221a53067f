#pragma once
// The generated pictures on a running 540 x 960 scene, the desktop host's switchable rewarded
// video and a fake world clock, for the coin shop, the video-ball popup and the new-ball button.
#include "endrun/EndRunFixture.h"
#include "engine/render/Label.h"

class ShopScreensTest : public EndRunTest {
protected:
    // A touch that begins and ends on the node's centre.
    static void tapOn(const engine::Node* node) { tap(node->getParent()->convertToWorldSpace(node->getPosition())); }
    static std::string text(const engine::Label* label) { return label ? label->getString() : std::string(); }
};
