/*
 * Drives a ZQButton with scripted touches and checks its clicks, slide call-backs, pressed look
 * and click sound. The fixture lays a touch catcher under the button, so a touch the button
 * declines shows up as a count on the catcher. Each row of the big table takes the same path:
 * rebuild, the row's setup, play, then a comparison of scales and counts. The sound test adds a
 * silent clip that is still playing when it looks, and needs the audio driver named before the
 * audio engine starts.
 */
#include <SDL_mixer.h>
#include <stdlib.h>

#include <functional>
#include <vector>

#include "WidgetFixture.h"
#include "app/SoundDirector.h"
#include "engine/render/Label.h"
#include "engine/services/AudioEngine.h"
#include "widgets/ZQButton.h"

namespace {

using engine::Vec2;

// A 50 x 20 button centred at (100, 100) in an unscaled parent at the origin.
constexpr Vec2 kCentre{100, 100};
constexpr Vec2 kEdge{125, 110};  // the top-right corner: borders count
constexpr Vec2 kOutside{130, 100};

struct Step {
    enum Kind { Down, Move, Up, Cancel } kind;
    Vec2 at;
};

struct Counts {
    int clicks = 0, boolClicks = 0, inside = 0, outside = 0;
};

class ButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        behind = TouchCatcher::create();
        scene->addChild(behind, -1);
        rebuild();
    }

    // A fresh parent and button, and counts from zero.
    void rebuild() {
        // Taking the old parent off the scene takes its button along; otherwise two buttons would
        // lie at the same place and compete for the touch.
        if (parent) parent->removeFromParent();
        counts = {};
        // The catcher is made once in SetUp and outlives each rebuild, so its count has to be
        // cleared by hand.
        behind->began = 0;
        parent = engine::Node::create();
        scene->addChild(parent, 1);
        button = ZQButton::createWithSize({50, 20});
        button->setPosition(kCentre);
        parent->addChild(button);
        button->setVoidTouchDownCallback([this] { ++counts.clicks; });
        button->setTouchInsideCallback([this](engine::Ref*) { ++counts.inside; });
        button->setTouchOutsideCallback([this](engine::Ref*) { ++counts.outside; });
    }

    // Plays the steps with one finger; the content sprite's X scale after each.
    std::vector<float> play(const std::vector<Step>& steps) {
        std::vector<float> scales;
        for (const Step& s : steps) {
            switch (s.kind) {
                case Step::Down: input().handleTouchBegan(0, s.at); break;
                case Step::Move: input().handleTouchMoved(0, s.at); break;
                case Step::Up: input().handleTouchEnded(0, s.at); break;
                case Step::Cancel: input().handleTouchCancelled(0, s.at); break;
            }
            // Read straight after the event, with no frame in between, so the change of scale has
            // to be immediate and not an animation.
            scales.push_back(button->getContentSprite()->getScaleX());
        }
        return scales;
    }

    TouchCatcher* behind = nullptr;
    engine::Node* parent = nullptr;
    ZQButton* button = nullptr;
    Counts counts;
};

struct ButtonCase {
    const char* name;
    std::function<void(ZQButton&, engine::Node& parent, Counts&)> setup;
    std::vector<Step> steps;
    int clicks;
    int passedBehind;  // touches that reached the node behind the button
    std::vector<float> scales;
    int inside = 0, outside = 0, boolClicks = 0;
};

const Step down{Step::Down, kCentre}, up{Step::Up, kCentre};

}  // namespace

