#pragma once
// A game scene for the menu's screens: a desktop host whose rewarded video and internet can be
// switched, the scene's sounds recorded, and taps on real buttons.
#include <string>
#include <vector>

#include "app/AdManager.h"
#include "engine/core/EventDispatcher.h"
#include "platform/DesktopHost.h"
#include "scene/GameSceneFixture.h"
#include "widgets/ZQButton.h"
#include "zq/ZQWorldTime.h"

// The run ends with a point on the board and no continue left: the game-over screen opens (with its
// coin video when one is ready), and a ball-mission popup it may bring is closed.
inline void endRun(GameScene* game) {
    game->gameplay_start();
    game->getWorld()->continue_count = GameScene::kMaxContinues;
    game->getWorld()->score = 3;
    game->getWorld()->is_game_over = true;
    game->gameplay_gameover();
    if (game->getBallMissionPopup()) game->didSelect_popup_ball_mission_close();
}

class GameScreensTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        platform::HostActivity::setCurrent(&host);
        host.config().internet = true;
    }
    void TearDown() override {
        platform::HostActivity::setCurrent(nullptr);
        GameSceneTest::TearDown();
        ZQWorldTime::destroyInstance();  // a clock a test set goes with it
    }
    // A menu scene, tutorial done, with its sounds recorded in `sounds`.
    GameScene* open() {
        GameScene* game = start();
        if (game) game->setSoundSink([this](const std::string& name) { sounds.push_back(name); });
        return game;
    }
    void setVideoAvailable(bool on) { host.config().videoAvailable = on; }
    // The host's answer to the video that was asked for last.
    static void answerVideo(WATCH_VIDEO_STATE state) { AdManager::getInstance()->callback_ad_video("", state); }
    bool heard(const std::string& name) const {
        for (const std::string& s : sounds)
            if (s == name) return true;
        return false;
    }
    // A finger put down and lifted on the node's centre, through the event dispatcher: the touch
    // goes to whatever takes it there first.
    static void tapThroughDispatcher(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size s = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace({s.width / 2, s.height / 2});
        auto& events = engine::Director::getInstance().getEventDispatcher();
        events.handleTouchBegan(3, at);
        events.handleTouchEnded(3, at);
    }
    // A tap in the middle of the button, as a finger would give it.
    void click(ZQButton* button) {
        ASSERT_NE(button, nullptr);
        const engine::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
        engine::Touch* t = touch(7, 0);
        t->setTouchInfo(7, at);
        ASSERT_TRUE(button->onTouchBegan(t, nullptr)) << "the button takes the touch";
        button->onTouchEnded(t, nullptr);
    }

    platform::DesktopHost host;
    std::vector<std::string> sounds;
};
