#pragma once
// Where the publisher's privacy service lives and how the game introduces itself to it.
//
// The values are settings, not secrets of the code: the defaults are placeholders, and a file
// "privacy_service.json" in the writable folder may give any of them:
//   {"host": "privacy.example.com", "apiToken": "<32 letters and digits>",
//    "bundleId": "com.example.game", "storeId": "com.example.game"}
// A value of the wrong form keeps its default; the token is never logged.
#include <chrono>
#include <string>

#include "engine/services/HttpRequest.h"

namespace consent {

struct PrivacyServiceConfig {
    std::string host;      // host name with an optional ":port"; requests use https://
    std::string apiToken;  // 32 letters and digits
    std::string bundleId;  // the app's bundle identifier
    std::string storeId;   // the app's id in the store; the bundle identifier by default
    // A PEM file of authorities to trust instead of the system's (a private or test server).
    std::string caFile;
    std::chrono::milliseconds connectTimeout = engine::HttpRequest::kDefaultConnectTimeout;
    std::chrono::milliseconds timeout = engine::HttpRequest::kDefaultTimeout;

    static PrivacyServiceConfig defaults();
};

// "privacy_service.json" in the writable folder.
std::string privacyServiceConfigPath();
// The defaults overlaid with the well-formed values of the file at `path`; a missing or damaged
// file gives the defaults.
PrivacyServiceConfig loadPrivacyServiceConfig(const std::string& path);

// The settings in force: read from the writable folder on first use, or as last set.
const PrivacyServiceConfig& privacyServiceConfig();
void setPrivacyServiceConfig(PrivacyServiceConfig config);
// Forgets the settings in force, so the next use reads the file again.
void resetPrivacyServiceConfig();

// The forms the values must have.
bool isServiceHost(const std::string& host);
bool isApiToken(const std::string& token);
bool isAppId(const std::string& id);

}  // namespace consent
