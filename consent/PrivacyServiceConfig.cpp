/*
 * Holds one process-wide set of service settings, built on first use by laying checked values from
 * a JSON file over built-in defaults. Each value is judged on its own, so one bad entry does not
 * discard the others. The loader returns a fresh value and leaves the shared settings alone; the
 * accessor, setter and reset are what touch them.
 */
#include "consent/PrivacyServiceConfig.h"

#include <rapidjson/document.h>

#include <cctype>
#include <optional>

#include "consent/PrivacyReplies.h"
#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"

#ifndef CORVATTA_STORE_APP_ID
// A build can define this beforehand to use another id.
#define CORVATTA_STORE_APP_ID "com.vantorra.corvatta"
#endif

namespace consent {

namespace {

constexpr const char* kConfigFile = "privacy_service.json";
constexpr const char* kDefaultHost = "privacy.vantorra.example";
constexpr const char* kDefaultToken = "PLACEHOLDER0TOKEN000000000000000";

// True for an empty string, so callers check the length themselves.
bool allOf(const std::string& s, bool (*ok)(unsigned char)) {
    for (unsigned char c : s)
        if (!ok(c)) return false;
    return true;
}

// Slash, at sign and colon are excluded, so a host name cannot bring a path or user part into the
// URL.
bool hostChar(unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; }
bool idChar(unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; }
bool alnum(unsigned char c) { return std::isalnum(c) != 0; }
bool digit(unsigned char c) { return std::isdigit(c) != 0; }

// An empty optional means "not loaded yet"; that is what reset returns to.
std::optional<PrivacyServiceConfig>& current() {
    static std::optional<PrivacyServiceConfig> config;
    return config;
}

// Takes the member when it is a string of the right form; says so when it is not.
void take(const rapidjson::Value& root, const char* name, bool (*valid)(const std::string&), std::string& into) {
    const auto* v = root.IsObject() ? findMember(root, name) : nullptr;
    // An absent member is normal and passes silently; the warning below is for one that is present
    // but unusable.
    if (!v) return;
    if (v->IsString() && valid(v->GetString())) {
        into = v->GetString();
        return;
    }
    // Names the member but not its value, which could be the token.
    ENGINE_LOG_WARN("privacy service settings: \"%s\" is not usable, the default stays", name);
}

}  // namespace

bool isServiceHost(const std::string& host) {
    const size_t colon = host.find(':');
    const std::string name = host.substr(0, colon);
    if (name.empty() || name.size() > 253 || !allOf(name, hostChar)) return false;
    // Must precede the port code: npos + 1 wraps to 0, and the whole host would be read as the
    // port.
    if (colon == std::string::npos) return true;
    const std::string port = host.substr(colon + 1);
    // The order matters: std::stoi runs only on one to five digits, so it can neither throw nor
    // overflow. "h:8443" passes; "h:", "h:0", "h:65536" and "h:1:2" do not.
    return !port.empty() && port.size() <= 5 && allOf(port, digit) && std::stoi(port) > 0 && std::stoi(port) < 65536;
}

bool isApiToken(const std::string& token) { return token.size() == 32 && allOf(token, alnum); }

bool isAppId(const std::string& id) { return !id.empty() && id.size() <= 255 && allOf(id, idChar); }

PrivacyServiceConfig PrivacyServiceConfig::defaults() {
    PrivacyServiceConfig c;
    c.host = kDefaultHost;
    c.apiToken = kDefaultToken;
    c.bundleId = CORVATTA_STORE_APP_ID;
    c.storeId = CORVATTA_STORE_APP_ID;
    return c;
}

std::string privacyServiceConfigPath() { return engine::FileUtils::getInstance().getWritablePath() + kConfigFile; }

PrivacyServiceConfig loadPrivacyServiceConfig(const std::string& path) {
    PrivacyServiceConfig config = PrivacyServiceConfig::defaults();
    auto& files = engine::FileUtils::getInstance();
    if (!files.isFileExist(path)) return config;
    rapidjson::Document doc;
    // The document copies its strings while parsing, so it does not depend on the file's text
    // afterwards.
    if (!parseJsonObject(files.getStringFromFile(path), doc)) {
        ENGINE_LOG_WARN("privacy service settings: %s is not a JSON object, the defaults stay", path.c_str());
        return config;
    }
    take(doc, "host", isServiceHost, config.host);
    take(doc, "apiToken", isApiToken, config.apiToken);
    take(doc, "bundleId", isAppId, config.bundleId);
    // Must stand between the two calls: a file that gives just bundleId sets both ids, and an
    // unusable storeId falls back to that bundleId rather than to the built-in id.
    config.storeId = config.bundleId;
    take(doc, "storeId", isAppId, config.storeId);
    return config;
}

const PrivacyServiceConfig& privacyServiceConfig() {
    // The returned reference shows later changes made by the setter, but must not be kept across a
    // reset, which destroys the object.
    auto& config = current();
    if (!config) {
        const std::string path = privacyServiceConfigPath();
        config = loadPrivacyServiceConfig(path);
        // Logged once per load, not on each access.
        if (config->host == kDefaultHost)
            ENGINE_LOG_INFO("privacy service: no host is set, so the privacy screens cannot fetch their texts; %s can name one",
                            path.c_str());
    }
    return *config;
}

// Takes the values without checking their forms and does not write the file; later reads use them
// until a reset.
void setPrivacyServiceConfig(PrivacyServiceConfig config) { current() = std::move(config); }

void resetPrivacyServiceConfig() { current().reset(); }

}  // namespace consent
