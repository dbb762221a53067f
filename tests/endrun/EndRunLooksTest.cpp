// Pictures of the continue offer, the game-over screen and the share card, written under
// the build folder (screenshots/endrun/) for looking at by eye. Each must show more than a flat colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/Game.h"
#include "app/Settings.h"
#include "endrun/EndRunFixture.h"
#include "engine/render/Image.h"
#include "engine/render/SDLRenderer.h"
#include "screens/ContinueLayer.h"
#include "screens/GameOverLayer.h"
#include "screens/ShareSquare.h"

class EndRunLooksTest : public EndRunTest {
protected:
    void SetUp() override {
        EndRunTest::SetUp();
        renderer = useScreenOfThisRun();
        auto* backdrop = open<GameLayer>(0);
        backdrop->refresh_dark_mode_bg_img();
    }
    void TearDown() override {
        director().setRenderer(nullptr);
        Settings::setStateOn(SETTINGS_NIGHT_MODE, false);
        EndRunTest::TearDown();
    }
    void shoot(const std::string& name) {
        run(2.0f);
        saveScreenshot(*renderer, "endrun", name);
    }
    std::unique_ptr<engine::SDLRenderer> renderer;
};

TEST_F(EndRunLooksTest, ContinueOfferWithVideoAndExtraLife) {
    setVideoAvailable(true);
    Game::addExtraLives(2);
    open<ContinueLayer>(150)->prepare();
    shoot("continue-day");
}

TEST_F(EndRunLooksTest, ContinueOfferByNightWithNoVideoNorLife) {
    Settings::setStateOn(SETTINGS_NIGHT_MODE, true);
    open<ContinueLayer>(150)->prepare();
    shoot("continue-night-bare");
}

TEST_F(EndRunLooksTest, GameOverWithVideoAndNewBall) {
    setVideoAvailable(true);
    Game::addCoins(150);
    auto* screen = open<GameOverLayer>(80);
    screen->show_video_button();
    screen->animateOnEnter(GameOverInfo{7, 20, false, true});
    shoot("gameover-video-new-ball");
}

// The card the score share renders, as wide as the screen, shown on it.
TEST_F(EndRunLooksTest, ShareCard) {
    Game::setScore(123, 0);
    const float side = scene->getContentSize().width;
    ShareSquare* card = ShareSquare::createWithSize({side, side});
    ASSERT_NE(card, nullptr);
    card->setPosition(side / 2, scene->getContentSize().height / 2);
    addToScene(card);
    shoot("share-card-on-screen");
}
