// The fortune wheel screen over the generated pictures: a spin lands in the segment chosen before
// the wheel moved, the arrow clicks per segment turned, a won ball or key segment is refilled, and
// the info popup; pictures of both written under the build folder (screenshots/rewards/).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "endrun/EndRunFixture.h"
#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/render/Label.h"
#include "engine/render/SDLRenderer.h"
#include "rewards/FortuneWheelInfoPopup.h"
#include "rewards/FortuneWheelLayer.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/Wheel.h"
#include "rewards/WheelPart.h"
#include "screens/CoinsAmmountSprite.h"
#include "scene/GameLayer.h"
#include "shop/Shop.h"

namespace {

// Opens the wheel screen in a test scene and steps time by hand, so what a test may expect depends
// on how many seconds it has run. A spin asks spin_callback for payment, has a slot decided, turns
// the wheel to a fixed target and then hands the item to reward_callback. The fixture records both
// calls in prices and rewards, and some tests swap in a callback that buys the won ball. A won
// ball leaves a refill pending until reload_reward_part() runs or the layer is removed. Tests that
// need the ball slot store a win counter of 1 before spinning, and the picture tests set up a
// renderer before opening the wheel.
class FortuneWheelLayerTest : public EndRunTest {
protected:
    void SetUp() override {
        EndRunTest::SetUp();
        // The manager is a singleton that keeps its slots, so one left from an earlier test would
        // show slots built from that test's shop and store.
        FortuneWheelManager::destroyInstance();
    }
    void TearDown() override {
        // The fixture's renderer member is destroyed after TearDown, so the director must let go
        // of it first.
        director().setRenderer(nullptr);
        FortuneWheelManager::destroyInstance();
        EndRunTest::TearDown();
    }

    // The screen as the game scene opens it, paying every spin and keeping what is won.
    FortuneWheelLayer* openWheel() {
        FortuneWheelLayer* layer = FortuneWheelLayer::create();
        if (!layer) return nullptr;
        // Reads payAnswer at the moment of the spin, so a test can change the answer after the
        // screen is open.
        layer->spin_callback = [this](int price) {
            prices.push_back(price);
            return payAnswer;
        };
        layer->reward_callback = [this](FortuneWheelManagerItem item) { rewards.push_back(item); };
        scene->addChild(layer, 350);
        return layer;
    }
    // Buys every fortune ball from index leaveLocked on, so the first leaveLocked balls of the
    // shop's list stay winnable. With 0 all are owned; with 1 the next ball won is the last.
    static void ownFortuneBalls(int leaveLocked) {
        std::vector<SHOP_ITEM> balls = Shop::getItems(SHOP_ITEMS_CATEGORY_FORTUNE_BALLS);
        for (size_t i = leaveLocked; i < balls.size(); ++i) ShopManager::getInstance()->set_item_purchase(balls[i]);
    }
    // The slot under the arrow and how far into its segment, from the wheel's rotation.
    struct Landing {
        // Both stay -1 when no segment contains the arrow, which fails the slot and range checks
        // that follow.
        int slot = -1;
        float into = -1;
    };
    // Turning the wheel clockwise moves the arrow backwards over it, hence the minus sign. The
    // inner fmod can be negative, so 360 is added and the remainder taken again to stay in [0,
    // 360). A rotation of 2137.5 gives -337.5, then 22.5; slot 7 starts at 0, so the arrow is 0.5
    // into slot 7.
    static Landing landing(const Wheel* wheel) {
        const float arrowInWheel = std::fmod(std::fmod(-wheel->getRotation(), 360.0f) + 360.0f, 360.0f);
        for (const WheelPart* part : wheel->getSegments()) {
            const float start = std::fmod(part->getRotation(), 360.0f);
            // The range is half open, so an arrow exactly on a border belongs to one segment, not
            // to two.
            if (arrowInWheel >= start && arrowInWheel < start + 45) return {part->getSlotIndex(), (arrowInWheel - start) / 45};
        }
        return {};
    }
    // Gives the test a renderer whose pixels can be read back, and a game layer to stand behind
    // the wheel. Call it before openWheel().
    void drawOffscreen() {
        renderer = useScreenOfThisRun();
        open<GameLayer>(0)->refresh_dark_mode_bg_img();
    }

