#pragma once
// What the second start-up stage loads ahead of play, in the order it loads it.
#include <string>
#include <vector>

struct SkeletonToPreload {
    const char* folder;
    const char* name;
};

// The skeletons many screens share, kept in the skeleton cache for the process.
const std::vector<SkeletonToPreload>& startupSkeletons();
// The sound names loaded into the audio engine.
const std::vector<std::string>& startupSounds();
// The pictures the first game scene shows on a first launch (the starting theme by day).
const std::vector<std::string>& firstScenePictures();
// The pictures decoded on the loader thread, in the order they are needed: the first game
// scene's, four popup pictures, those of the continue offer, the game-over screen and the pause
// popup (so that none of them decodes in the frame it opens), then the balls 2000 to 2062 and
// 3000 to 3010 of the shop.
const std::vector<std::string>& startupTextures();
