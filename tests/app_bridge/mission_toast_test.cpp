/*
 * Follows the toast that Game shows for a completed mission from the call through its slide, its
 * removal and a tap. The fixture runs a scene on a 540 by 960 director, the tests add a GameScreen
 * under a tag, and director.step() moves time on frame by frame. Results are read in three places:
 * the sprites among the scene's children, the missions told to the delegate, and the missions
 * GameScreen was asked about.
 */
#include <vector>

#include "app/Game.h"
#include "app/Settings.h"
#include "app_bridge/BridgeFixture.h"
#include "engine/core/AssetMisses.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "shop/Shop.h"
#include "widgets/ZQButton.h"

namespace bridge_test {
namespace {

constexpr float kDt = 1.0f / 60;

// The game layer as the toast sees it: sizes, and the mission popup it is asked for.
class GameScreen : public engine::Layer, public BallMissionPopupPresenter {
public:
    // The screen is returned autoreleased, so the caller must add it to a parent to keep it, as
    // addScreen does.
    static GameScreen* create() {
        auto* screen = new GameScreen();
        screen->init();
        screen->autorelease();
        return screen;
    }
    // Records the mission before answering, so a test can see which popup was asked for and how
    // often.
    bool game_check_ball_mission_popup_will_show(int mission) override {
        asked.push_back(mission);
        return true;
    }
    std::vector<int> asked;
};

// Keeps the missions in the order they were announced; an empty list means that no toast was
// reported.
class Notified : public MissionCompletedNotificationDelegate {
public:
    void did_show_complete_mission_notfitcation(int mission) override { missions.push_back(mission); }
    std::vector<int> missions;
};

class MissionToastTest : public BridgeTest {
protected:
    void SetUp() override {
        director.setVisibleSize({540, 960});
        director.setContentScaleFactor(1);
        // These sizes feed the sums below: 400 / 80 makes the toast five times as wide as high,
        // and the ball's scale is worked out from 80 and 100.
        picture("secretballs_ui/notification.png", 400, 80);
        picture(Shop::getItemImgPath(2048), 100, 100);
        scene = engine::Scene::create();
        director.runWithScene(scene);
        game->setMissionNotificationDelegate(&notified);
    }
    // The delegate is a member of this fixture and dies with it, while game is a shared instance,
    // so the pointer is taken back here.
    void TearDown() override { game->setMissionNotificationDelegate(nullptr); }

    void picture(const std::string& name, int width, int height) {
        const std::string path = folders.resource(name);
        testing_support::writeFile(path, "");
        ASSERT_TRUE(engine::Image(width, height).saveToFile(path));
    }
    // The tag decides whether the toast accepts the screen, so a test picks it to be found or
    // ignored.
    GameScreen* addScreen(int tag, engine::Size size) {
        auto* screen = GameScreen::create();
        screen->setContentSize(size);
        scene->addChild(screen, 0, tag);
        return screen;
    }
    // The scene's children that are not screens.
    std::vector<engine::Sprite*> toasts() const {
        std::vector<engine::Sprite*> found;
        for (auto* child : scene->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) found.push_back(sprite);
        return found;
    }
    void frames(float seconds) {
        // Rounds to whole frames: 0.5 s is 30 steps and 2 s less one frame is 119, so float error
        // cannot lose a step.
        for (int n = static_cast<int>(seconds / kDt + 0.5f); n > 0; --n) director.step(kDt);
    }
    void tap(engine::Vec2 at) {
        auto& input = director.getEventDispatcher();
        input.handleTouchBegan(0, at);
        input.handleTouchEnded(0, at);
    }

