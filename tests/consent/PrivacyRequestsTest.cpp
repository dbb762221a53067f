// The privacy service's two requests, byte for byte, and the settings they are built from.
#include <gtest/gtest.h>

#include "consent/PrivacyRequests.h"
#include "consent/PrivacyServiceConfig.h"
#include "engine_services/TestSupport.h"

namespace consent {
namespace {

PrivacyServiceConfig exampleConfig() {
    PrivacyServiceConfig c = PrivacyServiceConfig::defaults();
    c.host = "privacy.example.com";
    c.apiToken = "abcdefghijklmnopqrstuvwxyz012345";
    c.bundleId = "com.example.game";
    c.storeId = "com.example.game";
    return c;
}

const ClientFacts kFrenchLinux{"fr", "Linux 6.1.0 x86_64"};

TEST(PrivacyRequestsTest, TextsRequestIsAPlainGetWithThreeHeaders) {
    const PrivacyRequest r = buildTextsRequest(exampleConfig(), kFrenchLinux);
    EXPECT_EQ(r.method, engine::HttpMethod::Get);
    EXPECT_EQ(r.url,
              "https://privacy.example.com/vantorra/data-request/1.0.0/get-data-request-texts"
              "?bundleId=com.example.game&platform=Android");
    EXPECT_EQ(r.headers, (std::vector<std::string>{
                             "Authorization: Bearer abcdefghijklmnopqrstuvwxyz012345",
                             "Accept-Language: fr",
                             "User-Agent: corvatta-engine (Linux 6.1.0 x86_64)",
                         }));
    EXPECT_EQ(r.body, "");
}

TEST(PrivacyRequestsTest, DeletionRequestPostsCompactJsonInMemberOrder) {
    PrivacyServiceConfig config = exampleConfig();
    config.storeId = "store.id";
    const PrivacyRequest r =
        buildDeletionRequest(config, kFrenchLinux, {"ad-1", "set \"2\"", "ga-3", "af-\xC3\xA9"});
    EXPECT_EQ(r.method, engine::HttpMethod::Post);
    EXPECT_EQ(r.url, "https://privacy.example.com/vantorra/data-request/1.1.0/process-request");
    EXPECT_EQ(r.headers, (std::vector<std::string>{
                             "Authorization: Bearer abcdefghijklmnopqrstuvwxyz012345",
                             "Accept-Language: fr",
                             "User-Agent: corvatta-engine (Linux 6.1.0 x86_64)",
                             "Content-Type: application/json",
                         }));
    EXPECT_EQ(r.body,
              R"({"bundleId":"com.example.game","storeId":"store.id","platform":"Android","dataRequestType":2,)"
              R"("requestData":{"AndroidAdvertiserId":"ad-1","AppSetId":"set \"2\"","GameAnalyticsId":"ga-3",)"
              "\"AppsFlyerID\":\"af-\xC3\xA9\"}}");
}

TEST(PrivacyRequestsTest, DeletionBodyWithoutIdentifiersHasFourEmptyStrings) {
    const PrivacyRequest r = buildDeletionRequest(exampleConfig(), {"en", ""}, {});
    EXPECT_EQ(r.body,
              R"({"bundleId":"com.example.game","storeId":"com.example.game","platform":"Android",)"
              R"("dataRequestType":2,"requestData":{"AndroidAdvertiserId":"","AppSetId":"","GameAnalyticsId":"",)"
              R"("AppsFlyerID":""}})");
    EXPECT_EQ(r.headers[2], "User-Agent: corvatta-engine ()");
}

TEST(PrivacyRequestsTest, DeviceTextsCannotInjectHeadersAndQueryValuesAreEncoded) {
    PrivacyServiceConfig config = exampleConfig();
    config.bundleId = "a b&c=d";
    const PrivacyRequest r = buildTextsRequest(config, {"fr\r\nX-Evil: 1", "Linux\r\nX-Evil: 1\t\x7F!"});
    EXPECT_EQ(r.url.substr(r.url.find('?')), "?bundleId=a%20b%26c%3Dd&platform=Android");
    EXPECT_EQ(r.headers[1], "Accept-Language: en");
    EXPECT_EQ(r.headers[2], "User-Agent: corvatta-engine (LinuxX-Evil: 1!)");

    struct Case {
        const char* language;
        const char* header;
    };
    for (const Case& c : {Case{"de", "de"}, Case{"fil", "fil"}, Case{"", "en"}, Case{"e", "en"}, Case{"EN", "en"},
                          Case{"engl", "en"}, Case{"d\xC3\xA9", "en"}}) {
        EXPECT_EQ(headerLanguage(c.language), c.header) << c.language;
    }
}

TEST(PrivacyRequestsTest, HttpRequestCarriesTheSettingsOfTheConfig) {
    PrivacyServiceConfig config = exampleConfig();
    config.caFile = "/tmp/ca.pem";
    config.timeout = std::chrono::milliseconds(1234);
    engine::RefPtr<engine::HttpRequest> http;
    {
        engine::HttpRequest* raw = newHttpRequest(buildDeletionRequest(config, kFrenchLinux, {}), config);
        http = raw;
        raw->release();
    }
    EXPECT_EQ(http->getMethod(), engine::HttpMethod::Post);
    EXPECT_EQ(http->getHeaders().size(), 4u);
    EXPECT_EQ(std::string(http->getBody().begin(), http->getBody().end()),
              buildDeletionRequest(config, kFrenchLinux, {}).body);
    EXPECT_EQ(http->getCaFile(), "/tmp/ca.pem");
    EXPECT_EQ(http->getTimeout(), std::chrono::milliseconds(1234));
}

TEST(PrivacyServiceConfigTest, FileOverridesOnlyWellFormedValues) {
    testing_support::ServiceFolders folders;
    const std::string file = privacyServiceConfigPath();
    const PrivacyServiceConfig defaults = PrivacyServiceConfig::defaults();
    EXPECT_TRUE(isServiceHost(defaults.host));
    EXPECT_TRUE(isApiToken(defaults.apiToken));
    EXPECT_TRUE(isAppId(defaults.bundleId));

    struct Case {
        const char* file;
        std::string host, token, bundle, store;
    };
    const std::string token = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    for (const Case& c : {
             Case{R"({"host":"p.example.org:8443","apiToken":"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345","bundleId":"x.y"})",
                  "p.example.org:8443", token, "x.y", "x.y"},
             Case{R"({"bundleId":"x.y","storeId":"s.t"})", defaults.host, defaults.apiToken, "x.y", "s.t"},
             Case{R"({"host":"evil.example/path?","apiToken":"short","bundleId":"a b","storeId":7})", defaults.host,
                  defaults.apiToken, defaults.bundleId, defaults.storeId},
             Case{R"({"host":"h:0"})", defaults.host, defaults.apiToken, defaults.bundleId, defaults.storeId},
             Case{"not json", defaults.host, defaults.apiToken, defaults.bundleId, defaults.storeId},
             Case{"[1,2]", defaults.host, defaults.apiToken, defaults.bundleId, defaults.storeId},
         }) {
        SCOPED_TRACE(c.file);
        testing_support::writeFile(file, c.file);
        resetPrivacyServiceConfig();
        const PrivacyServiceConfig& got = privacyServiceConfig();
        EXPECT_EQ(got.host, c.host);
        EXPECT_EQ(got.apiToken, c.token);
        EXPECT_EQ(got.bundleId, c.bundle);
        EXPECT_EQ(got.storeId, c.store);
    }
    EXPECT_EQ(loadPrivacyServiceConfig(folders.writable() + "missing.json").host, defaults.host);
    resetPrivacyServiceConfig();
}

}  // namespace
}  // namespace consent
