/*
 * Prepares text from the privacy service for display, working on bytes throughout. Server markup
 * passes through two stages: fixed substitutions first, then a scan that copies everything except
 * the face attributes of font tags, so the filter sees the markup in its final form. Cutting a
 * label walks the text one UTF-8 sequence at a time, and one malformed sequence anywhere cancels
 * the cut. The functions share no state and can be called in any order.
 */
#include "consent/PageText.h"

#include <cctype>
#include <optional>
#include <string_view>

namespace consent {

namespace {

// The byte length of the UTF-8 sequence starting at `i`, or nothing when it is not a valid one
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, or cut short).
std::optional<size_t> sequenceLength(const std::string& s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    size_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // bounds of the second byte
    if (lead < 0x80) return 1;
    // Leads C0 and C1 fall through to the refusal because they could only begin overlong forms; C3
    // A9, for example, passes with n = 2.
    if (lead >= 0xC2 && lead <= 0xDF) n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return std::nullopt;
    }
    // Must come before the reads below, which would otherwise run past the end of a sequence that
    // is cut short.
    if (i + n > s.size()) return std::nullopt;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return std::nullopt;
    for (size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return std::nullopt;
    return n;
}

// Lowers the case of `s` alone, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The attributes of one tag (the text between its name and its ">") without any "face".
std::string withoutFace(std::string_view attributes) {
    std::string out;
    size_t i = 0;
    while (i < attributes.size()) {
        // Each pass takes one attribute together with the blanks before it, so dropping it leaves
        // no stray gap: from face="a.ttf" size="3" the part size="3" stays with its leading blank.
        const size_t start = i;
        while (i < attributes.size() && isBlank(attributes[i])) ++i;
        const size_t nameStart = i;
        while (i < attributes.size() && !isBlank(attributes[i]) && attributes[i] != '=') ++i;
        const std::string_view name = attributes.substr(nameStart, i - nameStart);
        // Looks ahead with `j` and moves `i` only if an equals sign follows; otherwise the blanks
        // belong to the next attribute.
        size_t j = i;
        while (j < attributes.size() && isBlank(attributes[j])) ++j;
        if (j < attributes.size() && attributes[j] == '=') {
            ++j;
            while (j < attributes.size() && isBlank(attributes[j])) ++j;
            if (j < attributes.size() && (attributes[j] == '"' || attributes[j] == '\'')) {
                const size_t close = attributes.find(attributes[j], j + 1);
                // A quote that never closes takes the rest of the text as its value.
                j = close == std::string_view::npos ? attributes.size() : close + 1;
            } else {
                while (j < attributes.size() && !isBlank(attributes[j])) ++j;
            }
            i = j;
        }
        if (!(name.size() == 4 && startsWithNoCase(name, "face"))) out.append(attributes.substr(start, i - start));
        if (i == start) ++i;  // never stall
    }
    return out;
}

// The ">" that ends the tag whose attributes start at `from`, skipping quoted values (an XML
// attribute value may hold a ">"); npos when the tag does not end.
size_t tagEnd(const std::string& markup, size_t from) {
    for (size_t i = from; i < markup.size(); ++i) {
        if (markup[i] == '>') return i;
        if (markup[i] == '"' || markup[i] == '\'') {
            // Lands on the closing quote, and the loop's increment then steps past it.
            i = markup.find(markup[i], i + 1);
            if (i == std::string::npos) return i;
        }
    }
    return std::string::npos;
}

}  // namespace

void ReplaceSubString(std::string& text, const std::string& pattern, const std::string& replacement) {
    if (pattern.empty()) return;
    for (size_t pos = text.find(pattern); pos != std::string::npos; pos = text.find(pattern, pos)) {
        text.replace(pos, pattern.size(), replacement);
        // Resumes behind the inserted text: replacing "a" by "aa" in "aaa" gives six letters and
        // ends.
        pos += replacement.size();
    }
}

std::string rewritePageMarkup(std::string text) {
    ReplaceSubString(text, "<link", "<a href");
    ReplaceSubString(text, "</link>", "</a>");
    ReplaceSubString(text, "[COLOR]", "0000FF");
    ReplaceSubString(text, "\n", "<br/>");
    return text;
}

std::string serverPageMarkup(const std::string& content) {
    const std::string markup = rewritePageMarkup(content);
    std::string out;
    out.reserve(markup.size());
    size_t pos = 0;
    // `pos` is the first byte not yet copied to `out`; each branch copies up to its new `pos`, so
    // nothing is lost or doubled.
    for (size_t open = markup.find('<'); open != std::string::npos; open = markup.find('<', pos)) {
        const std::string_view rest = std::string_view(markup).substr(open + 1);
        // The character after the name must end it, so a longer name such as "fontsize" is not
        // taken for a font tag.
        const bool font = startsWithNoCase(rest, "font") &&
                          (rest.size() == 4 || isBlank(rest[4]) || rest[4] == '>' || rest[4] == '/');
        const size_t close = font ? tagEnd(markup, open + 5) : std::string::npos;
        // For any other tag, or a font tag without an end, copies just through the opening
        // bracket, so that tags further on are still examined.
        if (close == std::string::npos) {
            out.append(markup, pos, open + 1 - pos);
            pos = open + 1;
            continue;
        }
        const size_t attrs = open + 5;
        out.append(markup, pos, attrs - pos);
        out += withoutFace(std::string_view(markup).substr(attrs, close - attrs));
        // Leaves the closing bracket uncopied; the next append picks it up.
        pos = close;
    }
    out.append(markup, pos, std::string::npos);
    return out;
}

std::string truncateUtf8(const std::string& text, size_t maxChars) {
    size_t count = 0, cut = std::string::npos;
    for (size_t i = 0; i < text.size(); ++count) {
        // Reached only if a further character exists: with maxChars 3, "abcd" is cut at byte 3
        // into "abc...", while "abc" never sets `cut` and stays whole.
        if (count == maxChars) cut = i;
        const auto n = sequenceLength(text, i);
        // The walk goes on past the cut for this check, so a bad byte at the very end also returns
        // the text uncut.
        if (!n) return text;
        i += *n;
    }
    if (cut == std::string::npos) return text;
    return text.substr(0, cut) + "...";
}

// Byte-wise scanning is enough for UTF-8, since no byte of a multi-byte character equals an angle
// bracket.
std::string stripTags(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag) out += c;
    }
    return out;
}

}  // namespace consent
