#pragma once
// What the launch and the second start-up stage load ahead of play, in the order they load it.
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
// The pictures the first game scene shows on a first launch (the starting theme by day), queued
// for the loader thread at launch so that they are decoded before the scene is built.
const std::vector<std::string>& firstScenePictures();
// The font files of the first game scene's labels.
const std::vector<std::string>& firstSceneFonts();
// The pictures the second stage queues for the loader thread, in the order they are needed: three
// popup pictures, those of the ball-mission popup and the mission toast (so that
// none of them decodes in the frame it opens). The shop's balls are not among them: the customize
// screen has them decoded on the loader thread as it opens, and lets them go as it closes.
const std::vector<std::string>& startupTextures();
// The pictures of what a run brings up: the stuck-ball button, the continue offer, the game-over
// screen and the pause popup (21 MB at 1080 x 1920). The game scene queues them for the loader
// thread as its run starts and lets them go as it ends: the menu and the screens it opens hold
// none of them.
const std::vector<std::string>& runPictures();
// The quit dialog's pictures (5 MB at 1080 x 1920). The back key opens it only on the menu with
// nothing over it: the game scene has them decoded on the loader thread while its menu is up, and
// lets them go while a run, the customize screen or the challenge list is on.
const std::vector<std::string>& quitDialogPictures();
// The pictures queued last: the popup of a challenge completed.
const std::vector<std::string>& screenPictures();
// The customize screen's own pictures (its items come with their cells). They are decoded on the
// loader thread as the screen opens (it showed 15 MB of them at 1080 x 1920, and decoded them in
// its opening frame for 100 ms) and let go as it closes.
const std::vector<std::string>& customizePictures();
// The fortune wheel's pictures and those of a prize won on it, kept ready while a screen the
// wheel opens from (the customize screen, the challenge list) is open.
const std::vector<std::string>& wheelPictures();
// The largest pictures a challenge's start shows on its first frame (the info card and the gold
// basket, 13 MB at 1080 x 1920), kept ready while the challenge list is open so that the tap that
// starts a run does not decode them.
const std::vector<std::string>& challengeStartPictures();
