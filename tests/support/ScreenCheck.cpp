/*
 * Checks a drawn scene for layout and legibility faults and returns them as lines of text. Walk
 * goes through the node tree in drawing order and records what draws something; the rules then run
 * over that list, with Pixels keeping the texture images they read. inspect also draws the scene
 * three times: without labels, with the labels in one strong colour, and as it was. Comparing the
 * first two frames tells where a label can really be seen, and the later rules leave out labels
 * found hidden, so that step has to come before them. shoot saves the frame first and then hands
 * the scene to inspect.
 */
#include "support/ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "scene/GameLayer.h"
#include "widgets/ZQScrollView.h"

namespace screen_check {

using engine::Rect;
using engine::Vec2;

namespace {

// The game's own colour pairs go down to about 1.6 : 1 (white on the token family's mint, the grey
// setting names on the settings grey, white on the yellow price tag); 3 : 1 would fail most of its
// buttons. Under 1.5 : 1 text is plainly lost (white on a near-white bar, white on white).
constexpr float kMinContrast = 1.5f;
constexpr uint8_t kOpaque = 200;          // alpha from which a picture hides what is under it
constexpr float kHiddenShare = 0.9f;      // a label this much out of sight is not seen
constexpr float kCoveredShare = 0.02f;    // a picture over this much of a label's ink covers it
constexpr uint8_t kTransparentEdge = 64;  // the most alpha a round picture may have at an edge midpoint

// ---- geometry -----------------------------------------------------------------------------------

Rect intersection(const Rect& a, const Rect& b) {
    // The common part of two boxes. Boxes that merely touch have none: (0, 0, 10 x 10) and (10, 0,
    // 5 x 5) give x0 = x1 = 10 and so the default Rect, which empty() recognises.
    const float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}
// A negative size counts as empty too.
bool empty(const Rect& r) { return r.size.width <= 0 || r.size.height <= 0; }
Rect unite(const Rect& a, const Rect& b) {
    // An empty box adds nothing, so a union can be gathered from a default Rect without being
    // stretched to the origin: {} with (100, 100, 10 x 10) stays (100, 100, 10 x 10).
    if (empty(a)) return b;
    if (empty(b)) return a;
    const float x0 = std::min(a.getMinX(), b.getMinX()), y0 = std::min(a.getMinY(), b.getMinY());
    const float x1 = std::max(a.getMaxX(), b.getMaxX()), y1 = std::max(a.getMaxY(), b.getMaxY());
    return {x0, y0, x1 - x0, y1 - y0};
}
bool inside(const Rect& inner, const Rect& outer, float slack) {
    // The outer box is widened by the slack on its four sides, so rounding and soft glyph edges do
    // not count as running out.
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

std::string describe(const Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f, %.0f x %.0f)", r.origin.x, r.origin.y, r.size.width, r.size.height);
    return text;
}

// ---- colour -------------------------------------------------------------------------------------

float linear(uint8_t c) {
    // Undoes the sRGB curve, since luminance has to be summed in linear light. The straight part
    // serves the darkest values: 10 / 255 = 0.0392 takes it, 11 / 255 = 0.0431 takes the power.
    const float s = c / 255.0f;
    return s <= 0.03928f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
}
float luminance(float r, float g, float b) {
    // The channels come as floats because callers pass blended colours; they must lie in 0..255,
    // and the fraction is dropped. Black gives 0 and white 1.
    return 0.2126f * linear(static_cast<uint8_t>(r)) + 0.7152f * linear(static_cast<uint8_t>(g)) +
           0.0722f * linear(static_cast<uint8_t>(b));
}
// The order of the two does not matter. The result runs from 1 for equal luminance to 21 for white
// on black (1.05 / 0.05).
float contrast(float l1, float l2) { return (std::max(l1, l2) + 0.05f) / (std::min(l1, l2) + 0.05f); }

// ---- what was drawn -----------------------------------------------------------------------------

struct Drawn {
    // The pointers are borrowed from the scene, so an entry is good only while the scene's nodes
    // live.
    const engine::Node* node = nullptr;
    // At most one of label and sprite is set. With both null the entry is a Scale9Sprite or a
    // LayerColor.
    const engine::Label* label = nullptr;
    const engine::Sprite* sprite = nullptr;
    const engine::Node* screen = nullptr;  // the screen (layer) it belongs to
    // An index and not a pointer, because the list of entries moves in memory as it grows; -1 when
    // nothing holds it.
    int holder = -1;                       // index of the nearest drawn picture or panel around it
    engine::AffineTransform world;
    Rect clip;              // world rectangle it is cut to
    Rect box;               // world box as drawn (cut to the clip)
    std::vector<Rect> ink;  // labels: world boxes of the glyphs, cut to the clip
    // Opacity and colour are already multiplied by what the cascading parents hand down.
    uint8_t opacity = 255;
    engine::Color3B color;
    bool panel = false;  // draws something a label can sit in
};

// Pictures' pixels, read once per inspection.
class Pixels {
public:
    const engine::Image& of(const engine::Texture2D* texture) {
        auto it = images_.find(texture);
        // A std::map does not move its elements, so a reference given out earlier stays good when
        // another picture is added. An empty image is kept as well, so a failed read is not tried
        // again.
        if (it == images_.end()) it = images_.emplace(texture, texture->toImage()).first;
        return it->second;
    }

private:
    std::map<const engine::Texture2D*, engine::Image> images_;
};

// The alpha (0..255) the sprite draws at the world point, its opacity included; 0 outside it.
uint8_t alphaAt(const Drawn& d, const Vec2& world, Pixels& pixels) {
    // The entry must be a sprite; the callers check that first.
    const engine::Sprite& s = *d.sprite;
    // The quads are in node space, so the point is taken back there instead of turning the quads
    // into world space.
    const Vec2 p = d.world.inverse().apply(world);
    std::vector<engine::Sprite::Quad> quads;
    s.appendQuads(s.getContentSize(), quads);
    for (const engine::Sprite::Quad& q : quads) {
        // The corners are sorted so that a quad with a negative width or height is tested the same
        // way.
        const float x0 = std::min(q.rect.getMinX(), q.rect.getMaxX()),
                    x1 = std::max(q.rect.getMinX(), q.rect.getMaxX());
        const float y0 = std::min(q.rect.getMinY(), q.rect.getMaxY()),
                    y1 = std::max(q.rect.getMinY(), q.rect.getMaxY());
        // The first quad that contains the point decides.
        if (p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1) continue;
        // A sprite without a texture is a plain rectangle, filled throughout.
        if (!s.getTexture()) return d.opacity;
        const engine::Image& image = pixels.of(s.getTexture());
        if (image.empty()) return 0;
        const float u = q.uv.origin.x + (p.x - q.rect.origin.x) / q.rect.size.width * q.uv.size.width;
        // Node space runs up and image rows run down, so v is measured from the quad's top: a
        // point 25 above the bottom of a quad 100 high lies 0.75 of the way down its uv range.
        const float v = q.uv.origin.y + (q.rect.getMaxY() - p.y) / q.rect.size.height * q.uv.size.height;
        // At the far edge u can be 1, which would give the column just past the last one.
        const int px = std::clamp(static_cast<int>(u * image.getWidth()), 0, image.getWidth() - 1);
        const int py = std::clamp(static_cast<int>(v * image.getHeight()), 0, image.getHeight() - 1);
        // The picture's alpha times the entry's opacity: 200 under an opacity of 128 gives 100.
        return static_cast<uint8_t>(unsigned(image.getPixel(px, py).a) * d.opacity / 255);
    }
    return 0;
}

std::string oneLine(std::string text) {
    // A fault is one line of text, so line breaks inside a label become spaces.
    std::replace(text.begin(), text.end(), '\n', ' ');
    // A text of 41 characters becomes 37 and three dots, 40 in all.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// The picture's path below the size folder.
std::string pictureName(const engine::Texture2D* texture) {
    const std::string& path = texture->getPath();
    // The slashes on both sides keep "/HD/" from matching inside "/HDR/". The last occurrence
    // counts: "a/HD/ui/x.png" becomes "ui/x.png".
    for (const char* folder : {"/HDR/", "/HD/", "/SD/"}) {
        const size_t at = path.rfind(folder);
        if (at != std::string::npos) return path.substr(at + std::string(folder).size());
    }
    return path.empty() ? "a drawn picture" : path;
}

// Names an entry in a fault: its kind, the node's own name if it has one, and its place. For a
// label the place is the union of its visible glyph boxes, not its content box, so it points at
// the text itself.
std::string name(const Drawn& d) {
    std::string n;
    if (d.label)
        n = "label \"" + oneLine(d.label->getString()) + "\"";
    else if (d.sprite && d.sprite->getTexture())
        n = "picture " + pictureName(d.sprite->getTexture());
    else if (d.sprite)
        n = "plain rectangle";
    else
        n = "panel";
    if (!d.node->getName().empty()) n += " '" + d.node->getName() + "'";
    return n + " " + describe(d.label ? [&] {
        Rect all;
        for (const Rect& r : d.ink) all = unite(all, r);
        return all;
    }()
                                      : d.box);
}

// Walks the scene in drawing order, as Node::visit does.
class Walk {
public:
    explicit Walk(const Rect& frame) : frame_(frame) {}

    // clip, screen and holder are what the parent passes on; each call works on its own copies, so
    // a change made for one subtree does not reach its siblings.
    void visit(const engine::Node* node, const engine::AffineTransform& parentWorld, const engine::DisplayState& parent,
               const Rect& clip, const engine::Node* screen, int holder) {
        // A hidden node takes its whole subtree with it.
        if (!node->isVisible()) return;
        const engine::AffineTransform world = parentWorld * node->getNodeToParentTransform();
        engine::DisplayState mine;
        // Opacities multiply down the tree: 128 under 128 gives 64. The sum is done in unsigned
        // because the product does not fit a byte.
        mine.opacity = static_cast<uint8_t>(unsigned(node->getOpacity()) * parent.opacity / 255);
        const engine::Color3B c = node->getColor();
        mine.color = {static_cast<uint8_t>(unsigned(c.r) * parent.color.r / 255),
                      static_cast<uint8_t>(unsigned(c.g) * parent.color.g / 255),
                      static_cast<uint8_t>(unsigned(c.b) * parent.color.b / 255)};
        // Without cascading the children start from a default DisplayState, so neither this node's
        // opacity or tint nor what it inherited reaches them.
        engine::DisplayState down;
        if (node->isCascadeOpacityEnabled()) down.opacity = mine.opacity;
        if (node->isCascadeColorEnabled()) down.color = mine.color;
        // A GameLayer begins a screen of its own, for itself and what is under it; a nested one
        // replaces the outer. The rules use this to tell a popup's pictures from those of the
        // label's own screen.
        if (dynamic_cast<const GameLayer*>(node)) screen = node;

        // The clip can only shrink on the way down, so a scroll view inside another clipped node
        // is cut by both.
        Rect cut = clip;
        if (auto* r = dynamic_cast<const engine::ClippingRectangleNode*>(node); r && r->isClippingEnabled())
            cut = intersection(cut, engine::SDLRenderer::worldBox(world, r->getClippingRegion()));
        if (auto* v = dynamic_cast<const ZQScrollView*>(node); v && !empty(v->getDrawnClippingRect()))
            cut = intersection(cut, engine::SDLRenderer::worldBox(world, v->getDrawnClippingRect()));
        // With nothing left of the clip, no descendant can show either, so the subtree is skipped.
        if (empty(cut)) return;

        // A copy is sorted, so the scene's own child lists stay untouched. Children with the same
        // z order are drawn by arrival.
        std::vector<const engine::Node*> children(node->getChildren().begin(), node->getChildren().end());
        std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
            if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
            return a->getOrderOfArrival() < b->getOrderOfArrival();
        });
        // The children below the node are drawn before it, but it holds them all the same.
        const int self = record(node, world, mine, cut, screen, holder);
        // Labels and fully transparent pictures hold nothing; for their children the holder from
        // further up stays in force.
        const int held = self >= 0 && drawn[self].panel ? self : holder;
        size_t i = 0;
        // Children with a negative z order are drawn before the node itself.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
            visit(children[i], world, down, cut, screen, held);
        // The number is given after the negative children have taken theirs, so list position and
        // drawing order differ: a node with one child at z -1 sits at index 0 with order 1, the
        // child at index 1 with order 0. Rules about what lies on top must compare order, not
        // index.
        if (self >= 0) drawn[self].order = order_++;
        for (; i < children.size(); ++i) visit(children[i], world, down, cut, screen, held);
    }