// A press must land in the hit area to be claimed, and the release is judged by where the finger
// lifts, not by the last move: in the content scale row the finger slides out, lifts at the centre
// and still clicks. A press that was not claimed clicks nothing, even when it lifts at the centre.
TEST_F(ButtonTest, PressSlideAndReleaseFollowTheStateMachine) {
    const auto none = [](ZQButton&, engine::Node&, Counts&) {};
    // The touch area scale stretches the 50 x 20 box about its centre. At 2.0 it reaches 50 by 20
    // from (100, 100), so x = 150 hits and 151 misses; at 4.5 it reaches 112.5 by 45, so 212 and
    // -12 hit and 213 misses. The pressed look is 0.9 of the resting scale, hence 1.8 under a
    // content scale of 2.
    const std::vector<ButtonCase> cases = {
        {"tap", none, {down, up}, 1, 0, {0.9f, 1}},
        {"tap on the border", none, {{Step::Down, kEdge}, {Step::Up, kEdge}}, 1, 0, {0.9f, 1}},
        {"release outside", none, {down, {Step::Up, kOutside}}, 0, 0, {0.9f, 1}},
        {"slide out and release", none, {down, {Step::Move, kOutside}, {Step::Up, kOutside}}, 0, 0, {0.9f, 1, 1}, 0, 1},
        {"slide out and back in", none, {down, {Step::Move, kOutside}, {Step::Move, kCentre}, up}, 1, 0,
         {0.9f, 1, 0.9f, 1}, 1, 1},
        {"moves inside repeat the call-back", none, {down, {Step::Move, kCentre}, {Step::Move, kEdge}, up}, 1, 0,
         {0.9f, 0.9f, 0.9f, 1}, 2, 0},
        {"a cancel restores the look and clicks nothing", none, {down, {Step::Cancel, kCentre}}, 0, 0, {0.9f, 1}},
        {"press outside", none, {{Step::Down, kOutside}, {Step::Up, kCentre}}, 0, 1, {1, 1}},
        {"inactive", [](ZQButton& b, engine::Node&, Counts&) { b.setActive(false); }, {down, up}, 0, 1, {1, 1}},
        {"hidden", [](ZQButton& b, engine::Node&, Counts&) { b.setVisible(false); }, {down, up}, 0, 1, {1, 1}},
        {"hidden ancestor", [](ZQButton&, engine::Node& p, Counts&) { p.setVisible(false); }, {down, up}, 0, 1, {1, 1}},
        {"made inactive while pressed still clicks",
         [](ZQButton& b, engine::Node&, Counts&) { b.setTouchBeginCallback([&b] { b.setActive(false); }); },
         {down, up}, 1, 0, {0.9f, 1}},
        {"touch area 2.0 reaches a full width from the centre",
         [](ZQButton& b, engine::Node&, Counts&) { b.setTouchAreaScale(2.0f); },
         {{Step::Down, {150, 100}}, {Step::Up, {50, 120}}}, 1, 0, {0.9f, 1}},
        {"touch area 2.0 ends there", [](ZQButton& b, engine::Node&, Counts&) { b.setTouchAreaScale(2.0f); },
         {{Step::Down, {151, 100}}}, 0, 1, {1}},
        {"touch area 4.5", [](ZQButton& b, engine::Node&, Counts&) { b.setTouchAreaScale(4.5f); },
         {{Step::Down, {212, 145}}, {Step::Up, {-12, 55}}}, 1, 0, {0.9f, 1}},
        {"touch area 4.5 ends there", [](ZQButton& b, engine::Node&, Counts&) { b.setTouchAreaScale(4.5f); },
         {{Step::Down, {213, 100}}}, 0, 1, {1}},
        {"both call-backs set: only the click runs",
         [](ZQButton& b, engine::Node&, Counts& c) { b.setBoolTouchDownCallback([&c] { return ++c.boolClicks > 0; }); },
         {down, up}, 1, 0, {0.9f, 1}},
        {"the answering call-back alone",
         [](ZQButton& b, engine::Node&, Counts& c) {
             // rebuild has installed the plain click call-back, and the row above shows that it
             // wins over the answering one, so it must be cleared for this one to run.
             b.setVoidTouchDownCallback(nullptr);
             b.setBoolTouchDownCallback([&c] { return ++c.boolClicks > 0; });
         },
         {down, up}, 0, 0, {0.9f, 1}, 0, 0, 1},
        {"press scale 1.0 turns moves off", [](ZQButton& b, engine::Node&, Counts&) { b.pressScale = 1.0f; },
         {down, {Step::Move, kOutside}, {Step::Move, kCentre}, up}, 1, 0, {1, 1, 1, 1}},
        {"inactive after the first click",
         [](ZQButton& b, engine::Node&, Counts&) { b.setUnactiveAfterTouch(true); }, {down, up, down, up}, 1, 1,
         {0.9f, 1, 1, 1}},
        {"a content scale is the resting scale", [](ZQButton& b, engine::Node&, Counts&) { b.setContentScale(2.0f); },
         {down, {Step::Move, kOutside}, up}, 1, 0, {1.8f, 2, 2}, 0, 1},
        // Half size on screen: 25 x 10 centred at (50, 50), whatever the parent-space box says.
        {"a scaled ancestor scales the hit area", [](ZQButton&, engine::Node& p, Counts&) { p.setScale(0.5f); },
         {{Step::Down, {62, 55}}, {Step::Up, {62, 55}}}, 1, 0, {0.9f, 1}},
        {"outside the scaled drawing", [](ZQButton&, engine::Node& p, Counts&) { p.setScale(0.5f); },
         {{Step::Down, {70, 50}}}, 0, 1, {1}},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        rebuild();
        // Runs after rebuild, so it alters the new button. The counts it gets are the fixture's
        // member, which outlives a lambda that keeps a reference to them.
        c.setup(*button, *parent, counts);
        EXPECT_EQ(play(c.steps), c.scales);
        EXPECT_EQ(counts.clicks, c.clicks);
        EXPECT_EQ(counts.boolClicks, c.boolClicks);
        EXPECT_EQ(behind->began, c.passedBehind);
        EXPECT_EQ(counts.inside, c.inside);
        EXPECT_EQ(counts.outside, c.outside);
    }
}

