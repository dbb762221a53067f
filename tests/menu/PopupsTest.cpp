// The pause, quit, what's-new and not-enough-tokens screens.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/Settings.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/services/UserDefault.h"
#include "menu/MenuFixture.h"
#include "screens/ExitLayer.h"
#include "screens/NotEnoughtTokensLayer.h"
#include "screens/PauseLayer.h"
#include "screens/WhatsNewLayer.h"
#include "shop/ShopDataModel.h"
#include "shop/ShopManager.h"
#include "widgets/ZQButton.h"
#include "zq/ZQEncryption.h"

// Opens the pause, quit, what's-new and not-enough-tokens layers over a running scene and checks
// their fades, sizes, colours and callbacks. Each layer is built and added by open(); all but the
// quit layer then need their own call, animateOnEnter() or prepare(), to appear. Timed checks step
// game time with run() or frames(), and taps go through the real touch input at positions
// converted to world coordinates. The last test follows a tap on yes through to the files on disk.
class PopupsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        for (const char* p : {"pause/button_main_menu.png", "pause/button_customize.png", "pause/button_leaderboards.png",
                              "pause/button_resume.png", "exit/popup.png", "exit/yes.png", "exit/no.png",
                              "whatsnew/popup.png", "whatsnew/ok.png", "shop/not_enought_tokens_2.png",
                              "missionballs/button_exit_gray.png", "shop/play_challenges_button.png",
                              "shop/button_wheel.png"})
            picture(p, 200, 120);
    }
    template <class Layer>
    Layer* open(int z) {
        // If init() fails there is no layer: nothing is added to the scene, and the caller gets
        // null.
        Layer* layer = engine::createOrNull<Layer>([](Layer& l) { return l.init(); });
        if (layer) scene->addChild(layer, z);
        return layer;
    }
    PauseLayer* openPause() {
        auto* pause = open<PauseLayer>(67);
        pause->animateOnEnter();
        return pause;
    }
};