    struct Entry : Drawn {
        int order = -1;
    };
    std::vector<Entry> drawn;

private:
    // Adds an entry for a node that draws something and returns its index, or -1 if there is
    // nothing to judge. The node's children are visited in both cases.
    int record(const engine::Node* node, const engine::AffineTransform& world, const engine::DisplayState& mine,
               const Rect& clip, const engine::Node* screen, int holder) {
        Entry d;
        d.node = node;
        d.world = world;
        d.clip = clip;
        d.opacity = mine.opacity;
        d.color = mine.color;
        d.screen = screen;
        d.holder = holder;
        const Rect content{0, 0, node->getContentSize().width, node->getContentSize().height};
        // Cut to the clip, so a node scrolled out of its view ends with an empty box and is
        // dropped further down.
        d.box = intersection(engine::SDLRenderer::worldBox(world, content), clip);
        if ((d.label = dynamic_cast<const engine::Label*>(node))) {
            // Glyphs cut away entirely are left out, so positions in ink do not match positions in
            // getGlyphQuads().
            for (const engine::GlyphQuad& q : d.label->getGlyphQuads()) {
                const Rect r = intersection(engine::SDLRenderer::worldBox(world, q.rect), clip);
                if (!empty(r)) d.ink.push_back(r);
            }
            // An empty text, or one scrolled out of view, has no visible glyph and gets no entry.
            if (d.ink.empty()) return -1;
        } else if ((d.sprite = dynamic_cast<const engine::Sprite*>(node))) {
            const engine::Texture2D* t = d.sprite->getTexture();
            // A texture that has no pixels draws nothing; a sprite with no texture at all is kept,
            // as a plain rectangle.
            if (t && !t->hasPixels()) return -1;
            // A fully transparent picture is still listed but cannot be the holder of a label.
            d.panel = d.opacity > 0;
        } else if (dynamic_cast<const engine::Scale9Sprite*>(node) || dynamic_cast<const engine::LayerColor*>(node)) {
            d.panel = d.opacity > 0;
        } else {
            return -1;
        }
        if (empty(d.box)) return -1;
        drawn.push_back(d);
        return static_cast<int>(drawn.size()) - 1;
    }

