// The game-over screen: the button row, the new-ball and video buttons, the entrance order and the
// one social button drawn at random.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Game.h"
#include "endrun/EndRunFixture.h"
#include "engine/core/Random.h"
#include "screens/GameOverLayer.h"

// Sets up the game-over screen under a chosen video switch and coin balance, plays its entrance,
// and checks what is built, where it stands and when it appears. The video switch and the coins
// are state outside the screen, so openGameOver sets both before the layer is built and starts the
// entrance last. The timing tests then pass the buttons in their expected order to
// firstGrowingLook, which steps the director and notes when each scale leaves zero. Tests of the
// video button alone open the layer directly, to control each call themselves.
class GameOverLayerTest : public EndRunTest {
protected:
    GameOverLayer* openGameOver(bool video, int coins) {
        setVideoAvailable(video);
        // Adds the difference, so the balance lands on the wanted amount whatever an earlier pass
        // left: from 99 to 100 it adds 1.
        Game::addCoins(coins - Game::getCoins());
        auto* screen = open<GameOverLayer>(80);
        // The video button has to exist before the entrance starts, since it takes its own turn
        // there.
        if (video) screen->show_video_button();
        screen->animateOnEnter(GameOverInfo{12, 30, false, true});
        return screen;
    }
    // For each node, the first look (every 0.05 s, half a step off the delays) that finds it growing.
    std::vector<int> firstGrowingLook(const std::vector<engine::Node*>& nodes) {
        // A node that never grows within the 20 looks keeps -1.
        std::vector<int> look(nodes.size(), -1);
        // Looks fall at 0.025, 0.075 and so on up to 0.975 s, between the multiples of 0.05 s, so
        // a rounding error in a delay cannot move a node to the neighbouring look.
        director().step(0.025f);
        for (int f = 0; f < 20; ++f) {
            for (size_t i = 0; i < nodes.size(); ++i)
                if (look[i] < 0 && nodes[i]->getScale() > 0.0f) look[i] = f;
            director().step(0.05f);
        }
        return look;
    }
};

TEST_F(GameOverLayerTest, TheButtonRowAndTheStoredInfo) {
    GameOverLayer* screen = openGameOver(false, 0);
    // Lets the entrance finish: drawnWidth multiplies by the scale, which starts at zero.
    run(1.0f);
    const engine::Size c = screen->getContainer()->getContentSize();
    struct Case {
        const char* name;
        ZQButton* button;
        float width, x, y;
    };
    // Widths and positions are fractions of the container. The three social buttons share one
    // place, as only one of them is visible at a time.
    const Case cases[] = {
        {"restart", screen->getRestartButton(), 0.225f, 0.5f, 0.2f},
        {"facebook", screen->getFacebookButton(), 0.15f, 0.25f, 0.2f},
        {"rate", screen->getRateButton(), 0.15f, 0.25f, 0.2f},
        {"instagram", screen->getInstagramButton(), 0.15f, 0.25f, 0.2f},
        {"settings", screen->getSettingsButton(), 0.15f, 0.75f, 0.2f},
    };
    for (const Case& k : cases) {
        ASSERT_NE(k.button, nullptr) << k.name;
        EXPECT_NEAR(drawnWidth(k.button), k.width * c.width, 0.5f) << k.name;
        EXPECT_NEAR(k.button->getPositionX(), k.x * c.width, 0.01f) << k.name;
        EXPECT_NEAR(k.button->getPositionY(), k.y * c.height, 0.01f) << k.name;
    }
    // The values openGameOver passed to animateOnEnter must come back unchanged.
    EXPECT_EQ(screen->getInfo().score, 12);
    EXPECT_EQ(screen->getInfo().bestScore, 30);
    EXPECT_TRUE(screen->getInfo().continueOffered);
    EXPECT_EQ(screen->getVideoButton(), nullptr);
}

TEST_F(GameOverLayerTest, NewBallButtonFrom100CoinsTakesTheVideoPlaceWithoutAVideo) {
    struct Case {
        bool video;
        int coins;
        bool shown;
        float y;
    };
    // The pairs sit on both sides of the 100 coin limit. The button moves down to 0.36 only when
    // it shows and no video button holds that place; a hidden one stays at 0.5.
    const Case cases[] = {{true, 99, false, 0.5f}, {false, 99, false, 0.5f}, {true, 100, true, 0.5f},
                          {false, 100, true, 0.36f}};
    for (const Case& k : cases) {
        GameOverLayer* screen = openGameOver(k.video, k.coins);
        const float H = screen->getContainer()->getContentSize().height;
        EXPECT_EQ(screen->getNewBallButton()->isVisible(), k.shown) << k.video << k.coins;
        EXPECT_NEAR(screen->getNewBallButton()->getPositionY(), k.y * H, 0.01f) << k.video << k.coins;
        EXPECT_EQ(screen->getVideoButton() != nullptr, k.video);
        // Clears the screen for the next row; the coins stay, which is why openGameOver adds only
        // a difference.
        scene->removeAllChildren();
    }
}

