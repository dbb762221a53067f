#pragma once
// The what's-new card, opened once after an update at the end of the first menu's intro. The
// game scene wires ok (and the back key) and removes the screen.
#include "scene/GameLayer.h"

class WhatsNewLayer : public GameLayer {
public:
    ~WhatsNewLayer() override;
    void animateOnEnter() override;

    ZQButton* getOkButton() const { return okButton; }
    engine::Sprite* getPopup() const { return popup; }

private:
    ZQButton* okButton = nullptr;
    engine::Sprite* popup = nullptr;
};
