#pragma once
// Text of several fonts, sizes and colours with tappable links, from markup (RichTextMarkup.h).
//
// By default the node fits its text on unwrapped lines. With ignoreContentAdaptWithSize(false)
// and a content size, lines wrap at its width and run down from its top edge, also past a height
// of 0 (a top anchor then keeps the text below the position). A tap released on a link calls the
// link handler, or without one opens the address through the device (http and https only).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/GlyphQuads.h"
#include "engine/render/RichTextMarkup.h"

namespace engine {

class Texture2D;
class EventListenerTouchOneByOne;

class RichText : public Node {
public:
    using OpenUrlHandler = std::function<void(const std::string& url)>;
    // Keys of the defaults map.
    static const std::string KEY_FONT_FACE;                // font file
    static const std::string KEY_FONT_SIZE;                // points
    static const std::string KEY_FONT_COLOR_STRING;        // "#RRGGBB"
    static const std::string KEY_ANCHOR_FONT_COLOR_STRING; // links, "#0000FF" by default

    static RichText* createWithXML(const std::string& xml, const std::map<std::string, std::string>& defaults = {},
                                   OpenUrlHandler handler = nullptr);
    bool init() override;
    bool initWithXML(const std::string& xml, const std::map<std::string, std::string>& defaults,
                     OpenUrlHandler handler);

    void setOpenUrlHandler(OpenUrlHandler handler) { handler_ = std::move(handler); }
    void ignoreContentAdaptWithSize(bool ignore);
    void setContentSize(const Size& size) override;
    // Lays the text out again (setters do this by themselves).
    void formatText();

    // Links in node space, for hit tests.
    struct LinkBox {
        Rect rect;
        std::string url;
    };
    const std::vector<LinkBox>& getLinkBoxes() const { return links_; }
    // The plain text shown, line breaks as "\n".
    std::string getPlainText() const;
    // Opens the link under a node-space point; false when there is none.
    bool openLinkAt(const Vec2& nodePoint);

    void draw(Renderer* renderer, const AffineTransform& transform, const DisplayState& display) override;

private:
    const LinkBox* linkAt(const Vec2& nodePoint) const;

    RichDefaults defaults_;
    std::vector<RichRun> runs_;
    OpenUrlHandler handler_;
    bool adaptSize_ = true;
    Size customSize_;
    std::vector<GlyphQuad> quads_;
    std::vector<LinkBox> links_;
    std::string pressedUrl_;
};

}  // namespace engine
