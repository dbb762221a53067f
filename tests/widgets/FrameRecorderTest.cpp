// The frame recorder: the rolling window, frame sizes, what a frame shows, delayed start and stop,
// extensions, the facade's manual scheduling, saving, and the flip-book previews.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "WidgetFixture.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "widgets/ZQGifPreviewSprite.h"
#include "widgets/ZQGifRecord.h"

namespace {

// The recorder is a singleton whose settings and frames outlive a test, so the fixture resets it
// on both sides: SetUp shields this test from earlier ones and TearDown shields later ones from
// it. Tests either call start and let time pass until frames are taken, or call recording(0.1f) to
// take one at once.
class FrameRecorderTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        resetRecorder();
    }
    void TearDown() override {
        // Done before the base teardown, so the recorder lets go of its frames, target and hud
        // while the base fixture is still set up.
        resetRecorder();
        WidgetTest::TearDown();
    }
    static void resetRecorder() {
        ZQGifRecordInstance& r = rec();
        r.clear();
        r.rollingWindow = true;
        r.debugOnStop = false;
        r.manual = false;
        // At one frame every 0.1 s, 3 seconds make the window of 30 frames.
        r.duration = 3.0f;
        r.qualityScale = 1.0f;
        // A size of 0 x 0 stands for the whole target, and with no target the running scene is
        // recorded.
        r.screenSize = {};
        r.position = {};
        r.target = nullptr;
        r.hud = nullptr;
    }
    static ZQGifRecordInstance& rec() { return *ZQGifRecordInstance::getInstance(); }
    static size_t frameCount() { return rec().frames().size(); }
    // Seconds of game time in frames of 1/60 s.
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    // A w x h node in the scene, so it can be recorded.
    engine::Node* targetOfSize(float w, float h) {
        engine::Node* n = engine::Node::create();
        n->setContentSize({w, h});
        scene->addChild(n);
        return n;
    }
    static engine::Sprite* square(const engine::Rect& r, const engine::Color3B& color) {
        auto* s = engine::Sprite::create();
        s->setTextureRect({0, 0, r.size.width, r.size.height});
        // Anchoring at the lower-left corner makes r.origin that corner instead of the middle.
        s->setAnchorPoint({0, 0});
        s->setPosition(r.origin);
        s->setColor(color);
        return s;
    }
};

}  // namespace

TEST_F(FrameRecorderTest, KeepsARollingWindowOfThirtyFramesTakenEveryTenthOfASecond) {
    rec().start(0);
    EXPECT_TRUE(ZQGifRecord::isRecording());
    seconds(1.0f);
    EXPECT_EQ(frameCount(), 10u);
    // Holding a reference keeps this texture alive after the recorder drops it. Otherwise a new
    // frame could land at the same address and the last comparison would mislead.
    const engine::RefPtr<engine::RenderTexture> first = rec().frames().front();
    seconds(2.0f);
    EXPECT_EQ(frameCount(), 30u);
    EXPECT_EQ(rec().frames().front().get(), first.get());
    seconds(0.1f);
    EXPECT_EQ(frameCount(), 30u);
    EXPECT_NE(rec().frames().front().get(), first.get());  // the oldest went

    rec().stop(0);
    EXPECT_FALSE(ZQGifRecord::isRecording());
    seconds(1.0f);
    EXPECT_EQ(frameCount(), 30u);  // kept until the next start or clear
    rec().start(0);
    EXPECT_EQ(frameCount(), 0u);
    seconds(0.1f);
    EXPECT_EQ(frameCount(), 1u);
}

TEST_F(FrameRecorderTest, FrameSizeFollowsTheAreaAndTheQuality) {
    struct Case {
        engine::Size target;
        engine::Size area;
        float quality;
        engine::Size frame;  // 0 x 0: no frame
    };
    // Quality 1 records at 0.15 of full size and quality 2 at 0.3, with fractions cut off: 1136 x
    // 0.15 = 170.4 gives 170, and 1136 x 0.3 = 340.8 gives 340. An area with just one zero side
    // does not fall back to the whole target but gives no frame.
    const Case cases[] = {
        {{640, 1136}, {0, 0}, 1.0f, {96, 170}},   {{640, 1136}, {0, 0}, 2.0f, {192, 340}},
        {{640, 1136}, {320, 568}, 1.0f, {48, 85}}, {{0, 0}, {0, 0}, 1.0f, {0, 0}},
        {{640, 1136}, {10, 0}, 1.0f, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.width << "x" << c.target.height << " area " << c.area.width
                                        << "x" << c.area.height << " q " << c.quality);
        resetRecorder();
        rec().target = targetOfSize(c.target.width, c.target.height);
        rec().screenSize = c.area;
        rec().qualityScale = c.quality;
        // Called directly, recording needs no start before it. The 0.1 is one full interval, so a
        // frame is due in each call.
        rec().recording(0.1f);
        if (c.frame.width == 0) {
            EXPECT_EQ(frameCount(), 0u);
            continue;
        }
        ASSERT_EQ(frameCount(), 1u);
        EXPECT_EQ(rec().frames()[0]->getContentSize(), c.frame);
    }

    resetRecorder();
    rec().target = engine::Node::create();  // not in any tree
    rec().target->setContentSize({100, 100});
    rec().recording(0.1f);
    EXPECT_EQ(frameCount(), 0u);
}

