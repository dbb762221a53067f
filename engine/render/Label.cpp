/*
 * Lays text out into glyph quads when a property changes and replays them on each draw. The
 * setters for text, font, size, box, alignment and line height store their value and call
 * relayout, which rebuilds the quads, line boxes, line count and content size together. Text
 * layout works in pixels and node space in points, so values are multiplied by the content scale
 * on the way in and divided by it on the way out.
 */
#include "engine/render/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/FontFace.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Utf8.h"

namespace engine {

Label* Label::create() { return createAutoreleased<Label>(); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    Label* l = create();
    l->fontFile_ = fontFile;
    l->fontSize_ = fontSize;
    l->dimensions_ = dimensions;
    l->hAlign_ = hAlign;
    l->vAlign_ = vAlign;
    l->text_ = text;
    l->relayout();
    return l;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    // A dot marks a file name: "fonts/a.ttf" is used as given, while "Arial" gets the default
    // face.
    const bool isFile = font.find('.') != std::string::npos;
    return createWithTTF(text, isFile ? font : FontFace::defaultFontPath(), fontSize, dimensions, hAlign, vAlign);
}

// Sets a font but does no layout, so face_ stays null until a setter or createWithTTF calls
// relayout.
bool Label::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    fontFile_ = FontFace::defaultFontPath();
    return true;
}

void Label::setString(const std::string& text) {
    // The same text is skipped only once a face exists; on a new label even setString("") must run
    // the first layout.
    if (text == text_ && face_) return;
    text_ = text;
    relayout();
}

void Label::setFontFile(const std::string& fontFile) {
    fontFile_ = fontFile;
    relayout();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    relayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = {std::max(0.0f, width), std::max(0.0f, height)};
    relayout();
}

void Label::setAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlign_ = h;
    vAlign_ = v;
    relayout();
}

void Label::setLineHeight(float height) {
    lineHeight_ = std::max(0.0f, height);
    relayout();
}

float Label::getLineHeight() const {
    if (lineHeight_ > 0 || !face_) return lineHeight_;
    return face_->lineSkip() / Director::getInstance().getContentScaleFactor();
}

void Label::relayout() {
    const float scale = Director::getInstance().getContentScaleFactor();
    // The face is chosen in whole pixels, at least 1: 12 points at scale 1.5 ask for 18.
    face_ = FontFace::get(fontFile_, static_cast<int>(std::lround(std::max(1.0f, fontSize_ * scale))));
    quads_.clear();
    lineBoxes_.clear();
    lines_ = 0;
    // Without a face the results stay cleared and the fixed dimensions alone give the size.
    if (!face_) {
        setContentSize(dimensions_);
        return;
    }
    std::vector<StyledChar> chars;
    // Carriage returns are dropped so that "\r\n" breaks the line once.
    for (char32_t cp : utf8::decode(text_))
        if (cp != U'\r') chars.push_back({cp, face_, 0});
    const std::vector<TextLine> lines = layoutText(chars, dimensions_.width * scale);
    lines_ = static_cast<int>(lines.size());

    const float lineH = getLineHeight();
    float textW = 0;
    for (const TextLine& l : lines) textW = std::max(textW, l.width / scale);
    const float textH = lines_ * lineH;
    const Size size{dimensions_.width > 0 ? dimensions_.width : textW, dimensions_.height > 0 ? dimensions_.height : textH};
    // y grows upwards, so top is the upper edge of the first line. In a box 100 high with 40 of
    // text it is 100 for TOP, 70 for CENTER and 40 for BOTTOM. Text of 140 centred in that box
    // starts at 120 and overflows equally at both ends.
    float top = size.height;
    if (dimensions_.height > 0 && vAlign_ == TextVAlignment::CENTER) top = size.height - (size.height - textH) / 2;
    if (dimensions_.height > 0 && vAlign_ == TextVAlignment::BOTTOM) top = textH;

    const float bitmapH = face_->height() / scale;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        const float lineTop = top - static_cast<float>(i) * lineH;
        const float w = line.width / scale;
        float x0 = 0;
        if (hAlign_ == TextHAlignment::CENTER) x0 = (size.width - w) / 2;
        if (hAlign_ == TextHAlignment::RIGHT) x0 = size.width - w;
        lineBoxes_.push_back({x0, lineTop - lineH, w, lineH});
        // Spare line height is split above and below the bitmap: a line of 20 with a bitmap of 16
        // starts it 2 lower.
        const float bitmapTop = lineTop - (lineH - bitmapH) / 2;
        for (const PlacedChar& c : line.chars) {
            const Glyph& g = face_->glyph(c.cp);
            // A glyph without a page has nothing to draw, and glyphQuad could not read its page
            // size.
            if (g.page < 0) continue;
            // glyphQuad expects the pen in pixels, so the line's start is scaled back before it is
            // added. White keeps the quads neutral, which lets draw apply the text colour without
            // a new layout.
            quads_.push_back(glyphQuad(*face_, g, c.x + x0 * scale, bitmapTop, scale, Color4B::WHITE));
        }
    }
    setContentSize(size);
}

void Label::draw(Renderer* renderer, const AffineTransform& transform, const DisplayState& display) {
    SDLRenderer* r = SDLRenderer::from(renderer);
    if (!r || quads_.empty()) return;
    const Color4B color{static_cast<uint8_t>(unsigned(textColor_.r) * display.color.r / 255),
                        static_cast<uint8_t>(unsigned(textColor_.g) * display.color.g / 255),
                        static_cast<uint8_t>(unsigned(textColor_.b) * display.color.b / 255),
                        static_cast<uint8_t>(unsigned(textColor_.a) * display.opacity / 255)};
    if (r->isInvisible(color.a)) return;
    drawGlyphQuads(*r, transform, quads_, color, blend_);
}

}  // namespace engine