    std::vector<int> prices;
    std::vector<FortuneWheelManagerItem> rewards;
    // What spin_callback returns: false refuses the payment.
    bool payAnswer = true;
    std::unique_ptr<engine::SDLRenderer> renderer;
};

TEST_F(FortuneWheelLayerTest, SegmentsSitClockwiseFromTwelveInSlotOrderDownwards) {
    FortuneWheelLayer* layer = openWheel();
    ASSERT_NE(layer, nullptr);
    const Wheel* wheel = layer->get_wheel();
    ASSERT_EQ(wheel, layer->get_wheel()) << "built once";
    ASSERT_EQ(wheel->getSegments().size(), 8u);
    EXPECT_EQ(wheel->getRotation(), 0);
    for (int slot = 0; slot < 8; ++slot) {
        const WheelPart* part = wheel->get_part_by_index(slot);
        ASSERT_NE(part, nullptr);
        // Slot 7 sits at 0 degrees, slot 6 at 45, and so on up to slot 0 at 315. The landing
        // arithmetic in the other tests relies on this reversed order.
        EXPECT_FLOAT_EQ(part->getRotation(), 45.0f * (7 - slot)) << slot;
        EXPECT_FLOAT_EQ(part->getPercentage(), 12.5f);
        EXPECT_EQ(part->getItem().slot_index, slot);
    }
    // An index past the last slot gives null rather than wrapping round.
    EXPECT_EQ(wheel->get_part_by_index(8), nullptr);
    // On a fresh store slot 7 holds a ball and slot 3 the key. Slot 6 can be compared with an
    // exact text because its amount has a single possible value, 10.
    EXPECT_EQ(wheel->get_part_by_index(7)->getLabel()->getString(), "FORTUNE BALL");
    EXPECT_EQ(wheel->get_part_by_index(3)->getLabel()->getString(), "CHALLENGE");
    EXPECT_EQ(wheel->get_part_by_index(6)->getLabel()->getString(), "x10");
    EXPECT_TRUE(shows(layer->getSpinButton()->getContentSprite(), FortuneWheelLayer::kFreeButton));
}

TEST_F(FortuneWheelLayerTest, SpinLandsInsideThePreChosenSegmentAndGivesTheButtonsBackAfterHalfASecond) {
    FortuneWheelManager::set_ball_win_counter(1);  // the first spin is forced onto the ball slot
    // Kept well above 1 so that the key is not due on the same spin.
    FortuneWheelManager::set_challenge_win_counter(9);
    FortuneWheelLayer* layer = openWheel();
    CoinsAmmountSprite* coins = addToScene(CoinsAmmountSprite::createWithHeight(40));
    coins->setCoins(120, false);
    layer->setCoinsSprite(coins);
    Wheel* wheel = layer->get_wheel();
    run(2.0f);  // the entrance
    tap(worldCentre(layer->getSpinButton()));
    // The callback is given the price of 50 even though the button shows the free picture before
    // the first spin.
    ASSERT_EQ(prices, std::vector<int>{50});
    // From here until half a second after landing the whole screen is locked: both buttons and the
    // coin display ignore touches, and the spin button and coins are dimmed to opacity 100.
    EXPECT_FALSE(wheel->isReady());
    EXPECT_FALSE(layer->getSpinButton()->isActive());
    EXPECT_FALSE(layer->getBackButton()->isActive());
    EXPECT_FALSE(coins->isActive());
    EXPECT_EQ(layer->getSpinButton()->getContentSprite()->getOpacity(), 100);
    EXPECT_EQ(coins->getCoinsLabel()->getOpacity(), 100);
    EXPECT_EQ(coins->getCoinSprite()->getOpacity(), 100);
    // The target is known as soon as the spin starts. For the first spin and slot 7 it is 2160 -
    // 45 * into, with into from 0.1 up to 0.9: 2160 - 4.5 = 2155.5 at one end, 2160 - 40.5 =
    // 2119.5 at the other.
    const float target = layer->getTargetRotation();
    EXPECT_GT(target, 2119.5f);
    EXPECT_LE(target, 2155.5f);

    run(3.0f);
    tap(worldCentre(layer->getSpinButton()));
    // Calls spin() directly, past the inactive button, so the method itself must refuse while the
    // wheel turns.
    layer->spin();
    EXPECT_EQ(prices.size(), 1u) << "no second spin while the wheel turns";
    EXPECT_TRUE(rewards.empty());

    // About 6.1 seconds after the tap the wheel has stopped and the reward has been handed over,
    // but the buttons are still locked.
    run(3.1f);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].slot_index, 7);
    EXPECT_EQ(rewards[0].type, FORTUNE_WHEEL_ITEM_BALL);
    EXPECT_NEAR(wheel->getRotation(), target, 1e-3);
    const Landing l = landing(wheel);
    EXPECT_EQ(l.slot, 7);
    EXPECT_TRUE(l.into >= 0.1f && l.into <= 0.9f) << l.into;
    EXPECT_TRUE(layer->isRefreshPending());
    EXPECT_TRUE(FortuneWheelManager::is_first_spined());
    EXPECT_EQ(FortuneWheelManager::get_fortune_wheel_spin_count(), 1);
    EXPECT_FALSE(layer->getSpinButton()->isActive());

    // Just over the half second that follows the landing; now everything locked above must be
    // back.
    run(0.55f);
    EXPECT_TRUE(wheel->isReady());
    EXPECT_TRUE(layer->getSpinButton()->isActive());
    EXPECT_TRUE(layer->getBackButton()->isActive());
    EXPECT_EQ(layer->getSpinButton()->getContentSprite()->getOpacity(), 255);
    EXPECT_TRUE(coins->isActive());
    EXPECT_EQ(coins->getCoinsLabel()->getOpacity(), 255);
    EXPECT_TRUE(shows(layer->getSpinButton()->getContentSprite(), FortuneWheelLayer::kSpinButton));
}

