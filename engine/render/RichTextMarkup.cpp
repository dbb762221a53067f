/*
 * Parses markup into runs of equally styled text. Colour runs and bare breaks are first rewritten
 * into XML, pugixml parses the result, and Walker goes down the tree, collecting runs in document
 * order. When parsing fails, the tags are cut from the original markup and the rest becomes one
 * run in the default style.
 */
#include "engine/render/RichTextMarkup.h"

#include <pugixml.hpp>

#include <cctype>
#include <cstdlib>
#include <regex>

namespace engine {

namespace {

std::string lower(std::string s) {
    // tolower is undefined for most negative values, which a signed char gives for UTF-8 bytes
    // beyond ASCII; hence the cast.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Rewrites the colour runs and bare <br> into XML.
std::string toXml(const std::string& markup) {
    // Six or eight hex digits, quoted or not. A colour by name does not match, stays invalid XML
    // and sends the whole markup down the plain-text path.
    static const std::regex colorOpen(R"(<color\s*=\s*["']?(#?[0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?)["']?\s*>)",
                                      std::regex::icase);
    static const std::regex colorClose(R"(</color\s*>)", std::regex::icase);
    static const std::regex bareBreak(R"(<br\s*>)", std::regex::icase);
    std::string s = std::regex_replace(markup, colorOpen, "<font color=\"$1\">");
    s = std::regex_replace(s, colorClose, "</font>");
    return std::regex_replace(s, bareBreak, "<br/>");
}

// Recursion carries the style: an element passes a changed copy down, so its siblings keep the
// outer one. The defaults are held by reference and must outlive the walker.
class Walker {
public:
    explicit Walker(const RichDefaults& d) : defaults_(d) {}

    void walk(const pugi::xml_node& node, const RichStyle& style) {
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                append(child.value(), style);
                continue;
            }
            if (child.type() != pugi::node_element) continue;
            const std::string name = lower(child.name());
            if (name == "br") {
                append("\n", style);
            } else if (name == "img") {
                continue;
            } else if (name == "a") {
                RichStyle s = style;
                s.url = child.attribute("href").value();
                // Replaces the colour of a surrounding font; a font inside the link can still
                // change it.
                s.color = defaults_.linkColor;
                walk(child, s);
            } else if (name == "font") {
                walk(child, fontStyle(child, style));
            } else {
                walk(child, style);  // unknown: its text stays
            }
        }
    }
    std::vector<RichRun> runs;

private:
    static RichStyle fontStyle(const pugi::xml_node& font, RichStyle s) {
        if (const auto face = font.attribute("face"); face && *face.value()) s.face = face.value();
        if (const auto size = font.attribute("size")) {
            char* end = nullptr;
            const float v = std::strtof(size.value(), &end);
            // A size that is no number, or not between 0 and 1000, keeps the surrounding one.
            if (end != size.value() && v > 0 && v < 1000) s.size = v;
        }
        if (const auto color = font.attribute("color")) parseHexColor(color.value(), s.color);
        return s;
    }
    void append(const std::string& text, const RichStyle& style) {
        if (text.empty()) return;
        // Text split by tags that change no style is joined again, while a line break stays a run
        // of its own.
        if (!runs.empty() && runs.back().text != "\n" && text != "\n" && sameStyle(runs.back().style, style)) {
            runs.back().text += text;
            return;
        }
        runs.push_back({text, style});
    }
    static bool sameStyle(const RichStyle& a, const RichStyle& b) {
        return a.face == b.face && a.size == b.size && a.color == b.color && a.url == b.url;
    }
    const RichDefaults& defaults_;
};

}  // namespace

bool parseHexColor(const std::string& text, Color4B& out) {
    std::string hex = text;
    if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Checked by hand, as strtoul would also take a sign or leading spaces. On failure out is left
    // untouched.
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    const unsigned long v = std::strtoul(hex.c_str(), nullptr, 16);
    // FF8000 gives red 255, green 128, blue 0, opaque; with eight digits the last two are the
    // alpha.
    if (hex.size() == 6) out = {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), 255};
    else out = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    return true;
}

std::string stripMarkup(const std::string& text) {
    std::string out;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag) out.push_back(c);
    }
    return out;
}

std::vector<RichRun> parseRichText(const std::string& markup, const RichDefaults& defaults) {
    pugi::xml_document doc;
    // The root allows several top-level elements and loose text. parse_ws_pcdata below keeps a
    // lone space between two tags, which pugixml drops by default.
    const std::string xml = "<root>" + toXml(markup) + "</root>";
    const auto result = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const std::string plain = stripMarkup(markup);
        if (plain.empty()) return {};
        return {{plain, defaults.style}};
    }
    Walker w(defaults);
    w.walk(doc.child("root"), defaults.style);
    return std::move(w.runs);
}

}  // namespace engine
