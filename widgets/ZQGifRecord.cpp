/*
 * Captures a node into small render textures on a scheduler timer and keeps them, oldest first, in
 * one list held by a process-wide instance. A recording and an extension share the capture timer's
 * key and recording(), but differ in rollingWindow and in what ends them: endRecording() for the
 * first, countDownResume() running out of time for the second. Previews and pictures are made from
 * the list on request. The static facade forwards to the instance, and its manual mode turns the
 * timer's ticks away so that the owner decides when a frame is taken.
 */
#include "widgets/ZQGifRecord.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderTexture.h"
#include "widgets/ZQGifPreviewSprite.h"

namespace {

// Scheduler keys of the instance.
constexpr const char* kRecordKey = "gif_record_frame";
constexpr const char* kStartKey = "gif_record_delayed_start";
constexpr const char* kStopKey = "gif_record_delayed_stop";
constexpr const char* kResumeKey = "gif_record_resume_countdown";
constexpr float kResumeTick = 1.0f / 60.0f;
// Share of the recorded area's size that a frame keeps, at quality scale 1.
constexpr float kFrameShare = 0.15f;
constexpr int kDebugPreviewZ = 999;
// One below the film, so the black backing shows only as a border around it.
constexpr int kDebugFrameZ = 998;
constexpr float kDebugFrameScale = 1.01f;

}  // namespace

// Callers get a copy of a shared pointer that is itself never deleted, so the count cannot fall to
// zero when they let go of theirs.
std::shared_ptr<ZQGifRecordInstance> ZQGifRecordInstance::getInstance() {
    // Lives to the process's end: its frames must not outlast the drawing layer's shutdown.
    static auto* instance = new std::shared_ptr<ZQGifRecordInstance>(
        new ZQGifRecordInstance(), [](ZQGifRecordInstance* p) { p->release(); });
    return *instance;
}

// The scheduled functions capture this object's raw pointer, so none may stay behind once it is
// gone.
ZQGifRecordInstance::~ZQGifRecordInstance() { scheduler().unscheduleAllForTarget(this); }

engine::Scheduler& ZQGifRecordInstance::scheduler() const { return engine::Director::getInstance().getScheduler(); }

// ---- capturing ----

void ZQGifRecordInstance::recording(float dt) {
    // In manual mode the timer keeps ticking, but its real dt fails this test;
    // schedule_record_manual() passes exactly -1 and gets through while a recording is on.
    // Extensions do not set isRecording, so they add no frames in this mode.
    if (manual && !(dt == -1.0f && isRecording)) return;
    engine::Director& director = engine::Director::getInstance();
    engine::Node* node = target ? target : director.getRunningScene();
    // A target that has been taken out of the scene tree is skipped until it has a parent again;
    // the running scene needs no parent.
    if (!node || (target && !target->getParent())) return;

    const engine::Size content = node->getContentSize();
    if (content.width <= 0 || content.height <= 0) return;
    engine::Size area = screenSize;
    if (area.width == 0 && area.height == 0) area = node->getBoundingBox().size;
    // At quality scale 1 a 640 x 960 area gives a 96 x 144 frame. The casts below cut fractions
    // off, so a side of 6 units (0.9) becomes 0.
    const float q = qualityScale * kFrameShare;
    const int width = static_cast<int>(q * area.width);
    const int height = static_cast<int>(q * area.height);
    engine::RenderTexture* frame = engine::RenderTexture::create(width, height);
    if (!frame) return;  // an empty or oversized area records nothing

    // The recorded area's lower-left corner lands on the frame's, shrunk by q.
    frame->setWorldToTexture({q, 0, 0, q, -q * position.x, -q * position.y});
    frame->beginWithClear(0, 0, 0, 0);
    frame->render(node);
    if (hud) frame->render(hud);
    frame->end();
    // The list's RefPtr holds the frame; after it is erased here it lives on only where a copied
    // list, such as a preview's, still holds it.
    framesList.emplace_back(frame);

    // With 3 s at 0.1 s per frame the limit is 30: the 31st frame pushes out the first. One frame
    // comes in per call, so one erase is enough to hold the length.
    const auto limit = static_cast<size_t>(duration / getRecordInterval());
    if (rollingWindow && framesList.size() > limit) framesList.erase(framesList.begin());
}

