// The share card: its texts and its render into "snapshot.png"; and the end-of-run pieces without assets.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Game.h"
#include "endrun/EndRunFixture.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "screens/ContinueLayer.h"
#include "screens/GameOverLayer.h"
#include "screens/ShareSquare.h"

using ShareSquareTest = EndRunTest;

// Two scores are stored under different second arguments, so a card reading the wrong one would
// show 5 instead of 87. Positions are fractions of the card's height, counted from the bottom:
// 0.535 * 400 = 214 for the score and 0.065 * 400 = 26 for the hashtag.
TEST_F(ShareSquareTest, ShowsTheEndlessBestScoreAndTheChallengeAtTheirPlaces) {
    Game::setScore(87, 0);
    Game::setScore(5, 1);
    ShareSquare* card = ShareSquare::createWithSize({400, 400});
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getContentSize().width, 400);
    EXPECT_EQ(card->getContentSize().height, 400);
    EXPECT_EQ(card->getScoreLabel()->getString(), "87");
    EXPECT_EQ(card->getHashtagLabel()->getString(), "#Plinkett");
    EXPECT_NEAR(card->getScoreLabel()->getPositionY(), 0.535f * 400, 0.01f);
    EXPECT_NEAR(card->getHashtagLabel()->getPositionY(), 0.065f * 400, 0.01f);
    bool challenge = false;
    // The challenge label is found by its text among the children; the cast gives null for
    // children that are not labels, and these are skipped.
    for (engine::Node* child : card->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child)) challenge |= label->getString() == "CAN YOU BEAT ME?";
    EXPECT_TRUE(challenge);
}

TEST_F(ShareSquareTest, RendersIntoSnapshotPngWithTheScoreInYellow) {
    Game::setScore(123, 0);
    const int side = 540;
    ShareSquare* card = ShareSquare::createWithSize({float(side), float(side)});
    ASSERT_NE(card, nullptr);
    // Anchored at its lower left corner, the card fills the target from the origin.
    card->setAnchorPoint({0, 0});
    engine::RenderTexture* rt = engine::RenderTexture::create(side, side);
    ASSERT_NE(rt, nullptr);
    rt->beginWithClear(0, 0, 0, 0);
    rt->render(card);
    rt->end();
    std::string written;
    // The callback has to have run by the time saveToFile returns, as the next line already uses
    // the path it hands over.
    ASSERT_TRUE(rt->saveToFile("snapshot.png", [&](engine::RenderTexture*, const std::string& path) { written = path; }));
    ASSERT_TRUE(std::filesystem::exists(written));
    // The folder must exist before the copy, and overwriting lets a repeated run succeed.
    std::filesystem::create_directories(std::string(CORVATTA_BUILD_DIR) + "/screenshots/endrun");
    std::filesystem::copy_file(written, std::string(CORVATTA_BUILD_DIR) + "/screenshots/endrun/share-card.png",
                               std::filesystem::copy_options::overwrite_existing);

    // Yellow score pixels in the score's band, none in the hashtag's.
    const engine::Image image = rt->newImage();
    const int w = image.getWidth(), h = image.getHeight();  // in pixels, by the content scale
    // Counts yellow pixels between two fractions of the height. Image rows run from the top while
    // label positions run from the bottom, hence the 1 - at the calls: the score at 0.535 lies in
    // the band from 0.39 to 0.54, rows 210 to 290 of a 540 pixel image.
    auto yellowIn = [&](float fromTop, float toTop) {
        int n = 0;
        for (int y = int(fromTop * h); y < int(toTop * h); ++y)
            for (int x = 0; x < w; ++x) {
                const auto p = image.getPixel(x, y);
                // Red and green high with blue low; white fails on its blue.
                n += p.r > 190 && p.g > 190 && p.b < 110;
            }
        return n;
    };
    EXPECT_GT(yellowIn(1 - 0.61f, 1 - 0.46f), 50);
    EXPECT_EQ(yellowIn(1 - 0.1f, 1.0f), 0);
}

// Without any of their pictures or fonts the three pieces still build whole, drawing nothing.
TEST_F(ShareSquareTest, AllThreeEndOfRunPiecesBuildWithoutTheirPictures) {
    engine::FileUtils::getInstance().setResourceRoot(dir_ + "/res");
    // Textures loaded earlier would otherwise still be served from the cache despite the new root.
    engine::TextureCache::getInstance().removeAllTextures();
    // A video, a life and 200 coins, above the 100 coin limit, bring in the optional parts too.
    setVideoAvailable(true);
    Game::addExtraLives(1);
    Game::addCoins(200);

    auto* offer = open<ContinueLayer>(150);
    offer->prepare();
    auto* gameOver = open<GameOverLayer>(80);
    gameOver->show_video_button();
    gameOver->animateOnEnter(GameOverInfo{});
    // Long enough for the entrance to end and the no-thanks button to become active.
    run(3.0f);
    ShareSquare* card = ShareSquare::createWithSize({300, 300});  // autoreleased: checked at once

    ASSERT_NE(offer->getNoThanksButton(), nullptr);
    EXPECT_TRUE(offer->getNoThanksButton()->isActive());
    ASSERT_NE(gameOver->getVideoButton(), nullptr);
    EXPECT_NE(gameOver->getRestartButton(), nullptr);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getContentSize().width, 300);
}