TEST_F(ButtonTest, HitRectangleFollowsTheAnchor) {
    // At anchor (0, 0) the box spans 100 to 150 by 100 to 120, at (0.5, 0) 75 to 125 by 100 to
    // 120, and at (1, 1) 50 to 100 by 80 to 100. So (80, 95) lies 5 points below the second box
    // and (105, 85) 5 points right of the third.
    struct Case {
        Vec2 anchor, point;
        bool hit;
    };
    // 50 x 20 at (100, 100): the drawing lies where the anchor puts it.
    const Case cases[] = {
        {{0, 0}, {120, 110}, true},  {{0, 0}, {90, 110}, false},  {{0, 0}, {150, 120}, true},
        {{0.5f, 0}, {80, 115}, true}, {{0.5f, 0}, {80, 95}, false}, {{1, 1}, {55, 85}, true},
        {{1, 1}, {105, 85}, false},
    };
    for (const Case& c : cases) {
        button->setAnchorPoint(c.anchor);
        EXPECT_EQ(button->isTouchingButton(c.point), c.hit)
            << "anchor (" << c.anchor.x << ", " << c.anchor.y << ") point (" << c.point.x << ", " << c.point.y << ")";
    }
}

// A button with no area on screen (scale 0, as a close cross before it grows in) is never hit, not
// even on its exact centre.
TEST_F(ButtonTest, AButtonShrunkToNothingIsNeverHit) {
    const Vec2 centre = button->getParent()->convertToWorldSpace(button->getPosition());
    EXPECT_TRUE(button->isTouchingButton(centre));
    button->setScale(0);
    EXPECT_FALSE(button->isTouchingButton(centre));
    // Back to full size first, so that the miss below can only come from the touch area of 0.
    button->setScale(1);
    button->setTouchAreaScale(0);
    EXPECT_FALSE(button->isTouchingButton(centre));
}

TEST_F(ButtonTest, AButtonWithoutParentNeverClaims) {
    ZQButton* loose = ZQButton::createWithSize({50, 20});
    loose->setPosition(kCentre);
    EXPECT_FALSE(loose->isTouchingButton(kCentre));
    engine::RefPtr<engine::Touch> touch(new engine::Touch());
    touch->release();  // the RefPtr holds the only reference
    touch->setTouchInfo(0, kCentre);
    // Called directly, as a button outside the scene gets no touch from the input. It must
    // decline, and its content must not take the pressed scale.
    EXPECT_FALSE(loose->onTouchBegan(touch.get(), nullptr));
    EXPECT_FLOAT_EQ(loose->getContentSprite()->getScaleX(), 1.0f);
}

TEST_F(ButtonTest, ACallbackMayRemoveItsButton) {
    // The lambda drops the very function object it runs from, so the count and the removal come
    // first and nothing follows the reset. The button has to last until its own release handling
    // is done.
    button->setVoidTouchDownCallback([this] {
        ++counts.clicks;
        button->removeFromParent();
        button->setVoidTouchDownCallback(nullptr);
    });
    play({down, up});
    EXPECT_EQ(counts.clicks, 1);
    frames(1);
    input().handleTouchBegan(0, kCentre);
    // One, not two: the first tap was claimed by the button, and only this press, with the button
    // gone, falls through.
    EXPECT_EQ(behind->began, 1);
}

