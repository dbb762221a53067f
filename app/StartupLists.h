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
// The pictures the second stage queues for the loader thread: the close button of most popups and
// the sparks of a score. The popups themselves are not among them: each screen that can show one
// keeps its pictures ready while it is on (a run, the customize screen, a spin of the fortune
// wheel, a challenge run), and the first screens hold none of them.
const std::vector<std::string>& startupTextures();
// The ball-mission popup's pictures and the mission toast's (12 MB at 1080 x 1920). In the
// customize screen a finger on a locked ball starts the loader on its popup's panel instead.
const std::vector<std::string>& missionPopupPictures();
// The pictures of what a run brings up: the stuck-ball button, the continue offer, the game-over
// screen, the pause popup, and the ball-mission popup and toast. The game scene queues them for
// the loader thread as its run starts and lets them go as it ends: the menu and the screens it
// opens hold none of them (a popup the next game's menu opens at once finds them still kept).
const std::vector<std::string>& runPictures();
// Of them, the continue offer's. It opens as a throw misses, without a tap to start the loader:
// the run has them handed to the renderer as they arrive.
const std::vector<std::string>& continueOfferPictures();
// The quit dialog's pictures (5 MB at 1080 x 1920). The back key opens it only on the menu with
// nothing over it: the game scene has them decoded on the loader thread while its menu is up, and
// lets them go while a run, the customize screen or the challenge list is on.
const std::vector<std::string>& quitDialogPictures();
// The popups of a challenge run (its pause, failure and completion) and the beams of its finish,
// kept while its scene lasts (decoded ahead, so that reaching the gold basket waits for none).
const std::vector<std::string>& challengeRunPictures();
// The customize screen's own pictures (its items come with their cells). They are decoded on the
// loader thread as the screen opens (it showed 15 MB of them at 1080 x 1920, and decoded them in
// its opening frame for 100 ms) and let go as it closes.
const std::vector<std::string>& customizePictures();
// The fortune wheel's pictures, kept ready while a screen the wheel opens from (the customize
// screen, the challenge list) is open.
const std::vector<std::string>& wheelPictures();
// Those of them the wheel is made of, not held while it is drawn from a picture of itself.
const std::vector<std::string>& wheelDiscPictures();
// The largest pictures a challenge's start shows on its first frame (the info card and the gold
// basket, 13 MB at 1080 x 1920), kept ready while the challenge list is open so that the tap that
// starts a run does not decode them.
const std::vector<std::string>& challengeStartPictures();
// The popup of a prize won on the wheel (17 MB at 1080 x 1920): queued as a spin starts, six
// seconds before it lands, and let go as the wheel closes.
const std::vector<std::string>& wheelPrizePictures();
