#pragma once
// A button of up to three pictures (normal, pressed, disabled), drawn nine-sliced when scale-9 is
// on, with an optional title. While pressed it shows the pressed picture, zoomed by the zoom
// scale when the pressed action is on; without a pressed picture the normal one zooms. Without a
// disabled picture a disabled button shows the normal one greyed. ENDED means released on it.
#include <string>

#include "engine/render/ui/Widget.h"

namespace engine {
class Label;
class Scale9Sprite;
}

namespace engine::ui {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = "");
    void loadTextureNormal(const std::string& file);
    void loadTexturePressed(const std::string& file);
    void loadTextureDisabled(const std::string& file);

    // Off (the default): the pictures stretch to the content size; on: nine-sliced.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets);
    void setContentSize(const Size& size) override;

    void setPressedActionEnabled(bool enabled) { pressedAction_ = enabled; }
    bool isPressedActionEnabled() const { return pressedAction_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& fontFile);
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    Label* getTitleLabel() const { return title_; }

    // The scale the pictures and title are drawn at now (1, or 1 + zoom while pressed).
    float getPressedScale() const;

protected:
    void onPressStateChanged() override { updateLook(); }
    void onEnabledChanged() override { updateLook(); }

private:
    void updateLook();
    void layoutChildren();
    Label* title();

    Node* content_ = nullptr;  // holds the pictures and title; zoomed while pressed
    Scale9Sprite* normal_ = nullptr;
    Scale9Sprite* pressed_ = nullptr;
    Scale9Sprite* disabled_ = nullptr;
    Label* title_ = nullptr;
    bool pressedLoaded_ = false, disabledLoaded_ = false;
    bool scale9_ = false;
    bool sizeSet_ = false;
    bool pressedAction_ = false;
    float zoomScale_ = 0.1f;
};

}  // namespace engine::ui
