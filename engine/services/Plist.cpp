/*
 * Turns XML property lists into a tree of PlistValue, and reads points and rectangles from brace
 * texts. parsePlistFile fetches the text, parsePlistString loads it with pugixml, and convert
 * walks the elements recursively; one bad element fails the whole document, which then yields an
 * empty value. Lookups in the tree do not fail: a wrong type, key or index gives a shared empty
 * value or string, or the caller's default, so they can be chained.
 */
#include "engine/services/Plist.h"

#include <charconv>
#include <cstring>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"

namespace engine {

namespace {

// Bounds the recursion of convert, so a document nested too deeply is refused instead of
// exhausting the stack. The top element has depth 0.
constexpr int kMaxDepth = 256;

const PlistValue& emptyValue() {
    static const PlistValue none;
    return none;
}

std::string_view trim(std::string_view s) {
    const char* ws = " \t\r\n";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// Accepts blanks around the number and a leading plus sign, which from_chars itself rejects. The
// whole text must be used up: "12px" fails, though out already holds 12, so the result has to be
// checked. A value out of range for T fails too.
template <class T>
bool parseNumber(std::string_view text, T& out) {
    text = trim(text);
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Builds the value of one element; false when it is not a property-list value.
bool convert(const pugi::xml_node& node, int depth, PlistValue& out) {
    if (depth > kMaxDepth) return false;
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) {
        out = PlistValue::makeDict();
        // Consumes the children in pairs, a key and the next element, skipping comments between
        // them. Two keys in a row, or a last key with no value, fail the dict.
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") != 0) return false;
            pugi::xml_node valueNode = child.next_sibling();
            while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
            if (!valueNode || std::strcmp(valueNode.name(), "key") == 0) return false;
            PlistValue value;
            if (!convert(valueNode, depth + 1, value)) return false;
            out.insert(child.text().get(), std::move(value));
            // Steps onto the value, so the loop's own increment moves on to the next key.
            child = valueNode;
        }
        return true;
    }
    if (std::strcmp(name, "array") == 0) {
        out = PlistValue::makeArray();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            PlistValue value;
            if (!convert(child, depth + 1, value)) return false;
            out.append(std::move(value));
        }
        return true;
    }
    // Dates and data keep their text as written; base64 is not decoded.
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
        out = PlistValue::makeString(node.text().get());
        return true;
    }
    if (std::strcmp(name, "integer") == 0) {
        int64_t v = 0;
        if (!parseNumber(node.text().get(), v)) return false;
        out = PlistValue::makeInteger(v);
        return true;
    }
    if (std::strcmp(name, "real") == 0) {
        double v = 0;
        if (!parseNumber(node.text().get(), v)) return false;
        out = PlistValue::makeReal(v);
        return true;
    }
    if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        out = PlistValue::makeBool(name[0] == 't');
        return true;
    }
    return false;
}

// A small scanner over "{a,b}" texts.
class BraceScanner {
public:
    explicit BraceScanner(std::string_view s) : s_(s) {}
    bool expect(char c) {
        skipBlanks();
        if (pos_ >= s_.size() || s_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    bool number(float& out) {
        skipBlanks();
        size_t start = pos_;
        while (pos_ < s_.size() && s_[pos_] != ',' && s_[pos_] != '}' && s_[pos_] != ' ' && s_[pos_] != '\t')
            ++pos_;
        return parseNumber(s_.substr(start, pos_ - start), out);
    }
    bool pair(float& a, float& b) { return expect('{') && number(a) && expect(',') && number(b) && expect('}'); }
    bool atEnd() {
        skipBlanks();
        return pos_ == s_.size();
    }

private:
    void skipBlanks() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
    }
    std::string_view s_;
    size_t pos_ = 0;
};

}  // namespace

PlistValue PlistValue::makeString(std::string s) {
    PlistValue v(Type::String);
    v.string_ = std::move(s);
    return v;
}

PlistValue PlistValue::makeInteger(int64_t i) {
    PlistValue v(Type::Integer);
    v.integer_ = i;
    return v;
}

PlistValue PlistValue::makeReal(double d) {
    PlistValue v(Type::Real);
    v.real_ = d;
    return v;
}

PlistValue PlistValue::makeBool(bool b) {
    PlistValue v(Type::Bool);
    v.bool_ = b;
    return v;
}