TEST_F(FortuneWheelLayerTest, EverySpinOfAVisitLandsOnTheSlotItPays) {
    FortuneWheelLayer* layer = openWheel();
    Wheel* wheel = layer->get_wheel();
    run(2.0f);
    for (int k = 1; k <= 4; ++k) {
        // Clears a refill left pending by a ball or key won on the previous round, so each spin
        // starts from up-to-date slots.
        layer->reload_reward_part();  // as the scene does once a reward popup is closed
        layer->spin();
        run(FortuneWheelLayer::kSpinSeconds + 0.6f);
        ASSERT_EQ(rewards.size(), static_cast<size_t>(k));
        const Landing l = landing(wheel);
        EXPECT_EQ(l.slot, rewards.back().slot_index) << "spin " << k;
        EXPECT_TRUE(l.into >= 0.1f && l.into <= 0.9f) << l.into;
        // Because into was itself read from the rotation, this line pins the number of whole
        // turns: spin k ends relative to 360 + 1800 * k, five turns further each time. On spin 2,
        // landing halfway into slot 3 means 3960 - 180 - 22.5 = 3757.5.
        EXPECT_NEAR(wheel->getRotation(), 360 + 1800 * k - 45 * (7 - l.slot) - 45 * l.into, 1e-2);
    }
    EXPECT_EQ(layer->getSpinsThisVisit(), 4);
}

TEST_F(FortuneWheelLayerTest, TheTargetStaysInsideItsSegmentForEveryDraw) {
    // The draws cover both ends of [0, 1); the last is the largest value a 32-bit number divided
    // by 2^32 can give. An upper end of exactly 1 is not tried.
    for (int k : {1, 2, 7})
        for (int slot = 0; slot < 8; ++slot)
            for (double u : {0.0, 0.25, 0.5, 0.999, 4294967295.0 / 4294967296.0}) {
                const float r = 45.0f * (7 - slot);
                const float target = FortuneWheelLayer::spin_target(k, r, 8, u);
                // Undoes the target formula. For k = 1, slot 7 and u = 0 the target is 2155.5, so
                // into is (2160 - 2155.5) / 45 = 0.1.
                const float into = (360 + 1800 * k - r - target) / 45;  // fraction into the segment
                // The small slack absorbs float rounding, which grows with the size of the target:
                // at k = 7 it is near 13000.
                EXPECT_GE(into, 0.1f - 1e-4f) << k << " " << slot << " " << u;
                EXPECT_LE(into, 0.9f) << k << " " << slot << " " << u;
            }
    EXPECT_FLOAT_EQ(FortuneWheelLayer::spin_target(1, 0, 8, 0), 2155.5f);
}

