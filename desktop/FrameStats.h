#pragma once
// Per-frame times of input handling, update and draw, summarised at exit as median, 99th
// percentile and maximum, each on its own and as the whole frame.
#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

class FrameStats {
public:
    // clearMicros: a clear of a whole frame of the same size measured in the same run (the
    // renderer's latest measure), the yardstick the report measures the drawing in (0 when there
    // was no renderer). drawMicros: recording the frame, comparing it with the last one and
    // redrawing what changed (a frame drawn whole: all of it).
    void record(int64_t inputMicros, int64_t updateMicros, int64_t drawMicros, int64_t clearMicros = 0);
    size_t frames() const { return update_.size(); }

    struct Summary {
        int64_t median = 0, p99 = 0, max = 0;
        size_t maxFrame = 0;  // index of the first frame taking max
    };
    Summary input() const { return summarise(input_); }
    Summary update() const { return summarise(update_); }
    Summary draw() const { return summarise(draw_); }
    Summary frame() const { return summarise(frame_); }  // the three together
    Summary clear() const { return summarise(clear_); }
    // Each frame's whole time (input, update and draw), in frame order.
    const std::vector<int64_t>& frameMicros() const { return frame_; }
    // Each frame's parts, in frame order.
    const std::vector<int64_t>& inputMicros() const { return input_; }
    const std::vector<int64_t>& updateMicros() const { return update_; }
    const std::vector<int64_t>& drawMicros() const { return draw_; }
    const std::vector<int64_t>& clearMicros() const { return clear_; }
    // The frames from `first` on, at most `count` of them, summarised on their own.
    FrameStats slice(size_t first, size_t count) const;
    // The median draw time in median clears of the same run; 0 without clears.
    double drawInClears() const;
    // The numbers of the n slowest frames, slowest first (the earlier of two equal ones first).
    std::vector<size_t> slowestFrames(size_t n) const;
    // "frame stats: N frames\n  input us: median M, p99 P, max X (frame F)\n  update us: ...\n
    //  draw us: ...\n  frame us: ...\n  clear us: ...\n  draw in clears: D\n  (what draw and clear are)\n
    //  slowest frames: F1 T1 us, F2 T2 us, ...\n" (the five slowest whole frames)
    std::string report() const;

    // Nearest-rank percentile (0 < q <= 1) of the values; 0 for none.
    static int64_t percentile(std::vector<int64_t> values, double q);

private:
    static Summary summarise(const std::vector<int64_t>& values);
    std::vector<int64_t> input_, update_, draw_, frame_, clear_;
};

}  // namespace desktop
