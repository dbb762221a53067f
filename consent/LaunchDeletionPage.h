#pragma once
// The page an accepted data deletion leaves for the launches after it: the service's title, text
// and button, shown at every launch until the player taps the button once. The button forgets
// the page and goes on to the age gate (in a consent country before any age or score) or to a new
// game.
#include <string>

#include <rapidjson/document.h>

#include "engine/core/Scene.h"

class LaunchDeletionPage : public engine::Scene {
public:
    static constexpr const char* kStoredPageKey = "vantorra_data_deletion";
    // The button's label when the page gives none.
    static constexpr const char* kDefaultConfirmText = "Continue";

    // The page of a stored text (a JSON object), autoreleased; nullptr when the text is not one.
    static LaunchDeletionPage* createScene(const std::string& storedPage);
    // The page stored under "vantorra_data_deletion", or nullptr when none is stored. A stored
    // text that is not a JSON object could never be shown: it is deleted.
    static LaunchDeletionPage* createFromStoredPage();

    ~LaunchDeletionPage() override;
    bool init() override;
    bool initWithJson(const std::string& storedPage);
    void setupUI(const rapidjson::Value& page);
    void onStartPlayingPressed(engine::Ref* sender);

private:
    bool pressed = false;
};
