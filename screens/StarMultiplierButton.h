#pragma once
// The main menu's star-multiplier offer: "x%i STAR" / "MULTIPLIER" / "10 MIN" over a video icon.
// It offers the multiplier in force plus one; the game scene reads the offer when it is clicked.
#include "widgets/ZQButton.h"

namespace engine {
class Label;
}

class StarMultiplierButton : public ZQButton {
public:
    static constexpr const char* kPicture = "star_multiplier/a01.png";
    static constexpr const char* kDisabledPicture = "star_multiplier/a04.png";

    static StarMultiplierButton* createButton();
    ~StarMultiplierButton() override = default;

    void prepare();
    // Recomputes the offer, its label and the picture; the flag changes nothing.
    void refresh_upgrade_level(bool);
    // The disabled picture when no rewarded video is ready; otherwise nothing.
    void set_button_disabled();
    void set_button_enabled() { refresh_upgrade_level(false); }

    void action_show(bool animated, float delay);
    void action_hide(bool animated, float delay);

    float getBaseScale() const { return baseScale; }
    void setBaseScale(float scale) { baseScale = scale; }
    int getOfferedMultiplier() const { return offeredMultiplier; }
    engine::Label* getOfferLabel() const { return offerLabel; }

private:
    float baseScale = 1.0f;
    int offeredMultiplier = 2;
    engine::Label* offerLabel = nullptr;
};
