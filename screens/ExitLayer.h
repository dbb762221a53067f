#pragma once
// "QUIT THE GAME?" with yes and no, opened by the back key on the main menu. Yes ends the
// application (the stores are flushed first); the game scene wires no and removes the screen.
#include "scene/GameLayer.h"

class ExitLayer : public GameLayer {
public:
    ExitLayer() = default;
    ~ExitLayer() override;
    // False when the base layer cannot be built; nothing is shown then.
    bool init() override;

    ZQButton* getYesButton() const { return yesButton; }
    ZQButton* getNoButton() const { return noButton; }
    engine::Label* getQuestionLabel() const { return questionLabel; }
    engine::Sprite* getPopup() const { return popup; }

    // What yes does: saves the stores and asks the director to end the application.
    static void quit_game();

private:
    ZQButton* yesButton = nullptr;
    ZQButton* noButton = nullptr;
    engine::Label* questionLabel = nullptr;
    engine::Sprite* popup = nullptr;
};
