// Reading the world second out of response headers.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

#include "zq/ZQWorldTimeRequest.h"

namespace {

constexpr int kJan3 = 1672733350;  // 2023-01-03 08:09:10 UTC

// Reduces a parse to its second or nothing, so the tables can list accepted and refused headers
// side by side. A refused header stays std::nullopt and is never turned into 0.
std::optional<int> secondsOf(const std::string& raw) {
    const auto date = parseWorldDate(raw);
    return date ? std::optional<int>(date->seconds) : std::nullopt;
}

}  // namespace

TEST(DateHeader, ParsesTheDateLineOnly) {
    struct Case {
        const char* raw;
        std::optional<int> seconds;
    };
    // The accepted rows pin what may vary: the case of the header name, the space after the colon
    // or the comma, the weekday and the line end. 1704067199 is one second before 2024 begins, and
    // 1709208000 needs the leap day. Refused rows yield nothing at all, not a partly read date.
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nDate: Tue, 03 Jan 2023 08:09:10 GMT\r\n\r\n", kJan3},
        {"HTTP/2 200\r\ndate: Tue, 03 Jan 2023 08:09:10 GMT\r\n\r\n", kJan3},
        {"Date: Tue, 03 Jan 2023 08:09:10 GMT", kJan3},  // no line end
        {"Date:Tue,03 Jan 2023 08:09:10 GMT\n", kJan3},
        {"Date: 03 Jan 2023 08:09:10 GMT\r\n", kJan3},  // no weekday
        {"Date: Sun, 31 Dec 2023 23:59:59 GMT\r\n", 1704067199},
        {"Date: Thu, 29 Feb 2024 12:00:00 GMT\r\n", 1709208000},
        // "Date" elsewhere than at the start of a line is not the Date header
        {"X-Date: Tue, 03 Jan 2023 08:09:10 GMT\r\nUpdate: Date: Tue, 03 Jan 2023 08:09:10 GMT\r\n", std::nullopt},
        {"Last-Modified: Mon, 02 Jan 2023 00:00:00 GMT\r\nDate: Tue, 03 Jan 2023 08:09:10 GMT\r\n", kJan3},
        {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", std::nullopt},
        {"", std::nullopt},
        {"Date:\r\n", std::nullopt},
        {"Date: sometime last week\r\n", std::nullopt},
        {"Date: Tue, 03 Foo 2023 08:09:10 GMT\r\n", std::nullopt},
        {"Date: Tue, 03 jan 2023 08:09:10 GMT\r\n", std::nullopt},
        {"Date: Tue, 31 Feb 2023 08:09:10 GMT\r\n", std::nullopt},
        {"Date: Tue, 03 Jan 2023 25:09:10 GMT\r\n", std::nullopt},
        {"Date: Tue, 03 Jan 2023 08:09 GMT\r\n", std::nullopt},
        {"Date: Tue, 03 Jan 23 08:09:10 GMT\r\n", std::nullopt},
        {"Date: Tue, 03 Jan 2023 08:09:10 CET\r\n", std::nullopt},
        {"Date: Tue, 03 Jan 2023 08:09:10 GMT extra\r\n", std::nullopt},
        {"Date: Thu, 01 Jan 1970 00:00:00 GMT\r\n", std::nullopt},  // 0 means "no world time"
        {"Date: Tue, 19 Jan 2038 03:14:08 GMT\r\n", std::nullopt},  // past a 32-bit second
    };
    for (const Case& c : cases) EXPECT_EQ(secondsOf(c.raw), c.seconds) << c.raw;
}

TEST(DateHeader, PartsAreDayMonthNumberYearAndTime) {
    const auto date = parseWorldDate("Date: Tue, 03 Jan 2023 08:09:10 GMT\r\n");
    ASSERT_TRUE(date);
    // The parts are text. The day keeps the digits it was sent with, so "03" stays "03" and "1"
    // stays "1", while the month name becomes a number without padding: Jan gives "1", Dec gives
    // "12".
    EXPECT_EQ(date->parts, (std::vector<std::string>{"03", "1", "2023", "08:09:10"}));
    const auto dec = parseWorldDate("Date: Fri, 1 Dec 2023 00:00:00 GMT\r\n");
    ASSERT_TRUE(dec);
    EXPECT_EQ(dec->parts, (std::vector<std::string>{"1", "12", "2023", "00:00:00"}));
}

TEST(DateHeader, TheDeviceTimeZoneDoesNotMoveTheWorldSecond) {
    const char* old = getenv("TZ");
    // Copied because setenv may invalidate the pointer getenv returned; after this, old serves
    // just to tell whether TZ was set.
    const std::string saved = old ? old : "";
    // POSIX zone strings count west as positive, so JST-9 is nine hours ahead of UTC. The last two
    // have summer time, which applies to the July date below but not to the January one.
    for (const char* zone : {"UTC0", "JST-9", "EST5EDT,M3.2.0,M11.1.0", "CET-1CEST,M3.5.0,M10.5.0/3"}) {
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(secondsOf("Date: Tue, 03 Jan 2023 08:09:10 GMT\r\n"), kJan3) << zone;
        // 180 days after kJan3 at the same time of day: 1672733350 + 180 * 86400 = 1688285350. A
        // conversion through local time would be off by the zone's offset here.
        EXPECT_EQ(secondsOf("Date: Sun, 02 Jul 2023 08:09:10 GMT\r\n"), 1688285350) << zone;
    }
    // An unset TZ and an empty one mean different zones to the C library, so an unset variable is
    // removed again and not set to "".
    if (old) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

TEST(DateHeader, MonthIndex) {
    EXPECT_EQ(get_month_index("Jan"), 1);
    EXPECT_EQ(get_month_index("Sep"), 9);
    EXPECT_EQ(get_month_index("Dec"), 12);
    // The match is exact: a lower-case or full month name gives -1, as an empty string does.
    EXPECT_EQ(get_month_index("dec"), -1);
    EXPECT_EQ(get_month_index("September"), -1);
    EXPECT_EQ(get_month_index(""), -1);
}
