#pragma once
// Hands pictures to the renderer ahead of their first drawing, about a million pixels a frame
// (at least one picture), so that the frame in which a scene first shows them copies no large
// picture: a full-screen picture takes milliseconds to copy at 1080 x 1920. Pictures wait
// retained; without a renderer nothing is copied. Main thread.
#include <deque>

namespace engine {
class Texture2D;
}

class UploadsAhead {
public:
    UploadsAhead() = default;
    ~UploadsAhead();
    UploadsAhead(const UploadsAhead&) = delete;
    UploadsAhead& operator=(const UploadsAhead&) = delete;

    // Copied in a later frame, after those added before it.
    void add(engine::Texture2D* texture);
    bool empty() const { return waiting_.empty(); }

private:
    static constexpr long kPixelsPerFrame = 1'000'000;
    void uploadSome();
    void clear();

    std::deque<engine::Texture2D*> waiting_;  // retained
};
