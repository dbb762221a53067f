#pragma once
// The scene the start-up sequence runs after its preloads. It shows the start-up picture, waits
// until the host's consent service has started, then decides once where the player goes first:
// the page due after a data-deletion request, the age gate, or the game. It is the one place
// that counts a session at launch.
#include "engine/core/Scene.h"

class LoadingScene : public engine::Scene {
public:
    // Plain (not enciphered) entries of the settings store that the consent screens keep.
    static constexpr const char* kAgeKey = "vantorra_age";                     // 0: none entered
    static constexpr const char* kShowAgeLaterKey = "vantorra_show_age_later";  // 1: put off

    // Autoreleased; nullptr when the initialisation fails.
    static LoadingScene* createScene();
    bool init() override;
    // Polls the consent service; routes once in the first frame it is ready.
    void update(float dt) override;
};
