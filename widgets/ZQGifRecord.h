#pragma once
// The frame recorder: a short rolling film of the screen. Every 0.1 s it draws a target node (the
// running scene when none is set) and an optional overlay into a small render texture and keeps
// the last few seconds of such frames, which a preview sprite plays back as a flip-book.
//
// ZQGifRecordInstance owns the settings and the frames and does the capturing; ZQGifRecord is a
// facade of static operations over it. Main thread only: everything runs on the engine's scheduler.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Types.h"
#include "engine/render/Image.h"

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine

class ZQGifPreviewSprite;

using ZQGifFrames = std::vector<engine::RefPtr<engine::RenderTexture>>;
// Told whether a film was saved, and where.
using ZQGifSaveCallback = std::function<void(bool saved, const std::string& path)>;

class ZQGifRecordInstance : public engine::Ref {
public:
    static std::shared_ptr<ZQGifRecordInstance> getInstance();
    static constexpr float getRecordInterval() { return 0.1f; }
    ~ZQGifRecordInstance() override;

    // Starts a rolling recording, now or after the delay; a second call while a delayed start
    // waits starts at once. Frames of an earlier film are dropped.
    void start(float delay);
    // Stops the recording, now or after the delay; a second call while a delayed stop waits stops
    // at once. With debug on stop the film is shown in the running scene's top-left corner.
    void stop(float delay);
    // While not recording: appends up to `seconds` more of frames to the film, without the rolling
    // limit. All such extensions since the last clear add at most the resume limit.
    void start_resume(float seconds);
    // Stops, drops every frame and forgets the extensions.
    void clear();
    // Takes one frame. With the manual scheduler on, only a call with dt == -1 while recording does.
    void recording(float dt);

    // A new flip-book of the frames, or null when there are none.
    ZQGifPreviewSprite* getPreviewSprite() const;
    // One picture per frame, upright, oldest first.
    std::vector<engine::Image> getFrames() const;
    // No film encoder is built in, so nothing is written: the call-back hears false and no path.
    void save(const ZQGifSaveCallback& callback) const;

    const ZQGifFrames& frames() const { return framesList; }

    bool isRecording = false;
    bool rollingWindow = true;
    bool debugOnStop = false;
    bool manual = false;
    float duration = 3.0f;
    float qualityScale = 1.0f;
    float resumeTimeLeft = 0;
    float resumedTotal = 0;
    float resumeLimit = 6.0f;
    engine::Size screenSize;  // 0 x 0: the target's whole bounding box
    engine::Vec2 position;    // lower-left corner of the recorded area
    engine::Node* target = nullptr;  // not owned; none: the running scene
    engine::Node* hud = nullptr;     // not owned; drawn over the target

private:
    ZQGifRecordInstance() = default;
    // Runs the step now, or once after the delay; asked again while it waits, it runs now.
    void nowOrLater(const char* key, float delay, void (ZQGifRecordInstance::*step)());
    void beginRecording();
    void endRecording();
    void countDownResume(float dt);
    void showDebugPreview();
    engine::Scheduler& scheduler() const;

    ZQGifFrames framesList;
};

class ZQGifRecord {
public:
    // These three do nothing: recordings are started through the instance.
    static void start(float delay) {}
    static void start_resume(float seconds) {}
    static void stop(float delay) {}

    static void setRecordDuration(float seconds);
    static void setRecordDebugOnStop(bool on);
    static void setRecordScreenSize(const engine::Size& size);
    static void setRecordPosition(const engine::Vec2& position);
    static void setRecordTarget(engine::Node* node);
    static void setRecordHud(engine::Node* node);
    static void setRecordQuality_Scale(float scale);
    static float getRecordDuration();
    static constexpr float getRecordInterval() { return ZQGifRecordInstance::getRecordInterval(); }
    static engine::Size getRecordSize();
    static bool isRecording();
    static bool isPreviewAvailable();

    // The owner triggers the frames: the node runs `selector` (meant to call
    // schedule_record_manual) under `key` every 0.1 s.
    static void setRecordManualScheduler(const engine::SchedulerFunc& selector, engine::Node* node,
                                         const std::string& key);
    static void unsetRecordManualScheduler(engine::Node* node, const std::string& key);
    static void schedule_record_manual();
    // The node runs `selector` once after the delay.
    static void schedule_once(const engine::SchedulerFunc& selector, engine::Node* node, const std::string& key,
                              float delay);

    static void save(const ZQGifSaveCallback& callback);
    static ZQGifPreviewSprite* getPreviewSprite();
    static std::vector<engine::Image> getFrames();
    // A copy of the frame list; each frame stays alive while the copy holds it.
    static ZQGifFrames getTextures();
    static void clear();
};