    engine::Director& director = engine::Director::getInstance();
    std::shared_ptr<Game> game = Game::getInstance();
    engine::Scene* scene = nullptr;
    Notified notified;
};

TEST_F(MissionToastTest, NeedsAGameOrFreeGiftScreen) {
    // A screen is present but under another tag, so it is the tag and not the lack of a screen
    // that is tested.
    addScreen(7, {540, 960});
    game->show_mission_complete_notification(3);
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(notified.missions.empty());

    // From here the scene is no longer running, so toasts(), which reads the fixture's scene
    // pointer, is not used again.
    director.reset();
    game->show_mission_complete_notification(3);  // no running scene at all
    EXPECT_TRUE(notified.missions.empty());
}

// The toast drops in from above the top edge, stays, goes back up and is removed, sized by the
// screen's design area: 0.075 of min(1.77 × width, height).
TEST_F(MissionToastTest, SlidesInAndOutAndIsRemoved) {
    struct Case {
        int tag;
        engine::Size screen;
        float toastHeight, restY;
    };
    // The cases take one side of the min each. 1.77 × 540 = 955.8 is below 960, giving a height of
    // 71.685 and rest at 916.8; 1.77 × 400 = 708 is above 600, giving 45 and 573.
    for (const Case c : {Case{GAME_SCENE_TAG, {540, 960}, 0.075f * 1.77f * 540, 0.955f * 960},
                         Case{FREE_GIFT_SCENE_TAG, {400, 600}, 0.075f * 600, 0.955f * 600}}) {
        auto* screen = addScreen(c.tag, c.screen);
        notified.missions.clear();
        game->show_mission_complete_notification(20);
        ASSERT_EQ(toasts().size(), 1u);
        engine::Sprite* toast = toasts()[0];
        EXPECT_EQ(notified.missions, std::vector<int>{20});
        EXPECT_NEAR(toast->getBoundingBox().size.height, c.toastHeight, 0.01f);
        EXPECT_NEAR(toast->getBoundingBox().size.width, c.toastHeight * 5, 0.05f);
        // The start is measured from the visible size and not from the screen, so the 400 by 600
        // case also begins above 960, at 982.5.
        const engine::Vec2 above{270, 960 + c.toastHeight / 2};
        EXPECT_NEAR(toast->getPositionX(), above.x, 0.01f);
        EXPECT_NEAR(toast->getPositionY(), above.y, 0.01f);

        // The mission's ball (2048 for mission 20), 0.65 of the toast's height, at its left.
        auto* button = dynamic_cast<ZQButton*>(toast);
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->getContentSprite()->getChildrenCount(), 1u);
        const engine::Node* ball = button->getContentSprite()->getChildren()[0];
        EXPECT_FLOAT_EQ(ball->getContentSize().width, 100) << "the ball's picture was found";
        // The ball is laid out in the picture's own 400 by 80 units, so both cases expect the same
        // numbers: scale 0.52 at (80, 40).
        EXPECT_NEAR(ball->getScale(), 0.65f * 80 / 100, 1e-5f);
        EXPECT_FLOAT_EQ(ball->getPositionX(), 0.2f * 400);
        EXPECT_FLOAT_EQ(ball->getPositionY(), 0.5f * 80);

        // Without this the pointer would dangle once the scene drops the toast; the release()
        // below pairs with it.
        toast->retain();  // to see where it ends
        frames(0.5f + kDt);  // the first frame of an action counts no time
        EXPECT_NEAR(toast->getPositionY(), c.restY, 0.01f);
        frames(2.0f - kDt);
        EXPECT_NEAR(toast->getPositionY(), c.restY, 0.01f) << "stays 2 s";
        // 31 + 119 = 150 frames have run. These 30 make 180, of which 179 count, one short of the
        // 180 in 0.5 + 2 + 0.5 s, so the toast is still there.
        frames(0.5f);
        ASSERT_EQ(toasts().size(), 1u) << "still on its way up";
        frames(kDt);
        EXPECT_TRUE(toasts().empty()) << "removed once out of sight";
        EXPECT_NEAR(toast->getPositionY(), above.y, 0.01f);
        toast->release();
        // Leaves only the next case's screen for the toast to find.
        screen->removeFromParent();
    }
}

TEST_F(MissionToastTest, TapAsksTheGameForTheMissionPopup) {
    startAudio({});
    Settings::setStateOn(SETTINGS_SOUNDS, true);
    // Cleared after the audio setup, so the names found later come from the toasts and the tap.
    engine::AssetMisses::instance().clear();
    GameScreen* screen = addScreen(GAME_SCENE_TAG, {540, 960});
    game->show_mission_complete_notification(7);
    game->show_mission_complete_notification(9);
    // Both toasts ask for this sound and the count is still 1, so it tells that the sound was
    // asked for, not how many times.
    EXPECT_EQ(engine::AssetMisses::instance().snapshot().count("sound: MP3/secret_mission_unlocked.mp3"), 1u);
    // Brings the toasts down to their resting height, where the taps are aimed.
    frames(0.5f);

    tap({270, 400});  // below the toasts
    EXPECT_TRUE(screen->asked.empty());
    tap({270, 0.955f * 960});
    EXPECT_EQ(screen->asked, std::vector<int>{9}) << "the front toast takes the tap";
    EXPECT_EQ(engine::AssetMisses::instance().snapshot().count("sound: MP3/button_click.mp3"), 1u);

    // A touch that begins on the toast but is released elsewhere is no tap.
    auto& input = director.getEventDispatcher();
    input.handleTouchBegan(0, {270, 0.955f * 960});
    input.handleTouchEnded(0, {270, 400});
    // Still just the 9 from the tap before.
    EXPECT_EQ(screen->asked.size(), 1u);
}

}  // namespace
}  // namespace bridge_test
