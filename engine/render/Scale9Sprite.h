#pragma once
// A nine-slice picture: the corners keep their size, the edges stretch along one axis and the
// centre along both, to fill the content size. Cap insets name the centre rectangle in the
// picture's points (zero: the middle third each way). A content size smaller than the corners
// shrinks them in proportion.
#include <string>

#include "engine/core/Node.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class Texture2D;

class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithTexture(Texture2D* texture, const Rect& capInsets = Rect::ZERO);
    ~Scale9Sprite() override;

    bool init() override { return initWithTexture(nullptr, Rect::ZERO); }
    bool initWithFile(const std::string& file, const Rect& capInsets = Rect::ZERO);
    bool initWithTexture(Texture2D* texture, const Rect& capInsets = Rect::ZERO);

    // A new picture: the content size stays unless it was zero.
    void setTexture(const std::string& file);
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }

    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    Rect getCapInsets() const;  // the insets in force (zero resolved to the middle third)
    void setInsetLeft(float v);
    void setInsetTop(float v);
    void setInsetRight(float v);
    void setInsetBottom(float v);

    // The picture's own size in points.
    Size getOriginalSize() const;
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return contentSize_; }
    // Off: the whole picture stretches like a sprite.
    void setScale9Enabled(bool enabled) { scale9Enabled_ = enabled; }
    bool isScale9Enabled() const { return scale9Enabled_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }

    void draw(Renderer* renderer, const AffineTransform& transform, const DisplayState& display) override;

private:
    Texture2D* texture_ = nullptr;  // retained
    Rect capInsets_;
    bool scale9Enabled_ = true;
    BlendFunc blend_;
};

}  // namespace engine
