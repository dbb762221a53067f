#pragma once
// The two requests of the publisher's privacy service, built exactly as the service expects:
// the texts request (GET) and the data-deletion request (POST, compact JSON).
//
// Header values that come from the device are cleaned first: the language keeps only a code of
// two or three lower-case letters, and no value keeps a control character (no header injection).
// Query values are URL-encoded.
#include <string>
#include <string_view>
#include <vector>

#include "consent/PrivacyServiceConfig.h"
#include "engine/services/HttpRequest.h"

namespace consent {

// The game engine's name, as the service sees it in the User-Agent.
constexpr const char* kEngineName = "corvatta-engine";
constexpr const char* kPlatformName = "Android";
constexpr const char* kTextsPath = "/vantorra/data-request/1.0.0/get-data-request-texts";
constexpr const char* kDeletionPath = "/vantorra/data-request/1.1.0/process-request";
constexpr int kDeletionRequestType = 2;

// What the device tells the service about itself.
struct ClientFacts {
    std::string language;  // the device's language code
    std::string osInfo;    // the host's description of its operating system
    static ClientFacts current();
};

// The four analytics identifiers of the player, as the host answers them ("" for none).
struct AnalyticsIdentifiers {
    std::string advertiserId;
    std::string appSetId;
    std::string gameAnalyticsId;
    std::string appsFlyerId;
    static AnalyticsIdentifiers current();
};

struct PrivacyRequest {
    engine::HttpMethod method = engine::HttpMethod::Get;
    std::string url;
    std::vector<std::string> headers;  // "Name: value", in sending order
    std::string body;                  // empty for GET
};

PrivacyRequest buildTextsRequest(const PrivacyServiceConfig& config, const ClientFacts& client);
PrivacyRequest buildDeletionRequest(const PrivacyServiceConfig& config, const ClientFacts& client,
                                    const AnalyticsIdentifiers& ids);

// A new HTTP request (one reference, the caller's) carrying `request` and the config's timeouts
// and trusted authorities.
engine::HttpRequest* newHttpRequest(const PrivacyRequest& request, const PrivacyServiceConfig& config);

// The language as a header value: the code when it is 2 or 3 letters a-z, else "en".
std::string headerLanguage(std::string_view language);
// The text without CR, LF or any other control character.
std::string headerSafe(std::string_view text);
// Percent-encoding of everything but the unreserved characters A-Z a-z 0-9 - . _ ~.
std::string urlEncode(std::string_view text);

}  // namespace consent