// ---- start and stop ----

void ZQGifRecordInstance::nowOrLater(const char* key, float delay, void (ZQGifRecordInstance::*step)()) {
    // A waiting step is taken off the scheduler before it runs, or it would run a second time when
    // its delay ends. For example, start(2) followed a second later by start(2) begins at once,
    // and nothing more happens at the two-second mark.
    if (scheduler().isScheduled(key, this)) {
        scheduler().unschedule(key, this);  // asked again while it waits: now
    } else if (delay > 0) {
        scheduler().scheduleOnce([this, step](float) { (this->*step)(); }, this, delay, key);
        return;
    }
    (this->*step)();
}

void ZQGifRecordInstance::start(float delay) { nowOrLater(kStartKey, delay, &ZQGifRecordInstance::beginRecording); }

void ZQGifRecordInstance::beginRecording() {
    rollingWindow = true;
    // Starting again during a recording keeps the film and its timer; just the rolling limit is
    // set again.
    if (isRecording) return;
    // A running extension ends here: this recording runs until it is stopped.
    scheduler().unschedule(kResumeKey, this);
    // resumedTotal is left alone, so a new recording does not give back extension time already
    // used; clear() does that.
    resumeTimeLeft = 0;
    framesList.clear();
    isRecording = true;
    scheduler().schedule([this](float dt) { recording(dt); }, this, getRecordInterval(), false, kRecordKey);
}

// Acts only while isRecording is set. A delayed start still waiting and an extension under way do
// not set it, so this call leaves both running.
void ZQGifRecordInstance::stop(float delay) {
    if (isRecording) nowOrLater(kStopKey, delay, &ZQGifRecordInstance::endRecording);
}

void ZQGifRecordInstance::endRecording() {
    if (!isRecording) return;
    isRecording = false;
    scheduler().unschedule(kRecordKey, this);
    if (debugOnStop && !framesList.empty()) showDebugPreview();
}

void ZQGifRecordInstance::showDebugPreview() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    ZQGifPreviewSprite* preview = getPreviewSprite();
    if (!scene || !preview) return;
    const engine::Size size = preview->getContentSize();
    // The centre lies 0.55 of the film's size from the left and top edges, which leaves a margin
    // of a twentieth of that size. A 96 x 144 film in a 960-high scene is centred at (52.8,
    // 880.8), 4.8 from the left and 7.2 from the top.
    const engine::Vec2 corner{0.55f * size.width, scene->getContentSize().height - 0.55f * size.height};
    preview->setPosition(corner);
    scene->addChild(preview, kDebugPreviewZ);
    auto* frame = engine::Sprite::create();
    frame->setTextureRect({0, 0, size.width, size.height});
    frame->setColor(engine::Color3B::BLACK);
    frame->setPosition(corner);
    frame->setScale(kDebugFrameScale);
    scene->addChild(frame, kDebugFrameZ);
}

// ---- extensions ----

void ZQGifRecordInstance::start_resume(float seconds) {
    if (isRecording || resumedTotal >= resumeLimit) return;
    // Turned off before any capture, so the added frames lengthen the film instead of pushing out
    // its beginning.
    rollingWindow = false;
    // Calls made during an extension add up: 2 s asked with 0.5 s left gives 2.5 s. The timers
    // already running are kept, so the rhythm of the frames is not disturbed.
    resumeTimeLeft += seconds;
    resumedTotal += seconds;
    if (!scheduler().isScheduled(kResumeKey, this))
        scheduler().schedule([this](float dt) { countDownResume(dt); }, this, kResumeTick, false, kResumeKey);
    if (!scheduler().isScheduled(kRecordKey, this))
        scheduler().schedule([this](float dt) { recording(dt); }, this, getRecordInterval(), false, kRecordKey);
}

void ZQGifRecordInstance::countDownResume(float dt) {
    resumeTimeLeft -= dt;
    if (resumeTimeLeft > 0) return;
    resumeTimeLeft = 0;
    stop(0);
    scheduler().unschedule(kResumeKey, this);
    // An extension is not marked as recording, so stop() does not take its capture timer off; that
    // has to be done here.
    scheduler().unschedule(kRecordKey, this);
}