const std::string& PlistValue::asString() const {
    static const std::string empty;
    return type_ == Type::String ? string_ : empty;
}

int64_t PlistValue::asInteger(int64_t defaultValue) const {
    if (type_ == Type::Integer) return integer_;
    // 2^63 is exact as a double; every double below it and at or above -2^63 fits.
    constexpr double kLimit = 9223372036854775808.0;
    // The fraction is cut off toward zero: 2.9 gives 2 and -2.9 gives -2. NaN fails the
    // comparisons and yields the default.
    if (type_ == Type::Real && real_ >= -kLimit && real_ < kLimit) return static_cast<int64_t>(real_);
    return defaultValue;
}

double PlistValue::asReal(double defaultValue) const {
    if (type_ == Type::Real) return real_;
    if (type_ == Type::Integer) return static_cast<double>(integer_);
    return defaultValue;
}

bool PlistValue::asBool(bool defaultValue) const { return type_ == Type::Bool ? bool_ : defaultValue; }

// Scans keys_ in insertion order; the same index in items_ holds the value. insert does not look
// for duplicates, so the first of two equal keys wins.
const PlistValue& PlistValue::operator[](std::string_view key) const {
    if (type_ == Type::Dict) {
        for (size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] == key) return items_[i];
    }
    return emptyValue();
}

// A key stored with an empty value counts as absent.
bool PlistValue::contains(std::string_view key) const { return !(*this)[key].isNone(); }

const PlistValue& PlistValue::operator[](size_t index) const {
    return type_ == Type::Array && index < items_.size() ? items_[index] : emptyValue();
}

const std::string& PlistValue::keyAt(size_t index) const {
    static const std::string empty;
    return type_ == Type::Dict && index < keys_.size() ? keys_[index] : empty;
}

void PlistValue::append(PlistValue v) {
    if (type_ == Type::Array) items_.push_back(std::move(v));
}

void PlistValue::insert(std::string key, PlistValue v) {
    if (type_ != Type::Dict) return;
    keys_.push_back(std::move(key));
    items_.push_back(std::move(v));
}

PlistValue parsePlistString(std::string_view xml) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    pugi::xml_node root = doc.child("plist");
    // Takes the first element below plist, passing over comments; further elements are ignored.
    pugi::xml_node top = root.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    PlistValue value;
    if (!parsed || !top || !convert(top, 0, value)) {
        ENGINE_LOG_WARN("malformed property list (%s)", parsed ? "not a property list" : parsed.description());
        // convert may have filled value partly before it failed, so a fresh empty one is returned
        // instead.
        return {};
    }
    return value;
}

PlistValue parsePlistFile(const std::string& path) {
    std::string text = FileUtils::getInstance().getStringFromFile(path);
    if (text.empty()) {
        ENGINE_LOG_WARN("property list %s is missing or empty", path.c_str());
        return {};
    }
    return parsePlistString(text);
}

// out is written only once the whole text has matched, and keeps its old value otherwise: "{3,
// -1.5}" gives 3 and -1.5, while "{3,4}x" fails at atEnd.
bool parsePlistPoint(std::string_view text, Vec2& out) {
    BraceScanner in(text);
    float x = 0, y = 0;
    if (!in.pair(x, y) || !in.atEnd()) return false;
    out = {x, y};
    return true;
}

bool parsePlistRect(std::string_view text, Rect& out) {
    BraceScanner in(text);
    float x = 0, y = 0, w = 0, h = 0;
    // Two pairs inside an outer pair of braces: "{{0,0},{64,32}}" gives x 0, y 0, w 64 and h 32.
    if (!in.expect('{') || !in.pair(x, y) || !in.expect(',') || !in.pair(w, h) || !in.expect('}') || !in.atEnd())
        return false;
    out = Rect(x, y, w, h);
    return true;
}

// Malformed text gives a default-constructed Vec2 and no error; a caller that must notice the
// failure needs parsePlistPoint.
Vec2 pointFromString(std::string_view text) {
    Vec2 p;
    parsePlistPoint(text, p);
    return p;
}

Rect rectFromString(std::string_view text) {
    Rect r;
    parsePlistRect(text, r);
    return r;
}

}  // namespace engine