TEST_F(FrameRecorderTest, AFrameShowsTheRecordedAreaShrunkWithTheHudOnTop) {
    scene->addChild(engine::LayerColor::create({20, 40, 200, 255}));
    scene->addChild(square({{100, 100}, {200, 200}}, {230, 30, 30}));
    // The overlay is not added to the scene; it can be in the frame only because the recorder
    // draws it itself.
    engine::Sprite* hud = square({{0, 860}, {540, 100}}, {30, 220, 30});
    rec().hud = hud;

    rec().recording(0.1f);
    ASSERT_EQ(frameCount(), 1u);
    const engine::Image whole = rec().getFrames()[0];
    ASSERT_EQ(whole.getWidth(), 81);
    ASSERT_EQ(whole.getHeight(), 144);
    auto at = [&](const engine::Image& img, float x, float y) {  // scene points, y up
        // Image rows count from the top, so y is flipped. The point (200, 200) becomes column 30
        // and row 143 - 30 = 113.
        return img.getPixel(int(x * 0.15f), img.getHeight() - 1 - int(y * 0.15f));
    };
    EXPECT_EQ(at(whole, 200, 200).r, 230);  // the red square
    EXPECT_EQ(at(whole, 400, 500).b, 200);  // the backdrop
    EXPECT_EQ(at(whole, 270, 930).g, 220);  // the overlay, over the top
    EXPECT_EQ(whole.getPixel(0, 0).a, 255);

    // Only the square's area, from its lower-left corner.
    rec().clear();
    rec().hud = nullptr;
    // The area matches the red square exactly, so a wrong offset or scale would let the blue
    // backdrop in.
    rec().position = {100, 100};
    rec().screenSize = {200, 200};
    rec().recording(0.1f);
    const engine::Image part = rec().getFrames()[0];
    ASSERT_EQ(part.getWidth(), 30);
    int red = 0;
    for (int y = 0; y < part.getHeight(); ++y)
        for (int x = 0; x < part.getWidth(); ++x) red += part.getPixel(x, y).r == 230;
    // The part is 30 x 30 pixels; one row and one column may be lost at the edges.
    EXPECT_GE(red, 29 * 29);
}

TEST_F(FrameRecorderTest, DelayedStartsAndStopsWaitUnlessAskedAgain) {
    rec().start(0.5f);
    seconds(0.4f);
    EXPECT_FALSE(rec().isRecording);
    seconds(0.1f);
    EXPECT_TRUE(rec().isRecording);

    rec().stop(1.0f);
    seconds(0.5f);
    EXPECT_TRUE(rec().isRecording);
    rec().stop(1.0f);  // a second stop while one waits: now
    EXPECT_FALSE(rec().isRecording);
    const size_t taken = frameCount();
    seconds(1.0f);
    EXPECT_EQ(frameCount(), taken);

    rec().start(2.0f);
    rec().start(2.0f);  // now, and the waiting start is gone
    EXPECT_TRUE(rec().isRecording);
    rec().stop(0);
    // This runs past the 2 s of the first start. Had that one still been waiting, recording would
    // be on again.
    seconds(2.5f);
    EXPECT_FALSE(rec().isRecording);
}

TEST_F(FrameRecorderTest, ExtensionsAppendBeyondTheWindowUpToTheirLimit) {
    rec().start_resume(4.0f);
    rec().start_resume(4.0f);
    rec().start_resume(4.0f);  // refused: 8 s already granted
    EXPECT_FLOAT_EQ(rec().resumeTimeLeft, 8.0f);
    EXPECT_FLOAT_EQ(rec().resumedTotal, 8.0f);
    // An extension appends to the film instead of sliding the window. It runs on resumeTimeLeft,
    // and isRecording stays false meanwhile.
    EXPECT_FALSE(rec().rollingWindow);
    EXPECT_FALSE(rec().isRecording);
    seconds(8.5f);
    // The 8 s granted make 80 frames at ten a second, give or take one. The extra half second
    // shows that the extension ends by itself.
    EXPECT_GE(frameCount(), 79u);  // past the 30 of the window
    EXPECT_LE(frameCount(), 81u);
    EXPECT_EQ(rec().resumeTimeLeft, 0.0f);
    const size_t taken = frameCount();
    seconds(1.0f);
    EXPECT_EQ(frameCount(), taken);

    // Clearing also gives back the allowance. Without it, the refusal below could come from the 8
    // s already granted and not from the running recording.
    rec().clear();
    EXPECT_EQ(rec().resumedTotal, 0.0f);
    rec().start(0);
    rec().start_resume(1.0f);  // not while recording
    EXPECT_EQ(rec().resumedTotal, 0.0f);
}

