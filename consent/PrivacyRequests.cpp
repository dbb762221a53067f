/*
 * Assembles the privacy service's requests as plain values, then copies their settings onto an
 * engine HTTP request. The builders take configuration and device facts as arguments and query
 * nothing themselves; the two current() functions gather those facts from the host. Cleaning
 * happens where each value enters its header, query or body, so callers pass raw values. Nothing
 * is sent here.
 */
#include "consent/PrivacyRequests.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cctype>

#include "app/PlatformManager.h"
#include "engine/render/Utf8.h"
#include "engine/services/Device.h"

namespace consent {

namespace {

// Joins the host as it stands, so it must already have the form isServiceHost accepts; the scheme
// is fixed and cannot come from the settings.
std::string baseUrl(const PrivacyServiceConfig& config) { return "https://" + config.host; }

// The three lines both requests begin with.
std::vector<std::string> commonHeaders(const PrivacyServiceConfig& config, const ClientFacts& client) {
    // Each header must stay on one line: a token "x", CR, LF, "Y: 1" would go out as "xY: 1"
    // instead of starting a second header. The language needs no headerSafe, because
    // headerLanguage returns letters alone.
    return {
        "Authorization: Bearer " + headerSafe(config.apiToken),
        "Accept-Language: " + headerLanguage(client.language),
        std::string("User-Agent: ") + kEngineName + " (" + headerSafe(client.osInfo) + ")",
    };
}

std::string deletionBody(const PrivacyServiceConfig& config, const AnalyticsIdentifiers& ids) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    // Bytes that are not UTF-8 become U+FFFD: JSON must be valid UTF-8.
    auto member = [&w](const char* name, const std::string& value) {
        // Decoding and encoding again replaces the bad bytes before the writer sees them, as the
        // writer's default settings do not check the encoding.
        const std::string text = engine::utf8::encode(engine::utf8::decode(value));
        w.Key(name);
        w.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    };
    w.StartObject();
    member("bundleId", config.bundleId);
    member("storeId", config.storeId);
    member("platform", kPlatformName);
    w.Key("dataRequestType");
    w.Int(kDeletionRequestType);
    w.Key("requestData");
    w.StartObject();
    // An identifier the host does not have is still written, as an empty string, so the object has
    // the same four members in each request.
    member("AndroidAdvertiserId", ids.advertiserId);
    member("AppSetId", ids.appSetId);
    member("GameAnalyticsId", ids.gameAnalyticsId);
    member("AppsFlyerID", ids.appsFlyerId);
    // Closes requestData, and the next call closes the root; both are needed for complete JSON.
    w.EndObject();
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace

ClientFacts ClientFacts::current() {
    // Filled by position: both fields are strings, so swapping the values or the struct's fields
    // would still compile.
    return {engine::Device::getCurrentLanguageCode(), PlatformManager::getOperatingSystemInfo()};
}

AnalyticsIdentifiers AnalyticsIdentifiers::current() {
    // The order must match the fields of the struct, for the compiler cannot tell four strings
    // apart.
    return {PlatformManager::getAdvertiserId(), PlatformManager::getAppSetId(), PlatformManager::getGameAnalyticsId(),
            PlatformManager::getAppsFlyerID()};
}

PrivacyRequest buildTextsRequest(const PrivacyServiceConfig& config, const ClientFacts& client) {
    PrivacyRequest r;
    r.method = engine::HttpMethod::Get;
    // Dots and letters are unreserved, so a bundle id such as com.example.game appears unchanged
    // in the query.
    r.url = baseUrl(config) + kTextsPath + "?bundleId=" + urlEncode(config.bundleId) +
            "&platform=" + urlEncode(kPlatformName);
    r.headers = commonHeaders(config, client);
    return r;
}

PrivacyRequest buildDeletionRequest(const PrivacyServiceConfig& config, const ClientFacts& client,
                                    const AnalyticsIdentifiers& ids) {
    PrivacyRequest r;
    r.method = engine::HttpMethod::Post;
    r.url = baseUrl(config) + kDeletionPath;
    r.headers = commonHeaders(config, client);
    // Added for this request alone, since it is the one that carries a body.
    r.headers.emplace_back("Content-Type: application/json");
    r.body = deletionBody(config, ids);
    return r;
}

engine::HttpRequest* newHttpRequest(const PrivacyRequest& request, const PrivacyServiceConfig& config) {
    auto* http = new engine::HttpRequest();
    http->setUrl(request.url);
    http->setMethod(request.method);
    http->setHeaders(request.headers);
    // A body set on a GET request is ignored here.
    if (request.method == engine::HttpMethod::Post) http->setBody(request.body);
    http->setConnectTimeout(config.connectTimeout);
    http->setTimeout(config.timeout);
    http->setCaFile(config.caFile);
    return http;
}

std::string headerLanguage(std::string_view language) {
    // The value is taken whole or replaced, never trimmed: "fil" passes, while "pt-BR" and "EN"
    // both become "en".
    const bool letters = language.size() >= 2 && language.size() <= 3 &&
                         std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    return letters ? std::string(language) : std::string("en");
}

std::string headerSafe(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and
        // non-ASCII text would be dropped as control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) out += c;
    }
    return out;
}

std::string urlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            // Works byte by byte, high half first: a space (0x20) becomes %20, and é (C3 A9)
            // becomes %C3%A9. The unsigned value keeps both indexes within 0 to 15.
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

}  // namespace consent
