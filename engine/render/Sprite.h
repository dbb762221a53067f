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
//
// A sprite may be drawn, its children with it, from one picture of itself while it holds still
// (StillSnapshot): a list's cell scrolled by a finger, a screen's header. Hidden, it lets the
// picture go.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class Texture2D;
class SDLRenderer;
class StillSnapshot;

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
    void visit(Renderer* renderer, const AffineTransform& parentTransform, const DisplayState& parent) override;
    void setVisible(bool visible) override;

    // Drawn from a picture of itself while it holds still: of all it draws on that backdrop
    // colour, copied without blending (for a sprite on a flat background of that colour, with
    // nothing drawn before it where it draws), or without one clear around what it draws. Off
    // (drawn part by part) by default.
    void drawFromPicture(std::optional<Color3B> backdrop);
    // After a change of its look the picture cannot see (StillSnapshot): made again.
    void forgetPicture();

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
    std::unique_ptr<StillSnapshot> still_;  // while drawn from a picture of itself
};

}  // namespace engine
