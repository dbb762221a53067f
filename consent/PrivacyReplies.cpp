/*
 * Turns an HTTP response or stored text into a JSON document that has passed size, syntax, depth
 * and root checks, and reads typed members out of it. Both reply parsers share one sequence of
 * checks and differ just in the page they require. The member look-ups all go through findMember
 * and return pointers into the document, which must therefore outlive them and stay unchanged
 * while they are used.
 */
#include "consent/PrivacyReplies.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <vector>

#include "engine/services/HttpRequest.h"

namespace consent {

namespace {

constexpr const char* kTextsPage = "mainPage";
constexpr const char* kDeletionPage = "dataRequestResponsePage";
// Optional, unlike the two pages above: a deletion reply is accepted without it.
constexpr const char* kLaunchPage = "onLaunchDeletionRequestedPage";

// How deeply arrays and objects nest in `root` (a scalar is 0), counted without recursion.
size_t depthOf(const rapidjson::Value& root) {
    struct Open {
        const rapidjson::Value* value;
        size_t depth;
    };
    // An explicit stack on the heap takes the place of call recursion, so hostile nesting cannot
    // exhaust the thread's stack.
    std::vector<Open> open{{&root, 0}};
    size_t deepest = 0;
    while (!open.empty()) {
        const Open top = open.back();
        open.pop_back();
        if (top.depth > deepest) deepest = top.depth;
        if (top.value->IsArray()) {
            for (const auto& v : top.value->GetArray()) open.push_back({&v, top.depth + 1});
            // An empty container has no child to push, so its own level is added here: [[]] counts
            // as 2, the same as [[1]].
            if (top.value->Empty()) deepest = std::max(deepest, top.depth + 1);
        } else if (top.value->IsObject()) {
            for (const auto& m : top.value->GetObject()) open.push_back({&m.value, top.depth + 1});
            if (top.value->ObjectEmpty()) deepest = std::max(deepest, top.depth + 1);
        }
    }
    return deepest;
}

// Parses without recursion; false for anything that is not JSON or nests too deeply.
bool parseBounded(const char* text, size_t size, rapidjson::Document& into) {
    into.Parse<rapidjson::kParseIterativeFlag>(text, size);
    // The depth is measured after the parse, so a false result can also leave a fully parsed
    // document in `into`.
    return !into.HasParseError() && depthOf(into) <= kMaxJsonDepth;
}

ReplyFault parseReply(const engine::HttpResponse* response, const char* requiredPage, rapidjson::Document& into) {
    if (!response) return ReplyFault::NoResponse;
    const long status = response->getStatusCode();
    // Both tests are needed: a transfer can complete and still carry a status such as 404.
    if (!response->succeeded() || status < 200 || status > 299) return ReplyFault::NotSucceeded;
    const auto& body = response->getBody();
    // Checked before parsing, so an oversized body costs no parse memory.
    if (body.size() > kMaxReplyBytes) return ReplyFault::TooLarge;
    if (!parseBounded(reinterpret_cast<const char*>(body.data()), body.size(), into)) return ReplyFault::NotJson;
    // The root's type is settled before the page is sought: a body of [] gives NotObject, while {}
    // gives MissingPage.
    if (!into.IsObject()) return ReplyFault::NotObject;
    if (!objectMember(into, requiredPage)) return ReplyFault::MissingPage;
    return ReplyFault::None;
}

}  // namespace

const char* describe(ReplyFault fault) {
    switch (fault) {
        case ReplyFault::None: return "usable";
        case ReplyFault::NoResponse: return "no response";
        case ReplyFault::NotSucceeded: return "not succeeded";
        case ReplyFault::TooLarge: return "too large";
        case ReplyFault::NotJson: return "not JSON";
        case ReplyFault::NotObject: return "not an object";
        case ReplyFault::MissingPage: return "no page";
    }
    // Reached just for a value outside the enumerators.
    return "";
}

ReplyFault parseTextsReply(const engine::HttpResponse* response, rapidjson::Document& into) {
    return parseReply(response, kTextsPage, into);
}

ReplyFault parseDeletionReply(const engine::HttpResponse* response, rapidjson::Document& into) {
    return parseReply(response, kDeletionPage, into);
}

bool parseJsonObject(std::string_view text, rapidjson::Document& into) {
    if (text.size() > kMaxReplyBytes) return false;
    return parseBounded(text.data(), text.size(), into) && into.IsObject();
}

std::string compactJson(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // Accept recurses once per nesting level; a document that passed parseBounded keeps that
    // within kMaxJsonDepth.
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string launchPageText(const rapidjson::Value& deletionReply) {
    const rapidjson::Value* page = deletionReply.IsObject() ? objectMember(deletionReply, kLaunchPage) : nullptr;
    // An empty page object yields "{}", which stays distinct from the "" of an absent page.
    return page ? compactJson(*page) : std::string();
}

const rapidjson::Value* findMember(const rapidjson::Value& object, const char* name) {
    // FindMember requires an object, so this test lets the look-ups be chained on values of any
    // type.
    if (!object.IsObject()) return nullptr;
    const auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

const rapidjson::Value* objectMember(const rapidjson::Value& object, const char* name) {
    const auto* v = findMember(object, name);
    return v && v->IsObject() ? v : nullptr;
}

const rapidjson::Value* arrayMember(const rapidjson::Value& object, const char* name) {
    const auto* v = findMember(object, name);
    return v && v->IsArray() ? v : nullptr;
}

std::optional<std::string> stringMember(const rapidjson::Value& object, const char* name) {
    const auto* v = findMember(object, name);
    if (!v || !v->IsString()) return std::nullopt;
    // Passing the length keeps a string whole even if it holds an escaped U+0000.
    return std::string(v->GetString(), v->GetStringLength());
}

std::optional<int> intMember(const rapidjson::Value& object, const char* name) {
    const auto* v = findMember(object, name);
    // Numbers are not converted: 7 is accepted, but 7.0 and 2147483648 give nullopt.
    if (!v || !v->IsInt()) return std::nullopt;
    return v->GetInt();
}

bool isTrueMember(const rapidjson::Value& object, const char* name) {
    const auto* v = findMember(object, name);
    // Neither the string "true" nor the number 1 counts.
    return v && v->IsTrue();
}

}  // namespace consent
