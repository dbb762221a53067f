#pragma once
// One request of the world-time protocol: an empty POST to a widely used web server, of which
// only the Date header of the answer is read.
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/services/HttpRequest.h"

class ZQWorldTimeRequest;

// What a world-time request reports; answers arrive on the main thread.
class ZQWorldTimeDelegate {
public:
    // `seconds` is the world second of the Date header, `parts` its day, month number, year and
    // time of day ("03", "1", "2023", "08:09:10").
    virtual void didReceiveDataFrom(ZQWorldTimeRequest* request, int seconds, std::vector<std::string> parts) = 0;
    // No answer: the transfer failed.
    virtual void didNotReceiveDataFrom(ZQWorldTimeRequest* request) = 0;
    // An answer without a usable Date header.
    virtual void didReceiveWrongDataFrom(ZQWorldTimeRequest* request) = 0;

protected:
    ~ZQWorldTimeDelegate() = default;
};

// The month number of an English abbreviation ("Jan" is 1), -1 for anything else.
int get_month_index(const std::string& name);

// A Date header read as a world second (UTC) and its printed parts.
struct WorldDate {
    std::tm calendar{};
    int seconds = 0;
    std::vector<std::string> parts;
};

// The Date header of raw response headers in the IMF form "Tue, 03 Jan 2023 08:09:10 GMT" (the
// weekday may be missing); nothing when there is no such header or its value does not parse.
std::optional<WorldDate> parseWorldDate(const std::string& rawHeaders);

class ZQWorldTimeRequest : public engine::Ref {
public:
    // After this many answers without a usable Date header, the second address is asked.
    static constexpr int kUrlSwitchCount = 16;
    // Plain stored settings that replace the two addresses (http or https only).
    static constexpr const char* kUrlSettingKeys[2] = {"world_time_url_0", "world_time_url_1"};
    static constexpr const char* kDefaultUrls[2] = {"https://www.wikipedia.org/", "https://www.mozilla.org/"};

    ZQWorldTimeRequest() = default;
    ~ZQWorldTimeRequest() override;

    virtual std::string getParams() const { return {}; }
    // Address `index` (0 or 1): the stored setting when it is an http or https address, else the default.
    virtual std::string getUrl(int index) const;
    virtual int getRequestType() const { return 1; }  // POST
    virtual ZQWorldTimeDelegate* getDelegate() const { return Delegate; }
    virtual void setDelegate(ZQWorldTimeDelegate* delegate) { Delegate = delegate; }
    virtual bool getDidGetResponse() const { return DidGetResponse; }
    virtual void setDidGetResponse(bool v) { DidGetResponse = v; }

    // Sends the request to the first address, or to the second once `urlRetryCount` unusable
    // answers have come.
    void performDataRequest(int urlRetryCount);

protected:
    void didReceiveData(engine::HttpClient* client, engine::HttpResponse* response);

    engine::RefPtr<engine::HttpRequest> request_;
    ZQWorldTimeDelegate* Delegate = nullptr;
    bool DidGetResponse = false;
    std::tm calendar_{};
    int seconds_ = 0;
};
