#pragma once
// An offscreen picture to draw nodes into:
//     rt->beginWithClear(0, 0, 0, 0); rt->render(card); rt->end(); rt->saveToFile("snapshot.png");
// Between begin and end, render(node) draws the node with its own transform, as if its parent
// sat at the texture's bottom-left corner. The result is a texture (getTexture, upright like any
// picture) shown by the node's sprite when the render texture itself is in the scene.
//
// Works without a window: with no renderer of ours in the director it draws with a shared
// offscreen one.
#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Image.h"

struct SDL_Texture;

namespace engine {

class Sprite;
class Texture2D;
class SDLRenderer;

class RenderTexture : public Node {
public:
    // w x h points; the pixels are that times the content scale factor, rounded.
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;
    bool initWithWidthAndHeight(int width, int height);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void render(Node* node);
    void end();
    // Stops drawing for now and keeps what was drawn in the renderer's copy, without the copy out
    // of it that end() makes and the copy into it that begin() makes: the next begin() goes on
    // with it (a picture drawn a piece a frame). The texture shows it after end().
    void pause();
    bool isDrawing() const { return target_ != nullptr && !paused_; }
    // For a picture drawn again and again (a snapshot made anew at every change): the renderer's
    // copy is kept after end(), and the next drawing goes on in it rather than in a fresh copy of
    // the pixels, as long as nothing changed them meanwhile. Twice the memory between drawings.
    void setKeepsTarget(bool keep);
    // Clears the whole picture (also outside begin/end).
    void clear(float r, float g, float b, float a);

    // Maps world points to the texture's points before drawing (default: identity). A frame
    // recorder scales and shifts the screen into a small texture with this.
    void setWorldToTexture(const AffineTransform& t) { worldToTexture_ = t; }
    const AffineTransform& getWorldToTexture() const { return worldToTexture_; }

    Texture2D* getTexture() const { return texture_; }
    Sprite* getSprite() const { return sprite_; }
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }

    // The picture, rows from the top.
    Image newImage() const;
    // PNG with alpha, written atomically; a relative name goes into the writable folder. The
    // call-back, when given, gets the full path once the file is written.
    bool saveToFile(const std::string& fileName,
                    const std::function<void(RenderTexture*, const std::string&)>& callback = {});

    void visit(Renderer* renderer, const AffineTransform& parentTransform, const DisplayState& parent) override;

private:
    void startDrawing();
    void dropPausedTarget();
    void dropKeptTarget();
    // The kept copy, when it still shows the pixels and its renderer draws.
    bool keptTargetHolds() const;

    Texture2D* texture_ = nullptr;  // retained; holds the pixels between drawings
    Sprite* sprite_ = nullptr;      // retained
    SDLRenderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;  // while drawing, and paused
    uint64_t rendererSerial_ = 0;    // renderer_'s
    bool paused_ = false;
    bool keepsTarget_ = false;
    SDL_Texture* kept_ = nullptr;  // the renderer's copy after end(), with keepsTarget_
    uint64_t keptVersion_ = 0;     // the texture's version it shows
    int pixelsWide_ = 0, pixelsHigh_ = 0;
    AffineTransform worldToTexture_;
};

}  // namespace engine