TEST_F(FrameRecorderTest, TheFacadeStartsNothingAndManualFramesNeedARecording) {
    // Unlike the same calls on rec(), these leave the recorder idle: a full second later there is
    // still no film to preview.
    ZQGifRecord::start(0);
    ZQGifRecord::start_resume(2.0f);
    ZQGifRecord::stop(0);
    seconds(1.0f);
    EXPECT_FALSE(ZQGifRecord::isRecording());
    EXPECT_FALSE(ZQGifRecord::isPreviewAvailable());

    // Without the manual scheduler every call takes a frame.
    ZQGifRecord::schedule_record_manual();
    ZQGifRecord::schedule_record_manual();
    EXPECT_EQ(ZQGifRecord::getTextures().size(), 2u);
    EXPECT_TRUE(ZQGifRecord::isPreviewAvailable());

    engine::Node* owner = engine::Node::create();
    scene->addChild(owner);
    int ticks = 0;
    ZQGifRecord::setRecordManualScheduler([&](float) { ++ticks; ZQGifRecord::schedule_record_manual(); }, owner,
                                          "record");
    seconds(0.5f);
    // The callback runs once per record interval, so half a second gives 0.5 / 0.1 = 5 ticks.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(frameCount(), 2u);  // manual, and nothing is recording
    // No time passes between this and the unset below, so its single tick is what takes the count
    // from 5 to 6.
    ZQGifRecord::schedule_once([&](float) { ++ticks; }, owner, "once", 0.2f);
    EXPECT_FALSE(ZQGifRecord::isRecording());

    ZQGifRecord::unsetRecordManualScheduler(owner, "record");
    EXPECT_FALSE(owner->isScheduled("record"));
    seconds(0.5f);
    EXPECT_EQ(ticks, 6);  // the once only
    // Taking a frame directly works here because unsetting the scheduler has ended the manual
    // mode.
    rec().recording(0.1f);
    EXPECT_EQ(frameCount(), 3u);

    ZQGifRecord::setRecordDuration(2.0f);
    ZQGifRecord::setRecordScreenSize({10, 20});
    EXPECT_EQ(ZQGifRecord::getRecordDuration(), 2.0f);
    EXPECT_EQ(ZQGifRecord::getRecordSize(), engine::Size(10, 20));
    // The new duration leaves the interval between frames at 0.1 s.
    EXPECT_FLOAT_EQ(ZQGifRecord::getRecordInterval(), 0.1f);
}

TEST_F(FrameRecorderTest, SaveReportsThatNoFileWasWritten) {
    int calls = 0;
    auto check = [&](bool saved, const std::string& path) {
        // Counting matters, because the checks in here would pass unnoticed if the callback were
        // never run.
        ++calls;
        EXPECT_FALSE(saved);
        EXPECT_TRUE(path.empty());
    };
    ZQGifRecord::save(check);
    rec().recording(0.1f);
    ZQGifRecord::save(check);
    // An empty callback is accepted, so three saves make two calls. The result is the same with
    // and without frames.
    ZQGifRecord::save({});
    EXPECT_EQ(calls, 2);
}

TEST_F(FrameRecorderTest, ThePreviewLoopsThroughTheFramesAndCanFollowTheRecorder) {
    EXPECT_EQ(ZQGifRecord::getPreviewSprite(), nullptr);
    for (int i = 0; i < 3; ++i) rec().recording(0.1f);
    ZQGifPreviewSprite* preview = ZQGifRecord::getPreviewSprite();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->getContentSize(), engine::Size(81, 144));
    EXPECT_EQ(preview->getOpacity(), 0);
    preview->setContentSize({162, 288});  // shown twice as large
    scene->addChild(preview);

    const auto& film = rec().frames();
    for (int step = 0; step < 5; ++step) {
        seconds(0.1f);
        ASSERT_NE(preview->getDisplaySprite(), nullptr);
        // With three frames the five steps show 0, 1, 2, 0, 1.
        EXPECT_EQ(preview->getDisplaySprite()->getTexture(), film[step % 3]->getTexture()) << "step " << step;
    }
    // The film is fitted to the preview's size: 162 / 81 = 2, with its centre at half of 162 x
    // 288.
    EXPECT_FLOAT_EQ(preview->getDisplaySprite()->getScale(), 2.0f);
    EXPECT_EQ(preview->getDisplaySprite()->getPosition(), engine::Vec2(81, 144));

    preview->setAutoUpdateFrames(true);
    rec().recording(0.1f);
    seconds(0.1f);
    EXPECT_EQ(preview->getFrameList().size(), 4u);
    // The film begins again once the list has changed. Step 4 showed frame 1, so simply going on
    // would have shown frame 2.
    EXPECT_EQ(preview->getDisplaySprite()->getTexture(), film[0]->getTexture());

    preview->stop_preview();
    seconds(0.3f);
    // The index names the frame due next, so it is 1 while frame 0 stays on show.
    EXPECT_EQ(preview->getCurrentIndex(), 1);
    EXPECT_EQ(preview->getDisplaySprite()->getTexture(), film[0]->getTexture());
}

