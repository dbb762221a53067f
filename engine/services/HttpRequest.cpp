/*
 * Stores a request's body and owner, and finds values by name in raw header text, which is how a
 * response answers getHeader.
 */
#include "engine/services/HttpRequest.h"

#include <cctype>

namespace engine {

namespace {

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view trimBlanks(std::string_view s) {
    const char* blanks = " \t\r\n";
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

}  // namespace

void HttpRequest::setBody(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    body_.assign(p, p + size);
}

void HttpRequest::setOwner(std::weak_ptr<const void> owner) {
    owner_ = std::move(owner);
    // An empty weak_ptr reports itself expired, so this flag tells a request that never had an
    // owner from one whose owner is gone.
    hasOwner_ = true;
}

std::string HttpResponse::getHeader(std::string_view name) const { return findHeaderValue(result_.headers, name); }

// Returns the first match, scanning line by line. Splitting at the first colon keeps later ones:
// "Host: a:80" gives "a:80". A status line such as "HTTP/1.1 200 OK" has no colon and is passed
// over.
std::string findHeaderValue(std::string_view raw, std::string_view name) {
    size_t start = 0;
    while (start < raw.size()) {
        size_t end = raw.find('\n', start);
        if (end == std::string_view::npos) end = raw.size();
        std::string_view line = raw.substr(start, end - start);
        size_t colon = line.find(':');
        if (colon != std::string_view::npos && equalsNoCase(trimBlanks(line.substr(0, colon)), name))
            return std::string(trimBlanks(line.substr(colon + 1)));
        start = end + 1;
    }
    return {};
}

}  // namespace engine
