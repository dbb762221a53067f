/*
 * Sends a POST and turns the Date header of its answer into UTC seconds since 1970.
 * performDataRequest chooses the address and registers a callback; didReceiveData then gives the
 * delegate one of three results: failed transfer, unusable header, or a date that passed
 * parseWorldDate. Without a delegate the answer is dropped.
 */
#include "zq/ZQWorldTimeRequest.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <map>
#include <sstream>

#include "engine/services/Device.h"
#include "zq/ZQHTTPModel.h"
#include "engine/services/UserDefault.h"

namespace {

const std::map<std::string, int>& monthMap() {
    static const std::map<std::string, int> months = {
        {"Jan", 1}, {"Feb", 2}, {"Mar", 3}, {"Apr", 4},  {"May", 5},  {"Jun", 6},
        {"Jul", 7}, {"Aug", 8}, {"Sep", 9}, {"Oct", 10}, {"Nov", 11}, {"Dec", 12},
    };
    return months;
}

bool allDigits(const std::string& s) {
    // The empty check is needed because all_of is true for an empty range. The unsigned char
    // parameter keeps negative char values away from isdigit, where they are undefined.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(std::move(w));
    return out;
}

}  // namespace

int get_month_index(const std::string& name) {
    // The match is exact: "jan" and "January" both give -1, which parseWorldDate refuses.
    const auto it = monthMap().find(name);
    return it == monthMap().end() ? -1 : it->second;
}

std::optional<WorldDate> parseWorldDate(const std::string& rawHeaders) {
    std::string value = engine::findHeaderValue(rawHeaders, "Date");
    // Removes the weekday: "Tue, 03 Jan 2023 08:09:10 GMT" keeps what follows the comma, and
    // words() swallows the leading space.
    if (const size_t comma = value.find(','); comma != std::string::npos) value.erase(0, comma + 1);

    // day, month name, year, time of day, and the zone, which is always GMT in this form
    const std::vector<std::string> w = words(value);
    if (w.size() < 4 || w.size() > 5) return std::nullopt;
    if (w.size() == 5 && w[4] != "GMT" && w[4] != "UTC") return std::nullopt;
    const int month = get_month_index(w[1]);
    if (month < 0 || !allDigits(w[0]) || w[0].size() > 2 || !allDigits(w[2]) || w[2].size() != 4) return std::nullopt;

    WorldDate date;
    // The month goes in as a number, because strptime matches month names by locale. The example
    // becomes "03 1 2023 08:09:10".
    date.parts = {w[0], std::to_string(month), w[2], w[3]};
    const std::string text = date.parts[0] + " " + date.parts[1] + " " + date.parts[2] + " " + date.parts[3];
    const char* end = strptime(text.c_str(), "%d %m %Y %H:%M:%S", &date.calendar);
    // strptime succeeds once its format is used up, so text left over, as in "08:09:10x", must be
    // caught here.
    if (!end || *end != '\0') return std::nullopt;
    date.calendar.tm_isdst = 0;

    // The world clock is UTC: a change of the device's time zone never moves a cooldown.
    std::tm check = date.calendar;
    // timegm normalises the structure it is given, so it works on a copy that can be compared with
    // the parsed fields: 31 Feb in a 28-day February comes back as 3 March.
    const time_t seconds = timegm(&check);
    // 0 is refused too, since ZQWorldTime takes it to mean that no time is known.
    if (seconds <= 0 || seconds > INT_MAX) return std::nullopt;
    // A day the month does not have (31 Feb) would come back moved into the next month.
    if (check.tm_mday != date.calendar.tm_mday || check.tm_mon != date.calendar.tm_mon) return std::nullopt;
    date.seconds = static_cast<int>(seconds);
    return date;
}

// The callback captures this, so the request is detached before the object goes.
ZQWorldTimeRequest::~ZQWorldTimeRequest() { detachModelRequest(request_); }

std::string ZQWorldTimeRequest::getUrl(int index) const {
    const int i = index > 0 ? 1 : 0;
    const std::string stored = engine::UserDefault::getInstance().getStringForKey(kUrlSettingKeys[i], "");
    return engine::Device::isOpenableURL(stored) ? stored : kDefaultUrls[i];
}

void ZQWorldTimeRequest::performDataRequest(int urlRetryCount) {
    // A repeated call drops the earlier request first. Counts 0 to 15 then ask address 0, and 16
    // or more ask address 1.
    detachModelRequest(request_);
    // Only the Date header is read: the page itself is never downloaded.
    request_ = sendModelRequest(
        getUrl(urlRetryCount < kUrlSwitchCount ? 0 : 1), getRequestType(), getParams(),
        [this](engine::HttpClient* client, engine::HttpResponse* response) { didReceiveData(client, response); },
        true);
}

void ZQWorldTimeRequest::didReceiveData(engine::HttpClient*, engine::HttpResponse* response) {
    const engine::RefPtr<ZQWorldTimeRequest> keepAlive(this);  // the delegate lets go of us
    ZQWorldTimeDelegate* delegate = Delegate;
    if (!delegate) return;
    if (!response || !response->succeeded()) {
        delegate->didNotReceiveDataFrom(this);
        return;
    }
    // Set for any transfer that succeeded, even if its date then proves unusable.
    DidGetResponse = true;
    std::optional<WorldDate> date = parseWorldDate(response->getRawHeaders());
    if (!date) {
        delegate->didReceiveWrongDataFrom(this);
        return;
    }
    calendar_ = date->calendar;
    seconds_ = date->seconds;
    // The parts are moved out, so the calendar and seconds are what this object retains of the
    // answer.
    delegate->didReceiveDataFrom(this, seconds_, std::move(date->parts));
}