void ZQGifRecordInstance::clear() {
    // Comes before the frames are dropped, so with debug on stop the film can still be shown; the
    // preview holds its own copy of the list. A delayed stop that is waiting is cancelled and
    // carried out now.
    stop(0);
    framesList.clear();
    // An extension's timers are not removed here: with no time left, its next countdown tick takes
    // off both.
    resumeTimeLeft = 0;
    resumedTotal = 0;
}

// ---- results ----

ZQGifPreviewSprite* ZQGifRecordInstance::getPreviewSprite() const {
    if (framesList.empty()) return nullptr;
    ZQGifPreviewSprite* preview = ZQGifPreviewSprite::createWithSize(framesList.front()->getContentSize());
    // The preview copies the list, so frames captured or erased later do not alter it unless its
    // autoUpdateFrames is on.
    if (preview) preview->setFrames(framesList);
    return preview;
}

std::vector<engine::Image> ZQGifRecordInstance::getFrames() const {
    std::vector<engine::Image> images;
    images.reserve(framesList.size());
    for (const auto& frame : framesList) images.push_back(frame->newImage());
    return images;
}

void ZQGifRecordInstance::save(const ZQGifSaveCallback& callback) const {
    // The call-back runs before save() returns, not on a later frame.
    if (callback) callback(false, "");
}

// ---- the facade ----

namespace {
// The reference outlives the temporary shared pointer because the instance's own static pointer
// keeps the object alive.
ZQGifRecordInstance& recorder() { return *ZQGifRecordInstance::getInstance(); }
}  // namespace

// These settings are plain fields that recording() reads afresh for each frame, so a change made
// during a recording applies from the next frame on, and earlier frames keep their size.
void ZQGifRecord::setRecordDuration(float seconds) { recorder().duration = seconds; }
void ZQGifRecord::setRecordDebugOnStop(bool on) { recorder().debugOnStop = on; }
void ZQGifRecord::setRecordScreenSize(const engine::Size& size) { recorder().screenSize = size; }
void ZQGifRecord::setRecordPosition(const engine::Vec2& position) { recorder().position = position; }
void ZQGifRecord::setRecordTarget(engine::Node* node) { recorder().target = node; }
void ZQGifRecord::setRecordHud(engine::Node* node) { recorder().hud = node; }
void ZQGifRecord::setRecordQuality_Scale(float scale) { recorder().qualityScale = scale; }
float ZQGifRecord::getRecordDuration() { return recorder().duration; }
engine::Size ZQGifRecord::getRecordSize() { return recorder().screenSize; }
bool ZQGifRecord::isRecording() { return recorder().isRecording; }
bool ZQGifRecord::isPreviewAvailable() { return !recorder().frames().empty(); }

void ZQGifRecord::setRecordManualScheduler(const engine::SchedulerFunc& selector, engine::Node* node,
                                           const std::string& key) {
    // Set even without a node or selector; the caller then has to call schedule_record_manual()
    // itself. A recording must still have been started for those calls to add frames.
    recorder().manual = true;
    if (node && selector) node->schedule(selector, getRecordInterval(), key);
}

void ZQGifRecord::unsetRecordManualScheduler(engine::Node* node, const std::string& key) {
    if (node && node->isScheduled(key)) node->unschedule(key);
    // If a recording is still on, its own timer was never removed, so automatic frames resume with
    // its next tick.
    recorder().manual = false;
}

void ZQGifRecord::schedule_record_manual() { recorder().recording(-1.0f); }

void ZQGifRecord::schedule_once(const engine::SchedulerFunc& selector, engine::Node* node, const std::string& key,
                                float delay) {
    // Marked as recording only while the call is arranged.
    recorder().isRecording = true;
    if (node && selector) node->scheduleOnce(selector, delay, key);
    recorder().isRecording = false;
}

void ZQGifRecord::save(const ZQGifSaveCallback& callback) { recorder().save(callback); }
ZQGifPreviewSprite* ZQGifRecord::getPreviewSprite() { return recorder().getPreviewSprite(); }
std::vector<engine::Image> ZQGifRecord::getFrames() { return recorder().getFrames(); }
ZQGifFrames ZQGifRecord::getTextures() { return recorder().frames(); }
void ZQGifRecord::clear() { recorder().clear(); }