TEST_F(FrameRecorderTest, DebugOnStopShowsTheFilmFramedInTheTopLeftCorner) {
    rec().debugOnStop = true;
    rec().start(0);
    rec().stop(0);  // no frames: nothing shown
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    rec().start(0);
    seconds(0.3f);
    rec().stop(0);
    engine::Node *preview = nullptr, *frame = nullptr;
    for (engine::Node* child : scene->getChildren()) {
        // The two added nodes are told apart by their z order, and 998 puts the frame directly
        // beneath the preview.
        if (child->getLocalZOrder() == 999) preview = child;
        if (child->getLocalZOrder() == 998) frame = child;
    }
    ASSERT_NE(dynamic_cast<ZQGifPreviewSprite*>(preview), nullptr);
    ASSERT_NE(frame, nullptr);
    // This is (44.55, 880.8), a little over half of the 81 x 144 film in from the left and top
    // edges.
    const engine::Vec2 corner{0.55f * 81, 960 - 0.55f * 144};
    EXPECT_EQ(preview->getPosition(), corner);
    EXPECT_EQ(frame->getPosition(), corner);
    // Being one per cent larger than the film above it, the frame shows as a thin rim.
    EXPECT_FLOAT_EQ(frame->getScale(), 1.01f);
    EXPECT_EQ(frame->getContentSize(), engine::Size(81, 144));
}

TEST_F(FrameRecorderTest, TheMaskedPreviewShowsTheFilmOnlyInsideItsMask) {
    // Before anything is recorded the masked node can still be created, but it holds no preview.
    EXPECT_EQ(ZQGifMaskedPreview::createWithSize({162, 288}, {{0, 0}, {50, 50}})->getPreview(), nullptr);

    scene->addChild(engine::LayerColor::create({240, 200, 40, 255}));
    rec().recording(0.1f);
    ZQGifMaskedPreview* masked = ZQGifMaskedPreview::createWithSize({162, 288}, {{0, 0}, {100, 100}});
    ASSERT_NE(masked->getPreview(), nullptr);
    EXPECT_FLOAT_EQ(masked->getPreview()->getScale(), 2.0f);
    ASSERT_NE(dynamic_cast<engine::ClippingNode*>(masked->getPreview()->getParent()), nullptr);
    EXPECT_EQ(masked->getPreview()->getParent()->getParent(), masked);
    masked->setPosition(270, 480);
    // The film was taken of the yellow backdrop, so the node moves to a scene without it. Any
    // yellow found below then comes from the film.
    engine::Scene* stage = engine::Scene::create();
    stage->addChild(masked);
    director().replaceScene(stage);
    seconds(0.1f);  // the film's first frame is up

    engine::RenderTexture* rt = engine::RenderTexture::create(540, 960);
    rt->beginWithClear(0, 0, 0, 1);
    rt->render(masked);
    rt->end();
    const std::string dir = std::string(CORVATTA_BUILD_DIR) + "/screenshots/widgets";
    std::filesystem::create_directories(dir);
    // The picture on disk is for looking at; the checks read their pixels from the texture.
    rt->saveToFile(dir + "/frame-recorder-masked.png");
    const engine::Image image = rt->newImage();
    EXPECT_EQ(image.getPixel(270, 480).g, 200);       // inside the 100 x 100 mask around the centre
    // The film covers 162 x 288 around (270, 480), reaching 81 points sideways and 144 up and
    // down. Offsets of 60 and 120 therefore lie within the film but beyond the mask's 50, where
    // just the black clear colour may show.
    EXPECT_EQ(image.getPixel(270 + 60, 480).g, 0);    // outside it, within the film
    EXPECT_EQ(image.getPixel(270, 480 - 120).g, 0);
}
