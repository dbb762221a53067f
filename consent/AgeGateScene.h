#pragma once
// The age gate: before the first game in a country with consent rules, the player drags a slider
// to their age (0 to 60) and confirms; confirming is possible from 16 on. The age goes to the
// host and into the plain settings ("vantorra_age"), and a new game scene takes over. The texts
// follow the device language, English where a language or text is missing. No way back.
#include <string>

#include "consent/AgeGateTexts.h"
#include "engine/core/Scene.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Widget.h"

namespace engine {
class Label;
namespace ui {
class Button;
}
}  // namespace engine

class AgeGateScene : public engine::Scene {
public:
    static constexpr const char* kAgeKey = "vantorra_age";
    static constexpr int kMaxAge = 60;
    static constexpr int kMinConfirmAge = 16;

    // The scene, autoreleased; nullptr when it cannot be built.
    static AgeGateScene* createScene();
    AgeGateScene();
    ~AgeGateScene() override;
    bool init() override;

    std::string getTranslationString(const std::string& language, const std::string& key) const;
    void sliderEvent(engine::Ref* sender, engine::ui::Slider::EventType type);
    void confirmButtonEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // The age a slider percent stands for: percent / 100 × 60, rounded half away from zero.
    static int ageForPercent(int percent);

    int getAge() const { return age; }
    engine::Label* getAgeLabel() const { return ageLabel; }
    engine::ui::Button* getConfirmButton() const { return confirmButton; }
    engine::ui::Slider* getSlider() const { return slider; }

private:
    int age = 0;
    engine::Label* ageLabel = nullptr;
    engine::ui::Button* confirmButton = nullptr;
    consent::AgeGateTextTable texts;
    engine::ui::Slider* slider = nullptr;
    bool confirmed = false;
};