TEST_F(ButtonTest, FactoriesSizeTheButtonAndCentreTheContent) {
    picture("pictures/play.png", 60, 30);
    ZQButton* image = ZQButton::createWithImage("pictures/play.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getContentSize(), (engine::Size{60, 30}));
    EXPECT_EQ(image->getOpacity(), 0) << "only the content shows";
    EXPECT_TRUE(shows(image->getContentSprite(), "pictures/play.png"));
    EXPECT_EQ(image->getContentSprite()->getPosition(), (Vec2{30, 15}));
    EXPECT_EQ(image->getContentSprite(), image->getContentSprite());

    ZQButton* missing = ZQButton::createWithImage("pictures/absent.png");
    ASSERT_NE(missing, nullptr) << "a missing picture gives an empty button";
    EXPECT_EQ(missing->getContentSize(), engine::Size::ZERO);

    ZQButton* text = ZQButton::createWithTTF({200, 40}, "NO THANKS", "fonts/absent.ttf", 20);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->getLabel(), nullptr);
    EXPECT_EQ(text->getLabel()->getString(), "NO THANKS");
    EXPECT_EQ(text->getLabel()->getParent(), text->getContentSprite());
    EXPECT_EQ(text->getLabel()->getPosition(), (Vec2{100, 20}));
    EXPECT_EQ(text->getContentSprite()->getOpacity(), 0);

    // The label of a plain button is made once, on first use.
    engine::Label* made = button->getLabel();
    EXPECT_EQ(button->getLabel(), made);
    EXPECT_EQ(made->getParent(), button->getContentSprite());
    EXPECT_EQ(made->getPosition(), (Vec2{25, 10}));
}

namespace {

// 8 kHz mono 8-bit silence, long enough to be playing still when the test looks.
std::string longSilenceWav() {
    const uint32_t samples = 8000 * 30;
    // Lowest byte first, as a WAV header stores its numbers: le(8000, 4) gives 0x40, 0x1f, 0, 0,
    // since 8000 is 0x1f40.
    auto le = [](uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
        return s;
    };
    // The 36 counts what follows the size field besides the samples: 4 for WAVE, 24 for the format
    // chunk and 8 for the data chunk's header. Unsigned 8-bit samples rest at 0x80, so that byte
    // is silence.
    return "RIFF" + le(36 + samples, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(8000, 4) +
           le(1, 2) + le(8, 2) + "data" + le(samples, 4) + std::string(samples, '\x80');
}

class ButtonSoundTest : public ButtonTest {
protected:
    void SetUp() override {
        // The final 0 keeps a driver already named in the environment. This has to come before
        // init below, which starts the audio.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ButtonTest::SetUp();
        // The path the button plays by default, as the test below checks; the bytes are WAV in
        // spite of the name.
        writeResource("MP3/button_click.mp3", longSilenceWav());
        ASSERT_TRUE(engine::AudioEngine::getInstance().init());
        // The setting lives in a shared instance that the test below also switches off, so it is
        // set here rather than assumed.
        SoundDirector::getInstance()->setSoundEffectsOn(true);
    }
    void TearDown() override {
        engine::AudioEngine::getInstance().end();
        ButtonTest::TearDown();
    }
    static int playing() { return Mix_Playing(-1); }
    // Counts the channels still playing right after the release, then stops them, so that one
    // tap's sound is not counted for the next.
    int tapAndListen(const Vec2& release) {
        play({down, {Step::Up, release}});
        const int n = playing();
        engine::AudioEngine::getInstance().stopAllEffects();
        return n;
    }
};

}  // namespace

TEST_F(ButtonSoundTest, TheClickSoundsOnlyOnAReleaseInsideWithSoundOn) {
    EXPECT_EQ(button->releaseSound, "MP3/button_click.mp3");
    input().handleTouchBegan(0, kCentre);
    EXPECT_EQ(playing(), 0) << "a press is silent";
    input().handleTouchCancelled(0, kCentre);
    EXPECT_EQ(playing(), 0) << "so is a cancel";

    EXPECT_EQ(tapAndListen(kCentre), 1);
    EXPECT_EQ(tapAndListen(kOutside), 0);
    EXPECT_EQ(counts.clicks, 1);

    SoundDirector::getInstance()->setSoundEffectsOn(false);
    EXPECT_EQ(tapAndListen(kCentre), 0);
    EXPECT_EQ(counts.clicks, 2) << "the click still runs, silently";

    // On again, so the silence below is due to the empty path alone.
    SoundDirector::getInstance()->setSoundEffectsOn(true);
    button->releaseSound.clear();
    EXPECT_EQ(tapAndListen(kCentre), 0) << "an empty sound path plays nothing";
    EXPECT_EQ(counts.clicks, 3);
}
