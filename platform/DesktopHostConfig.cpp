/*
 * Turns a JSON text into changes to a DesktopHostConfig, all or nothing. The parser builds a tree
 * of Fields, each pairing a key with a function that checks a value and stores it in a working
 * copy; Reader::object walks the JSON and hands each member to its Field. Nested objects go
 * through group, which calls object again with a longer path. The copy replaces the caller's
 * config once the whole text has passed.
 */
#include "platform/DesktopHostConfig.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <functional>
#include <string_view>
#include <vector>

namespace platform {

namespace {

using Value = rapidjson::Value;

// Reads one JSON object into fields through a table of keys; the first fault wins.
class Reader {
public:
    struct Field {
        // A view, not a copy: the key's text must outlive the Field. The table below uses string
        // literals.
        std::string_view key;
        std::function<bool(const Value&, const std::string& where)> read;
    };

    std::string error;

    // Returns false so that a reader can check and report in one statement. A later fault doesn't
    // overwrite the message already there.
    bool fail(const std::string& where, const char* expected) {
        if (error.empty()) error = "\"" + where + "\": expected " + expected;
        return false;
    }

    // Driven by the members present in the JSON, not by the table: a key left out is no fault and
    // its field keeps its value. A key given twice is read twice, and the last value stands.
    bool object(const Value& v, const std::string& where, const std::vector<Field>& fields) {
        if (!v.IsObject()) return fail(where.empty() ? "(top level)" : where, "an object");
        for (const auto& member : v.GetObject()) {
            std::string_view key(member.name.GetString(), member.name.GetStringLength());
            // The dotted path goes into messages: "outcome" inside "video" is reported as
            // "video.outcome".
            std::string path = where.empty() ? std::string(key) : where + "." + std::string(key);
            const Field* field = nullptr;
            for (const auto& f : fields)
                if (f.key == key) field = &f;
            // An unknown key is a fault, so a misspelt setting is reported instead of silently
            // having no effect.
            if (!field) {
                if (error.empty()) error = "unknown key \"" + path + "\"";
                return false;
            }
            // Stops at the first bad member, with those before it already stored; the parser's
            // working copy absorbs such half-done reads.
            if (!field->read(member.value, path)) return false;
        }
        return true;
    }

    Field flag(std::string_view key, bool& out) {
        // The function holds references to this Reader and to `out`, so the Field must not outlive
        // either. The same goes for the other makers below.
        return {key, [this, &out](const Value& v, const std::string& where) {
                    if (!v.IsBool()) return fail(where, "true or false");
                    out = v.GetBool();
                    return true;
                }};
    }

    Field text(std::string_view key, std::string& out) {
        return {key, [this, &out](const Value& v, const std::string& where) {
                    if (!v.IsString()) return fail(where, "a string");
                    out.assign(v.GetString(), v.GetStringLength());
                    return true;
                }};
    }

    // Seconds, at least 0, or (when `mayNever`) "never".
    Field delay(std::string_view key, double& out, bool mayNever = true) {
        return {key, [this, &out, mayNever](const Value& v, const std::string& where) {
                    if (mayNever && v.IsString() && std::string_view(v.GetString()) == "never") {
                        out = kNever;
                        return true;
                    }
                    // Whole numbers pass as well as fractions, so 2 and 2.5 are both good. A
                    // string other than "never" fails here, as does "never" itself where it isn't
                    // allowed.
                    if (!v.IsNumber() || v.GetDouble() < 0)
                        return fail(where, mayNever ? "seconds (0 or more) or \"never\""
                                                    : "seconds (0 or more)");
                    out = v.GetDouble();
                    return true;
                }};
    }

    Field outcome(std::string_view key, int& out) {
        return {key, [this, &out](const Value& v, const std::string& where) {
                    // IsInt is tested before GetInt, which needs an integer value; 1.0 is a double
                    // to RapidJSON and is refused.
                    if (!v.IsInt() || v.GetInt() < 0 || v.GetInt() > 2)
                        return fail(where, "0 (earned), 1 or 2 (not earned)");
                    out = v.GetInt();
                    return true;
                }};
    }

    Field group(std::string_view key, std::vector<Field> fields) {
        // The nested table is moved into the function, because the argument is gone by the time
        // the JSON is walked.
        return {key, [this, fields = std::move(fields)](const Value& v, const std::string& where) {
                    return object(v, where, fields);
                }};
    }
};

}  // namespace

bool parseDesktopHostConfig(const std::string& json, DesktopHostConfig& config, std::string& error) {
    rapidjson::Document doc;
    doc.Parse(json.data(), json.size());
    if (doc.HasParseError()) {
        error = std::string("not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError()) +
                " at offset " + std::to_string(doc.GetErrorOffset());
        return false;
    }

    // Starts from the current settings, so a text such as {"video": {"outcome": 0}} changes that
    // one value and keeps the rest. The Fields write into `c`, so a fault halfway leaves `config`
    // untouched.
    DesktopHostConfig c = config;
    Reader r;
    bool ok = r.object(doc, "",
        {r.delay("consentReadyAfter", c.consentReadyAfter),
         r.flag("consentCountry", c.consentCountry),
         r.flag("privacyCountry", c.privacyCountry),
         r.flag("consentOptIn", c.consentOptIn),
         r.flag("sawConsentWindow", c.sawConsentWindow),
         r.flag("internet", c.internet),
         r.group("video", {r.flag("available", c.videoAvailable),
                           r.delay("readyAfter", c.videoReadyAfter),
                           r.outcome("outcome", c.videoOutcome),
                           r.delay("outcomeAfter", c.videoOutcomeAfter, false)}),
         r.flag("interstitial", c.interstitialAvailable),
         r.flag("promotionSquare", c.promotionSquareAvailable),
         r.group("ids", {r.text("advertiser", c.advertiserId), r.text("appSet", c.appSetId),
                         r.text("gameAnalytics", c.gameAnalyticsId),
                         r.text("appsFlyer", c.appsFlyerId)}),
         r.text("os", c.osInfo),
         r.group("links", {r.text("facebook", c.links.facebook), r.text("twitter", c.links.twitter),
                           r.text("instagram", c.links.instagram),
                           r.text("facebookStudio", c.links.facebookStudio),
                           r.text("twitterStudio", c.links.twitterStudio),
                           r.text("instagramStudio", c.links.instagramStudio)})});
    if (!ok) {
        error = r.error;
        return false;
    }
    config = c;
    return true;
}

}  // namespace platform