    Rect frame_;
    int order_ = 0;
};

// ---- the rules ----------------------------------------------------------------------------------

// A label's ink as sample points, and how much of it the frame shows.
struct LabelSight {
    // ink, glyph and shown run in parallel: the same index means the same point.
    std::vector<Vec2> ink;      // world points where its glyphs are solid
    std::vector<size_t> glyph;  // per point: which glyph
    std::vector<bool> shown;    // per point: the frame changes where the label is drawn
    size_t shownCount = 0;
    float step = 1;  // between ink points
    bool hidden = false;
    bool veiled = false;  // seen through the pictures of a later screen (a popup's veil)
};

// Points of the label's glyphs where the glyph is solid, a few thousand at most.
std::vector<Vec2> inkOf(const Walk::Entry& l, Pixels& pixels, float& step, std::vector<size_t>& glyphs) {
    // Lays a grid over the visible glyph boxes and keeps the points that fall on solid texture
    // pixels.
    float area = 0;
    for (const Rect& r : l.ink) area += r.size.width * r.size.height;
    // The step grows with the area so that large text costs no more than small: 40000 square units
    // give a step of about 3.2, anything up to 4000 a step of 1.
    step = std::max(1.0f, std::sqrt(area / 4000.0f));
    const engine::AffineTransform toNode = l.world.inverse();
    std::vector<Vec2> out;
    const std::vector<engine::GlyphQuad>& quads = l.label->getGlyphQuads();
    for (size_t g = 0; g < quads.size(); ++g) {
        const engine::GlyphQuad& q = quads[g];
        const engine::Image& page = pixels.of(q.page);
        if (page.empty()) continue;
        const Rect box = intersection(engine::SDLRenderer::worldBox(l.world, q.rect), l.clip);
        // Points sit in the middle of their grid cells, half a step in from the box's edge. The
        // holder rule relies on this when it turns points back into cells.
        for (float y = box.getMinY() + step / 2; y < box.getMaxY(); y += step)
            for (float x = box.getMinX() + step / 2; x < box.getMaxX(); x += step) {
                const Vec2 n = toNode.apply({x, y});
                const float u = q.uv.origin.x + (n.x - q.rect.origin.x) / q.rect.size.width * q.uv.size.width;
                const float v = q.uv.origin.y + (q.rect.getMaxY() - n.y) / q.rect.size.height * q.uv.size.height;
                const int px = static_cast<int>(u * page.getWidth()), py = static_cast<int>(v * page.getHeight());
                // From half alpha on a pixel counts as solid; the soft rim of a glyph would blur
                // the colour comparison and the contrast.
                if (page.getPixel(px, py).a >= 128) {
                    out.push_back({x, y});
                    // g counts through getGlyphQuads(), so the contrast rule can look up the
                    // glyph's rectangle with it.
                    glyphs.push_back(g);
                }
            }
    }
    return out;
}

// The frame's pixel under a world point (y up), or nothing outside it.
bool pixelAt(const engine::Image& frame, const engine::Size& points, const Vec2& p, engine::Color4B& out) {
    // World points are scaled to frame pixels, which may be finer: in a frame 1080 wide for 540
    // points, x = 100 is column 200.
    const int x = static_cast<int>(p.x * frame.getWidth() / points.width);
    // The frame's rows run down from the top, so y is turned over. y = 0 lands one row past the
    // last and counts as outside.
    const int y = static_cast<int>((points.height - p.y) * frame.getHeight() / points.height);
    if (x < 0 || y < 0 || x >= frame.getWidth() || y >= frame.getHeight()) return false;
    out = frame.getPixel(x, y);
    return true;
}

// The opaque part of a picture in world space (its transparent margins left out).
Rect opaqueBox(const Walk::Entry& d, Pixels& pixels) {
    // Panels and plain rectangles have no picture to look into, so their whole box counts.
    if (!d.sprite || !d.sprite->getTexture()) return d.box;
    const engine::Image& image = pixels.of(d.sprite->getTexture());
    const Rect tr = d.sprite->getTextureRect();
    const engine::Size tex = d.sprite->getTexture()->getContentSize();
    if (image.empty() || tex.width <= 0 || tex.height <= 0) return d.box;
    // The texture rect is in the texture's content units; these factors turn it into image pixels.
    const float sx = image.getWidth() / tex.width, sy = image.getHeight() / tex.height;
    const int x0 = std::max(0, static_cast<int>(tr.getMinX() * sx)),
              x1 = std::min(image.getWidth(), static_cast<int>(tr.getMaxX() * sx));
    const int y0 = std::max(0, static_cast<int>(tr.getMinY() * sy)),
              y1 = std::min(image.getHeight(), static_cast<int>(tr.getMaxY() * sy));
    // The bounds start turned inside out, so the first solid pixel sets them, and if there is none
    // maxX stays below minX.
    int minX = x1, maxX = x0 - 1, minY = y1, maxY = y0 - 1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (image.getPixel(x, y).a >= 32) {
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    if (maxX < minX) return {};
    // The mapping below assumes an unflipped picture, so a flipped one gets its whole box.
    if (d.sprite->isFlippedX() || d.sprite->isFlippedY() || tr.size.width <= 0 || tr.size.height <= 0) return d.box;
    // Texture pixels run down from the rect's top; node space runs up from its bottom.
    const engine::Size size = d.sprite->getContentSize();
    const float kx = size.width / (tr.size.width * sx), ky = size.height / (tr.size.height * sy);
    // The last solid row and column belong to the box, hence the + 1. With 100 x 100 pixels drawn
    // at 50 x 50 and rows 10 to 89 solid, ky is 0.5, the bottom is 50 - 90 * 0.5 = 5 and the
    // height 80 * 0.5 = 40.
    const Rect local{(minX - x0) * kx, size.height - (maxY + 1 - y0) * ky, (maxX + 1 - minX) * kx,
                     (maxY + 1 - minY) * ky};
    return intersection(engine::SDLRenderer::worldBox(d.world, local), d.clip);
}

// Whether the picture's own pixels (its texture rect) look like a disc: a square whose corners
// are clear and whose middle is filled all round; then the alpha at its four edge midpoints.
bool roundEdges(const engine::Sprite& s, Pixels& pixels, uint8_t edges[4]) {
    // edges is filled only when the result is true.
    if (!s.getTexture()) return false;
    const engine::Image& image = pixels.of(s.getTexture());
    const engine::Size tex = s.getTexture()->getContentSize();
    if (image.empty() || tex.width <= 0) return false;
    const Rect tr = s.getTextureRect();
    const float k = image.getWidth() / tex.width;
    const int x0 = static_cast<int>(std::lround(tr.getMinX() * k)),
              y0 = static_cast<int>(std::lround(tr.getMinY() * k));
    const int w = static_cast<int>(std::lround(tr.size.width * k)),
              h = static_cast<int>(std::lround(tr.size.height * k));
    // Too small to judge, not square to within a tenth of the width (4 pixels at 40), or a rect
    // that does not lie wholly in the image.
    if (w < 16 || h < 16 || std::abs(w - h) > w / 10 || x0 < 0 || y0 < 0 || x0 + w > image.getWidth() ||
        y0 + h > image.getHeight())
        return false;
    auto alpha = [&](float fx, float fy) {
        // Kept inside the picture's rect, so that a neighbour on the same texture is not read.
        const int x = std::clamp(x0 + static_cast<int>(fx * w), x0, x0 + w - 1);
        const int y = std::clamp(y0 + static_cast<int>(fy * h), y0, y0 + h - 1);
        return image.getPixel(x, y).a;
    };
    // Sixteen points, 22.5 degrees apart, on a ring at 0.40 of the size from the middle, which is
    // 80 % of the radius of a disc that fills the square. One clear point there and it is no disc.
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 8;
        if (alpha(0.5f + 0.40f * std::cos(a), 0.5f + 0.40f * std::sin(a)) < 128) return false;
    }
    // Four points on the diagonals, 0.56 of the size from the middle and so just outside a disc of
    // radius 0.5. A square or a slightly rounded one is filled there and drops out.
    for (float fx : {0.5f - 0.56f * 0.7071f, 0.5f + 0.56f * 0.7071f})
        for (float fy : {0.5f - 0.56f * 0.7071f, 0.5f + 0.56f * 0.7071f})
            if (alpha(fx, fy) > 16) return false;
    // The outermost row or column at its midpoint, in the order top, right, bottom, left that the
    // fault text names.
    edges[0] = image.getPixel(x0 + w / 2, y0).a;
    edges[1] = image.getPixel(x0 + w - 1, y0 + h / 2).a;
    edges[2] = image.getPixel(x0 + w / 2, y0 + h - 1).a;
    edges[3] = image.getPixel(x0, y0 + h / 2).a;
    return true;
}

// Part way through a fade: under an action with less than its full opacity (judged once settled).
bool fading(const Walk::Entry& d) {
    // At full opacity no fade can be under way, whatever actions run.
    if (d.opacity == 255) return false;
    // The parents are asked too, since a fade on a layer reaches the label through the cascade.
    // The kind of action is not looked at.
    for (const engine::Node* n = d.node; n; n = n->getParent())
        if (n->getNumberOfRunningActions() > 0) return true;
    return false;
}

bool overlap(const std::vector<Rect>& a, const std::vector<Rect>& b, float slack) {
    for (const Rect& r : a)
        for (const Rect& s : b) {
            // The shared part must exceed the slack in both directions; with a slack of 0, boxes
            // that merely touch do not overlap.
            const Rect i = intersection(r, s);
            if (i.size.width > slack && i.size.height > slack) return true;
        }
    return false;
}

}  // namespace

