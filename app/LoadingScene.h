#pragma once
// The scene the start-up sequence runs after its preloads. It shows the start-up picture, waits
// until the host's consent service has started, then decides once where the player goes first:
// the page due after a data-deletion request, the age gate, or the game. It is the one place
// that counts a session at launch.
//
// LoadingLayer, a loading overlay with a progress bar, lives here too; nothing opens it.
#include "engine/core/Scene.h"
#include "scene/GameLayer.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

class LoadingScene : public engine::Scene {
public:
    // Plain (not enciphered) entries of the settings store that the consent screens keep.
    static constexpr const char* kAgeKey = "vantorra_age";                     // 0: none entered
    static constexpr const char* kShowAgeLaterKey = "vantorra_show_age_later";  // 1: put off

    // Autoreleased; nullptr when the initialisation fails.
    static LoadingScene* createScene();
    // Lets the start-up picture's titles go: no scene after it shows them.
    ~LoadingScene() override;
    bool init() override;
    // Polls the consent service; routes once in the first frame it is ready.
    void update(float dt) override;
};

// A full-screen overlay that swallows every touch: on black, the logo with a bar under it that
// fills from the left in 1.25 s; then the layer's background fades in to black over 0.5 s, the
// logo, bar and black backing are hidden, and the background fades out again in 0.25 s.
class LoadingLayer : public GameLayer {
public:
    static constexpr const char* kLogoPicture = "loading/01logo.png";
    static constexpr const char* kBarPicture = "loading/02logo.png";
    static constexpr float kFillSeconds = 1.25f;

    // Autoreleased; nullptr when the initialisation fails.
    static LoadingLayer* create();
    bool init() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // Hides the logo, the bar and the black backing.
    void hide_all();

    engine::Sprite* getLogo() const { return logo; }
    engine::ProgressTimer* getBar() const { return bar; }
    engine::Sprite* getBlack() const { return black; }

private:
    engine::Sprite* black = nullptr;
    engine::Sprite* logo = nullptr;
    engine::ProgressTimer* bar = nullptr;
};