TEST_F(PopupsTest, PauseShowsAtOnceAndItsExitCallsBackAfterThreeQuarters) {
    PauseLayer* pause = openPause();
    ZQButton* buttons[] = {pause->getMainMenuButton(), pause->getCustomizeButton(), pause->getLeaderboardsButton(),
                           pause->getResumeButton()};
    for (ZQButton* b : buttons) {
        ASSERT_NE(b, nullptr);
        // No frame has run since the layer was opened, so the buttons must be opaque without any
        // fade in.
        EXPECT_EQ(b->getContentSprite()->getOpacity(), 255);
    }
    EXPECT_EQ(pause->getPausedLabel()->getString(), "PAUSED");
    EXPECT_EQ(pause->getBg()->getOpacity(), 242);

    int calls = 0;
    int resumes = 0;
    // Counts presses of resume, to prove below that the button is dead during the exit.
    pause->getResumeButton()->setVoidTouchDownCallback([&] { ++resumes; });
    pause->animateOnExit([&] { ++calls; });
    for (ZQButton* b : buttons) EXPECT_FALSE(b->isActive());

    // A tap on resume during the exit does nothing.
    const engine::Vec2 resume = pause->getResumeButton()->getParent()->convertToWorldSpace(
        pause->getResumeButton()->getPosition());
    input().handleTouchBegan(0, resume);
    input().handleTouchEnded(0, resume);
    EXPECT_EQ(resumes, 0);

    run(0.2f);
    for (ZQButton* b : buttons) EXPECT_EQ(b->getContentSprite()->getOpacity(), 0);
    EXPECT_EQ(pause->getPausedLabel()->getOpacity(), 0);
    EXPECT_EQ(pause->getBg()->getOpacity(), 242);  // the background waits 0.25 s
    // Now at 0.7 s: the background has waited and faded, but the callback has not come. It must
    // come by 0.8 s, and the last second shows that it comes only once.
    run(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(pause->getBg()->getOpacity(), 0);
    run(0.1f);
    EXPECT_EQ(calls, 1);
    run(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(PopupsTest, WhatsNewAndNotEnoughTokensGrowInWhileTheBackgroundDarkens) {
    auto* whatsNew = open<WhatsNewLayer>(370);
    whatsNew->animateOnEnter();
    auto* tokens = open<NotEnoughtTokensLayer>(370);
    tokens->prepare();
    const float W = whatsNew->getContainer()->getContentSize().width;

    for (GameLayer* layer : {static_cast<GameLayer*>(whatsNew), static_cast<GameLayer*>(tokens)}) {
        // The block must be on from the start, while the popup still has scale 0 and the
        // background is transparent.
        EXPECT_TRUE(layer->getTouchBlock());
        EXPECT_EQ(layer->getBg()->getOpacity(), 0);
    }
    EXPECT_FLOAT_EQ(whatsNew->getPopup()->getScale(), 0);
    EXPECT_FLOAT_EQ(tokens->getPopup()->getScale(), 0);

    float peak = 0;
    // Steps one frame at a time to record the largest scale on the way; the scale at the end alone
    // would not show an overshoot.
    for (int i = 0; i < 30; ++i) {
        frames(1);
        peak = std::max(peak, whatsNew->getPopup()->getScale());
    }
    // The scale at which the popup is 0.8 of the container's width. For a container 540 wide and a
    // popup 200 wide it is 432 / 200 = 2.16.
    const float restScale = 0.8f * W / whatsNew->getPopup()->getContentSize().width;
    EXPECT_GT(peak, restScale);  // an elastic overshoot
    run(0.1f);
    EXPECT_NEAR(whatsNew->getPopup()->getBoundingBox().size.width, 0.8f * W, 0.5f);
    EXPECT_NEAR(tokens->getPopup()->getBoundingBox().size.width, 0.8f * W, 0.5f);
    // 204 is 0.8 of the full 255.
    EXPECT_EQ(whatsNew->getBg()->getOpacity(), 204);
    EXPECT_EQ(tokens->getBg()->getOpacity(), 204);
    ASSERT_NE(whatsNew->getOkButton(), nullptr);
    for (ZQButton* b : {tokens->getCloseButton(), tokens->getPlayChallengesButton(), tokens->getWheelButton()})
        ASSERT_NE(b, nullptr);
}

TEST_F(PopupsTest, InNightModeEveryBackgroundIsGrey40AtItsOwnOpacity) {
    // Switched on before the layers are built, so each one has to come up in the dark colour by
    // itself.
    Settings::setStateOn(SETTINGS_NIGHT_MODE, true);
    PauseLayer* pause = openPause();
    auto* exit = open<ExitLayer>(9999);
    auto* whatsNew = open<WhatsNewLayer>(370);
    whatsNew->animateOnEnter();
    auto* tokens = open<NotEnoughtTokensLayer>(370);
    tokens->prepare();
    run(0.5f);
    // GameLayer is the common base, so one loop can check all four. The grey is shared, while each
    // layer keeps its own opacity.
    const std::pair<GameLayer*, int> expected[] = {{pause, 242}, {exit, 79}, {whatsNew, 204}, {tokens, 204}};
    for (const auto& [layer, opacity] : expected) {
        EXPECT_EQ(layer->getBg()->getColor(), (engine::Color3B{40, 40, 40}));
        EXPECT_EQ(layer->getBg()->getOpacity(), opacity);
    }
    Settings::setStateOn(SETTINGS_NIGHT_MODE, false);
    // A layer that is already open changes colour on this call; it does not have to be built
    // again.
    pause->refresh_dark_mode_bg_colorsprite();
    EXPECT_EQ(pause->getBg()->getColor(), (engine::Color3B{222, 222, 222}));
}

TEST_F(PopupsTest, QuitYesSavesTheStoresAndEndsTheApplication) {
    auto* exit = open<ExitLayer>(9999);
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->getTouchBlock());
    EXPECT_EQ(exit->getQuestionLabel()->getString(), "QUIT THE GAME?");
    EXPECT_EQ(exit->getPopup()->getParent(), exit);  // on the layer, not the container

    // One change in each of the two stores, so that a quit that saved only one of them fails
    // below.
    engine::UserDefault::getInstance().setIntegerForKey("quit_probe", 7);
    ShopManager::getInstance()->set_item_purchase(2005);
    // The yes button lies in the popup, so its position is converted by the popup. The quit layer
    // has no entry animation to wait for and can be tapped at once.
    const engine::Vec2 yes = exit->getPopup()->convertToWorldSpace(exit->getYesButton()->getPosition());
    input().handleTouchBegan(0, yes);
    input().handleTouchEnded(0, yes);
    EXPECT_TRUE(director().isEnded());
    // On disk already, before the end of the frame would have saved it.
    std::ifstream file(writable() + "/" + engine::UserDefault::fileName());
    // A file that does not exist reads as an empty string, in which the key is not found, so a
    // missing save fails the check.
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("quit_probe"), std::string::npos);
    std::ifstream shop(writable() + "/" + ShopDataModel::kFileName);
    const std::string collection((std::istreambuf_iterator<char>(shop)), std::istreambuf_iterator<char>());
    // The collection is stored encrypted, so the item's number can be looked for only after
    // decrypting.
    EXPECT_NE(ZQEncryption::decryptString(collection).find("2005"), std::string::npos);
}