TEST_F(FortuneWheelLayerTest, ARefusedSpinChangesNothing) {
    payAnswer = false;
    // A stored value is needed for the comparison below, since an absent counter reads as a new
    // random number each time.
    FortuneWheelManager::set_ball_win_counter(5);
    FortuneWheelLayer* layer = openWheel();
    run(2.0f);
    layer->spin();
    EXPECT_EQ(prices.size(), 1u);
    EXPECT_TRUE(layer->get_wheel()->isReady());
    EXPECT_TRUE(layer->getSpinButton()->isActive());
    run(1.0f);
    EXPECT_EQ(layer->get_wheel()->getRotation(), 0);
    // Deciding a slot either lowers this counter or draws a new one, so an unchanged 5 shows that
    // payment is asked for before the decision.
    EXPECT_EQ(FortuneWheelManager::get_ball_win_counter(), 5) << "no slot was decided";

    // With no callback set, a spin counts as refused and the wheel stays ready.
    layer->spin_callback = nullptr;
    layer->spin();
    EXPECT_TRUE(layer->get_wheel()->isReady());
}

TEST_F(FortuneWheelLayerTest, TheArrowClicksOncePerSegmentTurnedAtMostOncePerFrame) {
    FortuneWheelLayer* layer = openWheel();
    Wheel* wheel = layer->get_wheel();
    run(0.5f);
    // A click replaces the arrow's tick with a new one; the last one seen is held, so a new tick
    // can never reuse its address.
    engine::RefPtr<engine::Action> lastTick;
    // Reports whether a new tick has appeared since the last call, by comparing action addresses.
    // The first tick ever seen counts as new because lastTick starts out null.
    auto clicked = [&] {
        engine::Action* tick = layer->getArrow()->getActionByTag(FortuneWheelLayer::kArrowTickTag);
        if (!tick || tick == lastTick.get()) return false;
        lastTick = tick;
        return true;
    };
    struct Case {
        float degreesPerFrame;
        int frames;
        int clicks;
    };
    // The cases run on the same wheel, so turning left over carries into the next one. Ten degrees
    // over 9 frames is 90, or 2 segments, and turning back counts the same. Then 44 alone is too
    // little, but 44 + 300 = 344 holds 7 whole segments: 3 click while turning, one per frame, and
    // the rest stay owed, so 3 more click while the wheel stands still.
    for (const Case& c : {Case{10, 9, 2}, Case{-15, 6, 2}, Case{44, 1, 0}, Case{100, 3, 3}, Case{0, 3, 3}}) {
        int clicks = 0;
        for (int f = 0; f < c.frames; ++f) {
            wheel->setRotation(wheel->getRotation() + c.degreesPerFrame);
            // One frame per step lets the layer see each rotation on its own.
            frames(1);
            if (clicked()) ++clicks;
        }
        EXPECT_EQ(clicks, c.clicks) << c.degreesPerFrame << " x " << c.frames;
    }
    EXPECT_EQ(layer->getArrow()->getActionByTag(FortuneWheelLayer::kArrowEntranceTag), nullptr)
        << "a click ends the entrance";
    // The arrow must stay visible although its entrance was cut short; a scale of 0 would hide it.
    EXPECT_GT(layer->getArrow()->getScale(), 0);
}

TEST_F(FortuneWheelLayerTest, TheLastFortuneBallWonTurnsItsSegmentIntoTokensOnceThePopupIsDone) {
    // A single ball is left to win, so once it is bought there is nothing to refill the slot with
    // but tokens.
    ownFortuneBalls(1);
    FortuneWheelManager::set_ball_win_counter(1);
    FortuneWheelLayer* layer = openWheel();
    layer->reward_callback = [](FortuneWheelManagerItem item) {
        ShopManager::getInstance()->set_item_purchase(item.ball);  // the scene pays the ball
    };
    // The refill changes this segment in place, so the pointer stays good for the checks after it.
    WheelPart* segment = layer->get_wheel()->get_part_by_index(7);
    run(1.0f);
    layer->spin();
    run(7.0f);
    ASSERT_TRUE(layer->isRefreshPending());
    EXPECT_EQ(segment->getLabel()->getString(), "FORTUNE BALL") << "the look waits for the popup";

    layer->reload_reward_part();
    EXPECT_FALSE(layer->isRefreshPending());
    // The item changes at once, while label and icon are checked a second later, when the change
    // has played out.
    EXPECT_EQ(segment->getItem().type, FORTUNE_WHEEL_ITEM_TOKENS);
    run(1.0f);
    const int amount = segment->getItem().amount;
    EXPECT_TRUE(amount >= 20 && amount <= 35) << amount;
    EXPECT_EQ(segment->getLabel()->getString(), "x" + std::to_string(amount));
    EXPECT_TRUE(shows(segment->getIcon(), "token.png"));
    EXPECT_EQ(segment->getBadge()->getOpacity(), 0);
    // The manager's slot and the segment on screen must agree, or the next spin would pay
    // something other than what is shown.
    EXPECT_EQ(FortuneWheelManager::getInstance()->get_items()[7].type, FORTUNE_WHEEL_ITEM_TOKENS);
    layer->reload_reward_part();  // nothing pending: nothing changes
    EXPECT_EQ(segment->getItem().amount, amount);
}

