#include "engine/services/Device.h"

#include <gtest/gtest.h>

#include "engine_services/TestSupport.h"

using engine::Device;
using testing_support::ScopedEnv;

namespace {

TEST(Device, LanguageCodeComesFromTheLocaleVariables) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    } cases[] = {
        {nullptr, nullptr, "fr_FR.UTF-8", "fr"},
        {"", "", "nb_NO.UTF-8", "nb"},
        {"de_AT", "it_IT", "fr_FR", "de"},
        {nullptr, "pt-BR", "fr_FR", "pt"},
        {nullptr, nullptr, "EN_us", "en"},
        {nullptr, nullptr, "fil_PH", "fil"},
        {nullptr, nullptr, "sr@latin", "sr"},
        {nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, "x", "en"},
        {nullptr, nullptr, "fr\r\nX-Injected: 1", "en"},
        {nullptr, nullptr, nullptr, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang ? c.lang : "(unset)");
        ScopedEnv all("LC_ALL", c.lcAll), messages("LC_MESSAGES", c.lcMessages), lang("LANG", c.lang);
        EXPECT_EQ(Device::getCurrentLanguageCode(), c.expected);
    }
}

TEST(Device, OpenURLStartsXdgOpenForWebAddressesOnly) {
    std::vector<std::vector<std::string>> started;
    Device::setSpawner([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    const char* refused[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "JavaScript://%0aalert(1)",
        "mailto:someone@example.com",
        "https://",
        "http:///etc/passwd",
        "ftp://example.com/",
        " https://example.com",
        "https://example.com/a b",
        "https://example.com/\n--help",
        "-https://example.com",
        "",
    };
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(Device::openURL(url));
    }
    EXPECT_TRUE(started.empty());

    const std::string url = "https://example.com/privacy?lang=fr&x=$(reboot)";
    EXPECT_TRUE(Device::openURL(url));
    EXPECT_TRUE(Device::openURL("HTTP://example.com"));
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", url}));
    Device::setSpawner(nullptr);
}

TEST(Device, MessageBoxAndVibrateReachTheirHandlers) {
    std::string seen;
    Device::setMessageBoxHandler([&](const std::string& m, const std::string& t) { seen = t + "|" + m; });
    Device::messageBox("Please check your\ninternet connection", "Warning");
    EXPECT_EQ(seen, "Warning|Please check your\ninternet connection");
    Device::setMessageBoxHandler(nullptr);
    Device::messageBox("headless: only a log line", "Warning");

    float vibrated = 0;
    Device::setVibrateHandler([&](float s) { vibrated = s; });
    Device::vibrate(0.5f);
    EXPECT_EQ(vibrated, 0.5f);
    Device::setVibrateHandler(nullptr);
}

}  // namespace
