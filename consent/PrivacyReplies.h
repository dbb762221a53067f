#pragma once
// Reading what the privacy service answers, and the pages stored from it.
//
// Replies are untrusted: they are parsed without deep recursion and only up to a size cap, and
// every member is checked for its type (a member of another type counts as absent).
#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class HttpResponse;
}

namespace consent {

// Larger reply bodies are refused unread.
constexpr size_t kMaxReplyBytes = 1u << 20;
// Deeper nesting is refused: nothing the service sends is deeper, and writing a value back out
// recurses.
constexpr size_t kMaxJsonDepth = 64;

// Why a reply cannot be used.
enum class ReplyFault {
    None,
    NoResponse,    // nothing came back
    NotSucceeded,  // the transfer failed, or the status is not 2xx
    TooLarge,      // the body is over kMaxReplyBytes
    NotJson,       // the body does not parse, or nests deeper than kMaxJsonDepth
    NotObject,     // its root is not an object
    MissingPage,   // the root lacks the page object the reply must carry
};
const char* describe(ReplyFault fault);

// The texts reply: on None, `into` holds it and its "mainPage" is an object.
ReplyFault parseTextsReply(const engine::HttpResponse* response, rapidjson::Document& into);
// The deletion reply: on None, `into` holds it and its "dataRequestResponsePage" is an object.
ReplyFault parseDeletionReply(const engine::HttpResponse* response, rapidjson::Document& into);

// Standard JSON whose root is an object, parsed iteratively, at most kMaxJsonDepth deep; false
// (and `into` unusable) otherwise.
bool parseJsonObject(std::string_view text, rapidjson::Document& into);
// The value as compact JSON text.
std::string compactJson(const rapidjson::Value& value);

// The page an accepted deletion leaves for the next launch, as compact JSON; "" when the reply
// carries none, or carries something that is not an object (such a page could never be shown).
std::string launchPageText(const rapidjson::Value& deletionReply);

// Member look-ups on an object value; nullptr / nullopt / false when absent or of another type.
const rapidjson::Value* findMember(const rapidjson::Value& object, const char* name);
const rapidjson::Value* objectMember(const rapidjson::Value& object, const char* name);
const rapidjson::Value* arrayMember(const rapidjson::Value& object, const char* name);
std::optional<std::string> stringMember(const rapidjson::Value& object, const char* name);
std::optional<int> intMember(const rapidjson::Value& object, const char* name);
// True only for the JSON value true.
bool isTrueMember(const rapidjson::Value& object, const char* name);

}  // namespace consent
