/*
 * Turns markup into positioned glyph quads and link boxes, and opens links on a tap. initWithXML()
 * parses the markup into runs; formatText() lays these out in pixels and stores the results in
 * points, y upwards. draw() and the touch listener use only what is stored, so whatever alters the
 * size or the wrapping must call formatText() again.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/Create.h"
#include "engine/render/FontFace.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Utf8.h"
#include "engine/render/Visibility.h"
#include "engine/services/Device.h"

namespace engine {

const std::string RichText::KEY_FONT_FACE = "KEY_FONT_FACE";
const std::string RichText::KEY_FONT_SIZE = "KEY_FONT_SIZE";
const std::string RichText::KEY_FONT_COLOR_STRING = "KEY_FONT_COLOR_STRING";
const std::string RichText::KEY_ANCHOR_FONT_COLOR_STRING = "KEY_ANCHOR_FONT_COLOR_STRING";

RichText* RichText::createWithXML(const std::string& xml, const std::map<std::string, std::string>& defaults,
                                  OpenUrlHandler handler) {
    return createOrNull<RichText>([&](RichText& r) { return r.initWithXML(xml, defaults, std::move(handler)); });
}

bool RichText::init() { return initWithXML("", {}, nullptr); }

bool RichText::initWithXML(const std::string& xml, const std::map<std::string, std::string>& defaults,
                           OpenUrlHandler handler) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    defaults_.style.face = FontFace::defaultFontPath();
    auto value = [&](const std::string& key) {
        auto it = defaults.find(key);
        return it == defaults.end() ? std::string() : it->second;
    };
    if (const std::string face = value(KEY_FONT_FACE); !face.empty()) defaults_.style.face = face;
    if (const std::string size = value(KEY_FONT_SIZE); !size.empty()) {
        // Text that is no number gives 0, which is refused, so the default size stays; 14px gives
        // 14.
        const float v = std::strtof(size.c_str(), nullptr);
        if (v > 0 && v < 1000) defaults_.style.size = v;
    }
    // A missing key comes as an empty string, which parseHexColor refuses, leaving the default
    // colour.
    parseHexColor(value(KEY_FONT_COLOR_STRING), defaults_.style.color);
    parseHexColor(value(KEY_ANCHOR_FONT_COLOR_STRING), defaults_.linkColor);
    handler_ = std::move(handler);
    runs_ = parseRichText(xml, defaults_);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* t, Event*) {
        const LinkBox* link = isShownInTree(this) ? linkAt(convertToNodeSpace(t->getLocation())) : nullptr;
        pressedUrl_ = link ? link->url : std::string();
        return link != nullptr;
    };
    listener->onTouchEnded = [this](Touch* t, Event*) {
        const LinkBox* link = linkAt(convertToNodeSpace(t->getLocation()));
        // Addresses are compared, not boxes: a link wrapped over two lines has two boxes, and a
        // press on one released on the other still counts.
        if (link && link->url == pressedUrl_) openLinkAt(convertToNodeSpace(t->getLocation()));
        pressedUrl_.clear();
    };
    listener->onTouchCancelled = [this](Touch*, Event*) { pressedUrl_.clear(); };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    formatText();
    return true;
}

void RichText::ignoreContentAdaptWithSize(bool ignore) {
    adaptSize_ = ignore;
    formatText();
}

void RichText::setContentSize(const Size& size) {
    // Remembered even while the node fits its text, for when fitting is switched off; until then
    // the next formatText() restores the text's size.
    customSize_ = size;
    Node::setContentSize(size);
    if (!adaptSize_) formatText();
}

void RichText::formatText() {
    const float scale = Director::getInstance().getContentScaleFactor();
    quads_.clear();
    links_.clear();
    std::vector<StyledChar> chars;
    for (size_t i = 0; i < runs_.size(); ++i) {
        const RichStyle& s = runs_[i].style;
        // Glyphs are made at pixel size: 14 points at a scale of 2 ask for a 28-pixel face.
        FontFace* face = FontFace::get(s.face, static_cast<int>(std::lround(std::max(1.0f, s.size * scale))));
        if (!face) continue;
        for (char32_t cp : utf8::decode(runs_[i].text))
            if (cp != U'\r') chars.push_back({cp, face, static_cast<int>(i)});
    }
    const float wrap = adaptSize_ ? 0.0f : customSize_.width * scale;
    const std::vector<TextLine> lines = layoutText(chars, wrap);

    float textW = 0, textH = 0;
    for (const TextLine& l : lines) {
        textW = std::max(textW, l.width / scale);
        textH += l.lineSkip / scale;
    }
    const Size size = adaptSize_ ? Size{textW, textH} : customSize_;
    // Lines hang from the top edge: with a height of 30 and lines of 10, their tops are at 30, 20
    // and 10; with a height of 0 they run into negative y.
    float lineTop = size.height;
    for (const TextLine& line : lines) {
        int ascent = 0;
        // The tallest ascent sets one baseline for the line. With ascents of 20 and 10, a scale of
        // 1 and the top at 100, the baseline is 80 and the smaller face's top is 90.
        for (const PlacedChar& c : line.chars) ascent = std::max(ascent, c.face->ascent());
        const float baseline = lineTop - ascent / scale;
        for (const PlacedChar& c : line.chars) {
            const RichStyle& style = runs_[static_cast<size_t>(c.style)].style;
            const Glyph& g = c.face->glyph(c.cp);
            if (!style.url.empty()) {
                const Rect box{c.x / scale, lineTop - line.lineSkip / scale, g.advance / scale, line.lineSkip / scale};
                // A character with the same address on the same line widens the last box; a new
                // line starts another, so a wrapped link has a box on each line.
                if (!links_.empty() && links_.back().url == style.url &&
                    std::fabs(links_.back().rect.getMinY() - box.getMinY()) < 0.01f) {
                    Rect& r = links_.back().rect;
                    r.size.width = std::max(r.size.width, box.getMaxX() - r.getMinX());
                } else {
                    links_.push_back({box, style.url});
                }
            }
            // Comes after the link code, so that a glyph without a page still belongs to the
            // tappable area.
            if (g.page < 0) continue;
            quads_.push_back(glyphQuad(*c.face, g, c.x, baseline + c.face->ascent() / scale, scale, style.color));
        }
        lineTop -= line.lineSkip / scale;
    }
    // Qualified, since the override would store this size in customSize_ and, when wrapping, call
    // formatText() again without end.
    Node::setContentSize(size);
}

std::string RichText::getPlainText() const {
    std::string out;
    for (const RichRun& r : runs_) out += r.text;
    return out;
}

// The pointer leads into links_ and holds only until the next formatText().
const RichText::LinkBox* RichText::linkAt(const Vec2& p) const {
    for (const LinkBox& l : links_)
        if (l.rect.containsPoint(p)) return &l;
    return nullptr;
}

bool RichText::openLinkAt(const Vec2& nodePoint) {
    const LinkBox* link = linkAt(nodePoint);
    if (!link) return false;
    const std::string url = link->url;  // the handler may change this node
    if (handler_) handler_(url);
    else Device::openURL(url);
    // True says that a link was there, not that the device opened it.
    return true;
}

void RichText::draw(Renderer* renderer, const AffineTransform& transform, const DisplayState& display) {
    SDLRenderer* r = SDLRenderer::from(renderer);
    if (!r || quads_.empty() || r->isInvisible(display.opacity)) return;
    drawGlyphQuads(*r, transform, quads_, Color4B(display.color, display.opacity), BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

}  // namespace engine
