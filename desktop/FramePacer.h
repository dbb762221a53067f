#pragma once
// Runs frames at a fixed interval whatever the display's refresh rate: a faster display (or a
// busy-waiting loop) gets no extra frames, and a stall is not caught up with a burst.
namespace desktop {

class FramePacer {
public:
    explicit FramePacer(double interval) : interval_(interval > 0 ? interval : 1.0 / 60.0) {}

    void start(double now) { next_ = now; }
    void setInterval(double interval) {
        if (interval > 0) interval_ = interval;
    }
    double interval() const { return interval_; }

    // True when a frame is due at `now`; the next one is then due one interval later (or one
    // interval from now, after a stall of more than a few frames).
    bool frameDue(double now);
    // Seconds until the next frame is due (0 when it is due).
    double secondsUntilDue(double now) const { return next_ > now ? next_ - now : 0.0; }

private:
    static constexpr int kMaxLag = 4;  // frames
    double interval_;
    double next_ = 0;
};

}  // namespace desktop
