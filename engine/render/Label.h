#pragma once
// Text in a TTF or OTF font. The font size is in points (drawn at size × content scale factor
// pixels). setString lays the text out at once, so the content size is right straight after.
//
// Dimensions (0, 0) fit the text; a width with height 0 wraps lines at that width and fits the
// height; both set give a fixed box in which the lines are aligned vertically too. "\n" breaks
// lines. The text colour is separate from the node colour; both tint the glyphs. Glyphs are
// rendered once per font and size into shared atlas pages, so changing the text is cheap.
// A missing font falls back to the default face.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/GlyphQuads.h"

namespace engine {

class FontFace;
class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
public:
    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP);
    // The desktop has no system fonts by name: the default face.
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return fontFile_; }
    void setFontSize(float size);  // points
    float getFontSize() const { return fontSize_; }

    void setDimensions(float width, float height);
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }
    const Size& getDimensions() const { return dimensions_; }
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(hAlign_, v); }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    // Distance between lines in points; 0 (the default) is the font's own.
    void setLineHeight(float height);
    float getLineHeight() const;

    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }

    int getStringNumLines() const { return lines_; }
    // Where line i (from the top) lies in node space, for hit tests of parts of the text.
    struct LineBox {
        float x, y, width, height;  // points
    };
    const std::vector<LineBox>& getLineBoxes() const { return lineBoxes_; }
    // The placed glyphs, each a box of node space around its ink.
    const std::vector<GlyphQuad>& getGlyphQuads() const { return quads_; }

    void draw(Renderer* renderer, const AffineTransform& transform, const DisplayState& display) override;

private:
    void relayout();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 12;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    float lineHeight_ = 0;
    Color4B textColor_ = Color4B::WHITE;
    BlendFunc blend_;
    FontFace* face_ = nullptr;
    std::vector<GlyphQuad> quads_;
    std::vector<LineBox> lineBoxes_;
    int lines_ = 0;
};

}  // namespace engine
