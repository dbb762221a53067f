#pragma once
// Text helpers of the privacy pages: the service's page markup rewritten into the engine's rich
// text, labels cut to a number of characters, and tags removed from warning lines.
#include <cstddef>
#include <string>

namespace consent {

// Replaces every occurrence of `pattern` in `text`, left to right; inserted text is never
// searched again, so a replacement that contains the pattern cannot loop. An empty pattern
// changes nothing.
void ReplaceSubString(std::string& text, const std::string& pattern, const std::string& replacement);

// The service's page markup in the engine's rich-text markup, by four rules applied in order:
// "<link" → "<a href", "</link>" → "</a>", "[COLOR]" → "0000FF", line feed → "<br/>".
std::string rewritePageMarkup(std::string text);

// Rich-text markup as the game shows it from a server: rewritten as above, and without the font
// files a tag could name (server text loads no files; links open only web addresses).
std::string serverPageMarkup(const std::string& content);

// The first `maxChars` code points of UTF-8 text followed by "...", when it has more; otherwise
// (or when it is not valid UTF-8) the text unchanged.
std::string truncateUtf8(const std::string& text, size_t maxChars);

// The text without its tags: every "<", ">" and whatever lies between a "<" and the next ">"
// is dropped; a "<" without a later ">" drops the rest.
std::string stripTags(const std::string& text);

}  // namespace consent