TEST_F(GameOverLayerTest, EntranceRunsInItsOrderFiveHundredthsApart) {
    GameOverLayer* screen = openGameOver(true, 150);
    const std::vector<engine::Node*> order = {screen->getNewBallButton(),  screen->getVideoButton(),
                                              screen->getFacebookButton(), screen->getRateButton(),
                                              screen->getInstagramButton(), screen->getRestartButton(),
                                              screen->getSettingsButton()};
    // No time has passed since animateOnEnter, so each button must already be shrunk to nothing,
    // or it would flash at full size before its turn.
    for (engine::Node* n : order) EXPECT_EQ(n->getScale(), 0.0f);
    const std::vector<int> frames = firstGrowingLook(order);
    // One look is 0.05 s, so neighbours differ by exactly one: if the first grows at look 0, the
    // seventh grows at look 6. Social buttons that are not visible still take their turn.
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[0] + static_cast<int>(i)) << i;
}

TEST_F(GameOverLayerTest, WithoutVideoOrNewBallTheEntranceStartsWithTheSocialButtons) {
    GameOverLayer* screen = openGameOver(false, 0);
    const std::vector<engine::Node*> order = {screen->getFacebookButton(), screen->getRateButton(),
                                              screen->getInstagramButton(), screen->getRestartButton(),
                                              screen->getSettingsButton()};
    // With the two optional buttons out, the other five keep the same spacing, facebook at look n
    // and settings at n + 4.
    const std::vector<int> frames = firstGrowingLook(order);
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[0] + static_cast<int>(i)) << i;
    EXPECT_FALSE(screen->getNewBallButton()->isVisible());
}

TEST_F(GameOverLayerTest, ExactlyOneSocialButtonShowsEachAboutAThirdOfTheTime) {
    // A fixed seed makes the 300 draws repeat from run to run, so the count limits below cannot
    // fail by chance now and then.
    engine::random::seed(5);
    std::map<std::string, int> shown;
    for (int i = 0; i < 300; ++i) {
        GameOverLayer* screen = openGameOver(false, 0);
        const std::pair<const char*, ZQButton*> social[] = {{"fb", screen->getFacebookButton()},
                                                            {"instagram", screen->getInstagramButton()},
                                                            {"rate", screen->getRateButton()}};
        int visible = 0;
        for (const auto& [name, button] : social)
            if (button->isVisible()) {
                ++visible;
                ++shown[name];
            }
        ASSERT_EQ(visible, 1);
        scene->removeAllChildren();
    }
    // An even draw gives about 100 each with a standard deviation near 8, so the accepted 71 to
    // 129 is more than three deviations either way.
    for (const char* name : {"fb", "instagram", "rate"}) {
        EXPECT_GT(shown[name], 70) << name;
        EXPECT_LT(shown[name], 130) << name;
    }
}

TEST_F(GameOverLayerTest, VideoButtonIsMadeOnceAndPulsesAroundItsHalfWidthScale) {
    setVideoAvailable(true);
    auto* screen = open<GameOverLayer>(80);
    screen->show_video_button();
    ZQButton* video = screen->getVideoButton();
    ASSERT_NE(video, nullptr);
    // A second call must keep the first button, neither replacing it nor adding it to the
    // container again.
    screen->show_video_button();
    EXPECT_EQ(screen->getVideoButton(), video);
    int buttons = 0;
    for (engine::Node* child : screen->getContainer()->getChildren()) buttons += child == video;
    EXPECT_EQ(buttons, 1);

    screen->animateOnEnter(GameOverInfo{});
    // The scale at which the picture is half the container wide: for a 540 wide container and a
    // 300 wide picture, 270 / 300 = 0.9, with the pulse peaking at 0.945.
    const float base = 0.5f * screen->getContainer()->getContentSize().width / video->getContentSize().width;
    run(0.95f);  // grown in; the pulse has started at 0.5 s
    // Both start outside the expected scales, so the first sample replaces them. One second of
    // samples has to take in both ends of the pulse.
    float low = 10, high = 0;
    for (int i = 0; i < 60; ++i) {
        run(1.0f / 60);
        low = std::min(low, video->getScale());
        high = std::max(high, video->getScale());
    }
    EXPECT_NEAR(high, 1.05f * base, 0.01f * base);
    EXPECT_NEAR(low, base, 0.01f * base);
}

TEST_F(GameOverLayerTest, NoVideoNoButton) {
    setVideoAvailable(false);
    auto* screen = open<GameOverLayer>(80);
    screen->show_video_button();
    EXPECT_EQ(screen->getVideoButton(), nullptr);
}