engine::Size screenSize() {
    const char* named = std::getenv("CORVATTA_SCREEN");
    int w = 0, h = 0;
    // Both numbers must be read and be positive; a value such as "720" alone falls back to the
    // default size.
    if (named && std::sscanf(named, "%dx%d", &w, &h) == 2 && w > 0 && h > 0)
        return {static_cast<float>(w), static_cast<float>(h)};
    return {540, 960};
}

std::string screenshotFolder(const std::string& folder) {
    const engine::Size s = screenSize();
    std::string dir = std::string(CORVATTA_BUILD_DIR) + "/screenshots/";
    // Sizes other than the default get a folder of their own, such as 720x1280/, so runs at
    // different sizes do not overwrite each other's pictures.
    if (s != engine::Size(540, 960))
        dir += std::to_string(static_cast<int>(s.width)) + "x" + std::to_string(static_cast<int>(s.height)) + "/";
    return dir + folder;
}

std::vector<std::string> inspect(engine::Scene& scene, engine::SDLRenderer& renderer, const std::string& screen) {
    const engine::Size points = renderer.getSizeInPoints();
    const Rect frame{0, 0, points.width, points.height};
    Walk walk(frame);
    // The scene's children are sorted as Walk sorts them, because their drawing order numbers run
    // on from one to the next. Each starts as its own screen, without a holder.
    for (const engine::Node* child : [&] {
             std::vector<const engine::Node*> top(scene.getChildren().begin(), scene.getChildren().end());
             std::stable_sort(top.begin(), top.end(), [](const engine::Node* a, const engine::Node* b) {
                 if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
                 return a->getOrderOfArrival() < b->getOrderOfArrival();
             });
             return top;
         }())
        walk.visit(child, scene.getNodeToParentTransform(), engine::DisplayState{}, frame, child, -1);
    const std::vector<Walk::Entry>& drawn = walk.drawn;
    const std::string at = screen + " @" + std::to_string(static_cast<int>(points.width)) + "x" +
                           std::to_string(static_cast<int>(points.height));
    std::vector<std::string> faults;
    Pixels pixels;

    // The scene drawn again without its labels (what lies behind them), then with every label in
    // a colour of its own (where they show), then as it was.
    std::vector<engine::Label*> labels;
    // The walk reads the scene as const; the cast is needed because the labels are hidden and
    // recoloured for a moment and then put back.
    for (const Walk::Entry& d : drawn)
        if (d.label) labels.push_back(const_cast<engine::Label*>(d.label));
    engine::Director& director = engine::Director::getInstance();
    for (engine::Label* label : labels) label->setVisible(false);
    director.drawScene();
    const engine::Image behind = renderer.readPixels();
    std::vector<engine::Color4B> colours;
    for (engine::Label* label : labels) {
        // Showing them again restores the state they had, since the walk records only visible
        // nodes.
        label->setVisible(true);
        // Kept in the order of labels, which the restoring loop goes by.
        colours.push_back(label->getTextColor());
        label->setTextColor({255, 0, 255, 255});
    }
    director.drawScene();
    const engine::Image probe = renderer.readPixels();
    // Colours are put back and the scene redrawn before the frames are checked, so a failed
    // read-back leaves the scene as it was too.
    for (size_t i = 0; i < labels.size(); ++i) labels[i]->setTextColor(colours[i]);
    director.drawScene();
    if (behind.empty() || probe.empty()) return {at + ": the frame cannot be read back"};

    // Where each label shows. One nearly all hidden (under a popup, faded out) is not seen.
    std::vector<LabelSight> sight(drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Walk::Entry& l = drawn[i];
        if (!l.label) continue;
        LabelSight& s = sight[i];
        s.ink = inkOf(l, pixels, s.step, s.glyph);
        s.shown.assign(s.ink.size(), false);
        // The labels drawn after it change colour in the probe too: what lies under them is not its own.
        std::vector<const Rect*> above;
        // Only glyph boxes that meet this label's are kept, which keeps the test at each ink point
        // short.
        for (const Walk::Entry& m : drawn)
            if (m.label && m.order > l.order)
                for (const Rect& r : m.ink)
                    if (overlap(l.ink, {r}, 0)) above.push_back(&r);
        for (size_t k = 0; k < s.ink.size(); ++k) {
            engine::Color4B b, p;
            if (!pixelAt(behind, points, s.ink[k], b) || !pixelAt(probe, points, s.ink[k], p)) continue;
            if (std::any_of(above.begin(), above.end(), [&](const Rect* r) { return r->containsPoint(s.ink[k]); }))
                continue;
            // The largest change in one channel counts, so a label that shows against its
            // background in a single channel is still found.
            const int change = std::max({std::abs(b.r - p.r), std::abs(b.g - p.g), std::abs(b.b - p.b)});
            // Small differences, up to 24 of 255, do not count as the label showing.
            if (change > 24) s.shown[k] = true, ++s.shownCount;
        }
        // Hidden if the text is nearly transparent (255 at an opacity of 20 gives 20, under 24) or
        // if too few points show: 50 of 1000 is under a tenth. With no ink points the second test
        // is 0 < 0, so such a label is not marked hidden and the later rules must cope with empty
        // ink.
        s.hidden = l.label->getTextColor().a * l.opacity / 255 < 24 || s.shownCount < (1 - kHiddenShare) * s.ink.size();
    }

    // Pictures of the label's own screen drawn over its ink; those of a later screen veil it.
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Walk::Entry& l = drawn[i];
        if (!l.label || sight[i].hidden) continue;
        const std::vector<Vec2>& ink = sight[i].ink;
        std::vector<bool> veiled(ink.size(), false);
        for (const Walk::Entry& p : drawn) {
            if (!p.sprite || p.order <= l.order || !overlap(l.ink, {p.box}, 0)) continue;
            if (p.screen != l.screen) {
                // Veiling is gathered point by point over the later screens' pictures, so several
                // that each cover a part add up.
                for (size_t k = 0; k < ink.size(); ++k)
                    if (!veiled[k] && p.box.containsPoint(ink[k]) && alphaAt(p, ink[k], pixels) >= 16) veiled[k] = true;
                continue;
            }
            // alphaAt already has the opacity in it, so a picture below kOpaque could not reach it
            // at any point; this saves the sampling.
            if (p.opacity < kOpaque) continue;
            size_t covered = 0;
            for (const Vec2& point : ink)
                if (p.box.containsPoint(point) && alphaAt(p, point, pixels) >= kOpaque) ++covered;
            // A few stray points are allowed: more than 20 of 1000 are needed for a fault, and for
            // small labels more than 2.
            if (covered > std::max<size_t>(2, kCoveredShare * ink.size()))
                faults.push_back(at + ": " + name(l) + " is covered by " + name(p) + " drawn above it");
        }
        // Veiled means more than half of the ink points.
        sight[i].veiled = std::count(veiled.begin(), veiled.end(), true) * 2 > static_cast<long>(ink.size());
    }

    // Labels over labels.
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].label || sight[i].hidden) continue;
        // Starting at i + 1 reports a pair once.
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            // The boxes must share more than one unit each way, since neighbouring glyph boxes may
            // touch without their ink meeting.
            if (!drawn[j].label || sight[j].hidden || !overlap(drawn[i].ink, drawn[j].ink, 1.0f)) continue;
            // Solid ink of one inside the glyphs of the other.
            const auto into = [](const std::vector<Vec2>& points, const std::vector<Rect>& boxes) {
                return std::count_if(points.begin(), points.end(), [&](const Vec2& p) {
                    return std::any_of(boxes.begin(), boxes.end(), [&](const Rect& r) { return r.containsPoint(p); });
                });
            };
            // Tested both ways, because a small label inside a large one may have its ink in the
            // other's boxes while the reverse hardly holds.
            if (into(sight[i].ink, drawn[j].ink) > 2 || into(sight[j].ink, drawn[i].ink) > 2)
                faults.push_back(at + ": " + name(drawn[i]) + " overlaps " + name(drawn[j]));
        }
    }

    // Labels in their holders.
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Walk::Entry& l = drawn[i];
        if (!l.label || sight[i].hidden) continue;
        // The box of its solid ink (glyph boxes carry a margin of their own).
        Rect ink;
        // A point stands for a grid cell one step wide, so the box is built from cells and not
        // from bare points.
        const float half = sight[i].step / 2;
        for (const Vec2& p : sight[i].ink) ink = unite(ink, {p.x - half, p.y - half, 2 * half, 2 * half});
        if (empty(ink)) continue;
        if (l.holder < 0) {
            if (!inside(ink, frame, 1.0f)) faults.push_back(at + ": " + name(l) + " runs off the screen");
            continue;
        }
        const Walk::Entry& h = drawn[l.holder];
        // Only the solid part of a picture is room for text; its transparent margin is not.
        const Rect room = opaqueBox(h, pixels);
        if (!inside(ink, room, 1.5f))
            faults.push_back(at + ": " + name(l) + " runs outside " + name(h) + " that holds it (its drawn part " +
                             describe(room) + ")");
    }

    // Contrast of the text, where it shows, against what lies behind it; text seen through a
    // popup's veil is meant to recede.
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Walk::Entry& l = drawn[i];
        if (!l.label || sight[i].hidden || sight[i].veiled || fading(l)) continue;
        const engine::Color4B text = l.label->getTextColor();
        // How much of the text's colour lands on the screen: alpha 255 at an opacity of 128 gives
        // about 0.5.
        const float a = text.a * l.opacity / 255.0f / 255.0f;
        // The label's tint multiplies the text colour, channel by channel.
        const float tr = text.r * l.color.r / 255.0f, tg = text.g * l.color.g / 255.0f,
                    tb = text.b * l.color.b / 255.0f;
        // Each glyph must read: the median contrast of its ink, over its shown points.
        struct Seen {
            float ratio;
            engine::Color4B behind;
        };
        std::map<size_t, std::vector<Seen>> byGlyph;
        for (size_t k = 0; k < sight[i].ink.size(); ++k) {
            engine::Color4B b;
            // Points where the label does not show would be measured against something other than
            // its surroundings.
            if (!sight[i].shown[k] || !pixelAt(behind, points, sight[i].ink[k], b)) continue;
            // The text is blended with the background before it is measured: white at 0.5 over
            // black is read as a grey of 127, not as white.
            const float lt = luminance(tr * a + b.r * (1 - a), tg * a + b.g * (1 - a), tb * a + b.b * (1 - a));
            byGlyph[sight[i].glyph[k]].push_back({contrast(lt, luminance(b.r, b.g, b.b)), b});
        }
        size_t worstGlyph = 0;
        // Starts above any possible ratio, so a label with no glyph to judge passes.
        Seen worst{1e9f, {}};
        for (auto& [g, seen] : byGlyph) {
            if (seen.size() < 6) continue;  // a sliver of a glyph
            // Puts the median in the middle without a full sort; of 6 points it is the one at
            // index 3. A median keeps a few points over a highlight or a dark line from deciding
            // for the glyph.
            std::nth_element(seen.begin(), seen.begin() + seen.size() / 2, seen.end(),
                             [](const Seen& x, const Seen& y) { return x.ratio < y.ratio; });
            // The least readable glyph stands for the label, so one lost letter is enough for a
            // fault.
            if (seen[seen.size() / 2].ratio < worst.ratio) worst = seen[seen.size() / 2], worstGlyph = g;
        }
        if (worst.ratio < kMinContrast) {
            char figure[200];
            // The text colour is given before blending, with its strength beside it, and the glyph
            // is counted from 1.
            std::snprintf(
                figure, sizeof figure,
                "%.2f : 1 (text %d, %d, %d at %.0f %% over %d, %d, %d) at its glyph %zu of %zu %s", worst.ratio,
                static_cast<int>(tr), static_cast<int>(tg), static_cast<int>(tb), a * 100, worst.behind.r,
                worst.behind.g, worst.behind.b, worstGlyph + 1, l.label->getGlyphQuads().size(),
                describe(engine::SDLRenderer::worldBox(l.world, l.label->getGlyphQuads()[worstGlyph].rect)).c_str());
            faults.push_back(at + ": " + name(l) + " has a contrast of " + figure + " against what lies behind it");
        }
    }

    // Round pictures, once per picture.
    std::vector<std::pair<const engine::Texture2D*, Rect>> seen;
    for (const Walk::Entry& d : drawn) {
        if (!d.sprite || !d.sprite->getTexture() || d.opacity == 0) continue;
        const std::pair<const engine::Texture2D*, Rect> key{d.sprite->getTexture(), d.sprite->getTextureRect()};
        // Texture and rectangle together make the picture, since several pictures can share a
        // texture. The first sprite that shows it is the one named in the fault.
        if (std::any_of(seen.begin(), seen.end(),
                        [&](const auto& k) { return k.first == key.first && k.second.equals(key.second); }))
            continue;
        // Noted before the test, so a picture that is not round is not examined again either.
        seen.push_back(key);
        uint8_t edges[4];
        if (!roundEdges(*d.sprite, pixels, edges)) continue;
        // One edge is enough: a disc cut on a single side has a high alpha at that midpoint alone.
        if (*std::max_element(edges, edges + 4) > kTransparentEdge)
            faults.push_back(at + ": round " + name(d) +
                             " is cut flat at its edges (alpha at the top, right, bottom, left midpoints: " +
                             std::to_string(edges[0]) + ", " + std::to_string(edges[1]) + ", " +
                             std::to_string(edges[2]) + ", " + std::to_string(edges[3]) + ")");
    }
    return faults;
}

std::vector<std::string> shoot(engine::Scene& scene, engine::SDLRenderer& renderer, const std::string& folder,
                               const std::string& name) {
    const std::string dir = screenshotFolder(folder);
    // Makes missing parent folders too and accepts one that exists; a real failure throws
    // std::filesystem::filesystem_error.
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/" + name + ".png";
    // Saved before inspect, which redraws the scene. If the file cannot be written, that is the
    // one fault returned and the scene is not inspected.
    if (!renderer.saveFrame(path)) return {"cannot write " + path};
    return inspect(scene, renderer, folder + "/" + name);
}

}  // namespace screen_check
