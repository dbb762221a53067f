// Sprites drawn from pictures of themselves while they hold still (Sprite::drawFromPicture).
#include "RenderFixture.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

namespace {

class StillPictureTest : public RenderTest {};

}  // namespace

TEST_F(StillPictureTest, PartsShownTogetherArePicturedOneFrameAfterAnother) {
    // Three cards of a list coming into sight at once, each of several parts: one card is
    // pictured in a frame, the others draw part by part until a later frame pictures them, and
    // every frame looks the same.
    scene->addChild(engine::LayerColor::create({40, 40, 40, 255}));
    const std::string picture = quadrantPicture("card.png", 16, 16);
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* card = engine::Sprite::create(picture);
        ASSERT_NE(card, nullptr);
        card->setPosition(20 + 30 * i, 50);
        for (int part = 0; part < 3; ++part) {
            engine::Sprite* piece = engine::Sprite::create(picture);
            piece->setScale(0.5f);
            piece->setPosition(4 + 4 * part, 4);
            card->addChild(piece);
        }
        card->drawFromPicture(engine::Color3B{40, 40, 40});
        scene->addChild(card);
    }
    std::vector<unsigned> drawCalls;
    engine::Image first;
    for (int i = 0; i < 5; ++i) {
        render();
        drawCalls.push_back(renderer->lastFrameStats().drawCalls);
        if (i == 0) first = frame;
        EXPECT_TRUE(frame.getData() == first.getData()) << "frame " << i;
    }
    // Each of the first three frames pictures one more card (drawing its parts once more, into
    // its picture): fewer drawn in each frame, until from the fourth each card is one copy.
    EXPECT_GT(drawCalls[0], drawCalls[1]);
    EXPECT_GT(drawCalls[1], drawCalls[2]);
    EXPECT_GT(drawCalls[2], drawCalls[3]);
    EXPECT_EQ(drawCalls[3], drawCalls[4]);
}