// The wheel is drawn from one picture of itself, which looks as its pieces do: a refilling
// segment is drawn piece by piece, and once it is done the wheel is pictured again, refilled.
TEST_F(FortuneWheelLayerTest, TheWheelIsDrawnFromAPictureOfItsPiecesMadeAgainAfterARefill) {
    drawOffscreen();
    ownFortuneBalls(1);
    FortuneWheelManager::set_ball_win_counter(1);
    FortuneWheelLayer* layer = openWheel();
    layer->reward_callback = [](FortuneWheelManagerItem item) { ShopManager::getInstance()->set_item_purchase(item.ball); };
    layer->getBlinkingStars()->setVisible(false);  // they twinkle over the wheel
    Wheel* wheel = layer->get_wheel();
    run(2.0f);
    EXPECT_TRUE(wheel->isPictured());
    layer->spin();
    run(7.0f);
    ASSERT_TRUE(layer->isRefreshPending());
    EXPECT_TRUE(wheel->isPictured()) << "turned and standing again, still the one picture";
    // Taken with the wheel at rest. The refill does not turn it, so this image and the later one
    // can be compared at the same spots.
    const engine::Image pictured = renderer->readPixels();

    for (const WheelPart* part : wheel->getSegments()) {
        EXPECT_EQ(part->getCircleSprite()->getTexture(), nullptr) << "held while the wheel is pictured";
    }

    // The textures must be back as soon as this call returns, before any frame is drawn, because
    // the pieces are drawn themselves from then on.
    layer->reload_reward_part();
    for (const WheelPart* part : wheel->getSegments()) {
        ASSERT_NE(part->getCircleSprite()->getTexture(), nullptr);
        EXPECT_TRUE(part->getCircleSprite()->getTexture()->hasPixels()) << "taken back before it refills";
    }
    run(0.1f);
    EXPECT_FALSE(wheel->isPictured()) << "drawn piece by piece while the segment refills";
    const engine::Image pieces = renderer->readPixels();
    // Every segment but the refilling one looks the same either way (up to half a pixel of
    // placing): the same mean colour around each badge.
    const float scale = renderer->getFramePixelsWide() / renderer->getSizeInPoints().width;
    int compared = 0;
    for (const WheelPart* part : wheel->getSegments()) {
        if (part->getSlotIndex() == 7) continue;
        const engine::Size b = part->getBadge()->getContentSize();
        const engine::Vec2 at = part->getBadge()->convertToWorldSpace({b.width / 2, b.height / 2});
        // World y grows upwards and image rows grow downwards, so y is subtracted from the image
        // height after scaling points to pixels.
        const int cx = static_cast<int>(at.x * scale), cy = static_cast<int>(pieces.getHeight() - at.y * scale);
        // First index is the image, 0 for the pieces and 1 for the picture; the second is the red,
        // green or blue channel.
        int sum[2][3] = {};
        for (int y = cy - 15; y <= cy + 15; ++y) {
            for (int x = cx - 15; x <= cx + 15; ++x) {
                int k = 0;
                for (const engine::Image* image : {&pieces, &pictured}) {
                    const engine::Color4B p = image->getPixel(x, y);
                    sum[k][0] += p.r, sum[k][1] += p.g, sum[k][2] += p.b;
                    ++k;
                }
            }
        }
        // The square is 31 by 31, so 961 pixels. Comparing means instead of single pixels lets a
        // shift of half a pixel pass; the means may differ by 4 levels.
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(sum[0][c] / 961.0, sum[1][c] / 961.0, 4) << "slot " << part->getSlotIndex();
        ++compared;
    }
    // Guards against a loop that compared nothing: 8 segments less the refilling one.
    EXPECT_EQ(compared, 7);

    run(1.0f);
    EXPECT_TRUE(wheel->isPictured()) << "pictured again once refilled";
    EXPECT_EQ(wheel->get_part_by_index(7)->getItem().type, FORTUNE_WHEEL_ITEM_TOKENS);
}

