#pragma once
// Decodes on the main thread, one a frame, the pictures a coming scene needs that still wait for
// the loader thread, from the last asked for: the loader works from the first, so the two meet and
// all are in before the scene is built, however little time the frames leave the loader. Only
// pictures of at most a quarter of a million pixels (about 2 ms): larger ones stay with the loader.
// Main thread.
#include <string>
#include <vector>

class DecodesAhead {
public:
    DecodesAhead() = default;
    ~DecodesAhead();
    DecodesAhead(const DecodesAhead&) = delete;
    DecodesAhead& operator=(const DecodesAhead&) = delete;

    // A picture already asked of the loader (TextureCache::preload).
    void add(std::string path);

private:
    static constexpr long kMaxPixels = 250'000;
    void decodeOne();

    std::vector<std::string> waiting_;  // in the order asked for
};
