#pragma once
// A custom-drawn triangle strip: vertices in node space, each with its own colour and texture
// coordinates (0..1, v down). Vertex colours are drawn as given, times the displayed opacity; the
// node colour is not applied (trails keep their own colours per point).
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/SDLRenderer.h"

namespace engine {

class Texture2D;

class TriangleStripNode : public Node {
public:
    static TriangleStripNode* create();
    ~TriangleStripNode() override;

    void setTexture(Texture2D* texture);
    void setTexture(const std::string& file);
    Texture2D* getTexture() const { return texture_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // The strip: vertex i, i+1, i+2 make triangle i. Fewer than 3 vertices draw nothing.
    void setVertices(std::vector<Vertex> vertices) { vertices_ = std::move(vertices); }
    std::vector<Vertex>& vertices() { return vertices_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }

    void draw(Renderer* renderer, const AffineTransform& transform, const DisplayState& display) override;

private:
    Texture2D* texture_ = nullptr;  // retained; nullptr: plain colours
    BlendFunc blend_;
    std::vector<Vertex> vertices_;
    std::vector<Vertex> scratch_;
};

}  // namespace engine