TEST_F(FortuneWheelLayerTest, AWonBallIsRefilledEvenWhenTheScreenClosesFirst) {
    // Three locked balls, so after one is won the slot still has another ball to offer.
    ownFortuneBalls(3);
    FortuneWheelManager::set_ball_win_counter(1);
    FortuneWheelLayer* layer = openWheel();
    layer->reward_callback = [](FortuneWheelManagerItem item) { ShopManager::getInstance()->set_item_purchase(item.ball); };
    run(1.0f);
    layer->spin();
    run(7.0f);
    // Noted before the layer goes, since removing it replaces the ball in this slot.
    const SHOP_ITEM won = FortuneWheelManager::getInstance()->get_items()[7].ball;
    ASSERT_TRUE(ShopManager::getInstance()->is_item_purchased(won));
    // No reload_reward_part() has run, so removal itself has to carry out the pending refill.
    layer->removeFromParent();  // the back key, with the reward popup still open
    const FortuneWheelManagerItem slot7 = FortuneWheelManager::getInstance()->get_items()[7];
    EXPECT_EQ(slot7.type, FORTUNE_WHEEL_ITEM_BALL);
    EXPECT_NE(slot7.ball, won);
    EXPECT_FALSE(ShopManager::getInstance()->is_item_purchased(slot7.ball));
}

TEST_F(FortuneWheelLayerTest, InfoPopupGrowsInAndItsButtonsRunWhatTheSceneWires) {
    auto* popup = open<FortuneWheelInfoPopup>(315);
    ASSERT_NE(popup, nullptr);
    popup->animateOnEnter();
    EXPECT_TRUE(popup->getTouchBlock());
    EXPECT_EQ(popup->getText()->getString(), "A CHANCE\nTO WIN IN\nFORTUNE WHEEL");
    // The popup is laid out at full size but starts with no width, so nothing shows before the
    // first frame of the entrance.
    EXPECT_EQ(popup->getFrame()->getScaleX(), 0);
    ASSERT_NE(popup->getCloseButton(), nullptr);
    ASSERT_NE(popup->getSpinNowButton(), nullptr);
    run(1.0f);
    // The width is measured after scaling, once the entrance is over: 0.7 of the container, within
    // one point.
    EXPECT_NEAR(popup->getFrame()->getBoundingBox().size.width, 0.7f * popup->getContainer()->getContentSize().width, 1);

    int spinNow = 0, closed = 0;
    popup->getSpinNowButton()->setVoidTouchDownCallback([&] { ++spinNow; });
    popup->getCloseButton()->setVoidTouchDownCallback([&] { ++closed; });
    tap(worldCentre(popup->getSpinNowButton()));
    tap(worldCentre(popup->getCloseButton()));
    // One each: a tap on one button must not reach the other as well.
    EXPECT_EQ(spinNow, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(FortuneWheelLayerTest, PicturesOfTheWheelBeforeAndAfterASpinAndOfTheInfoPopup) {
    drawOffscreen();
    ownFortuneBalls(1);
    FortuneWheelManager::set_ball_win_counter(1);
    FortuneWheelLayer* layer = openWheel();
    run(2.0f);
    saveScreenshot(*renderer, "rewards", "wheel-before-spin");
    layer->spin();
    // Shortly after landing and before the half-second lock ends, to catch the moment in between.
    run(6.15f);
    saveScreenshot(*renderer, "rewards", "wheel-flash");
    run(0.6f);
    saveScreenshot(*renderer, "rewards", "wheel-after-spin");
    // Here the fixture's callback only records the reward, so the test buys the ball itself;
    // without that the refill would still find a locked ball. at() throws if the spin paid
    // nothing.
    ShopManager::getInstance()->set_item_purchase(rewards.at(0).ball);
    layer->reload_reward_part();
    run(1.0f);
    saveScreenshot(*renderer, "rewards", "wheel-refilled");
    // Takes the wheel out of the scene so that it is not in the popup's picture.
    layer->removeFromParent();

    auto* popup = open<FortuneWheelInfoPopup>(315);
    popup->animateOnEnter();
    run(1.2f);
    saveScreenshot(*renderer, "rewards", "wheel-info-popup");
}

}  // namespace
