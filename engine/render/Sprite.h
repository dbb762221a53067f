#pragma once
// A picture on the screen: a texture (or a plain white rectangle) with a texture rectangle,
// flipping, a blend function, and the node's colour and opacity as a tint.
//
// A sprite without a picture draws nothing until it is given a texture rectangle: that rectangle
// is the request for a plain one (a holder that only has a content size stays invisible).
//
// The texture rectangle is in the texture's points; the content size starts as its size, and a
// different content size stretches the picture. A rectangle larger than the texture tiles it when
// the texture repeats on that axis (Texture2D::setTexParameters), else it is cut at the edge.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class Texture2D;
class SDLRenderer;

class Sprite : public Node {
public:
    // Untextured: nothing to draw until setTextureRect asks for a white rectangle of that size.
    static Sprite* create();
    // From a file through the search paths and the texture cache. A missing file gives an empty
    // sprite (size zero, draws nothing), never nullptr.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);

    Sprite();
    ~Sprite() override;
    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);

    // A new picture from a file: the texture rect becomes the whole picture.
    virtual void setTexture(const std::string& file);
    // A new texture; the texture rect stays (nullptr: untextured).
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }

    // Sets the texture rect and the content size to its size.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer* renderer, const AffineTransform& transform, const DisplayState& display) override;

    // The picture drawn into `size` of node space, as quads of node-space rect and normalised
    // texture rect (the progress timer draws through this too).
    struct Quad {
        Rect rect;
        Rect uv;
    };
    void appendQuads(const Size& size, std::vector<Quad>& out) const;

protected:
    Texture2D* texture_ = nullptr;  // retained; nullptr: white
    Rect rect_;
    bool flippedX_ = false, flippedY_ = false;
    BlendFunc blend_;
};

}  // namespace engine
