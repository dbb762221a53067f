/*
 * Keeps scores in a map and hands the whole map as JSON to a background writer after a new best.
 * Loading fills the map from disk and decides whether writing is allowed; submitting compares a
 * score with three stored bests and updates the map at once. Day and week bests carry the period
 * they belong to, so they expire by comparison and nothing has to reset them.
 */
#include "platform/LocalLeaderboards.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"

namespace platform {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Division rounds toward zero, so times before 1970 need a correction: -1 gives quotient 0 and
// remainder -1, hence day -1.
int64_t dayOf(int64_t unixTime) {
    int64_t day = unixTime / kSecondsPerDay;
    return unixTime % kSecondsPerDay < 0 ? day - 1 : day;
}

// 1970-01-01 was a Thursday: shifting by three days makes weeks start on Mondays.
int64_t weekOf(int64_t day) {
    int64_t shifted = day + 3;
    // Subtracting 6 rounds negative values down: shifted -1 gives -7 / 7 = -1, not 0. Day 19700
    // gives 19703 / 7 = week 2814.
    return shifted >= 0 ? shifted / 7 : (shifted - 6) / 7;
}

// Only "best" must be present; another absent key keeps its default, but a present value that is
// no integer rejects the entry. On false, `e` may be partly filled, so the caller drops it.
bool readEntry(const rapidjson::Value& v, LocalLeaderboards::Entry& e) {
    if (!v.IsObject()) return false;
    auto number = [&v](const char* key, auto& out, bool required) {
        auto it = v.FindMember(key);
        if (it == v.MemberEnd()) return !required;
        if (!it->value.IsInt64()) return false;
        out = static_cast<std::decay_t<decltype(out)>>(it->value.GetInt64());
        return true;
    };
    return number("best", e.best, true) && number("day", e.day, false) &&
           number("dayBest", e.dayBest, false) && number("week", e.week, false) &&
           number("weekBest", e.weekBest, false);
}

}  // namespace

void LocalLeaderboards::load() {
    // Without this wait the read could miss a write still under way and lose its scores from the
    // map.
    writer_.wait();
    entries_.clear();
    readOnly_ = false;
    std::vector<uint8_t> raw;
    auto result = engine::readWholeFile(path_, raw);
    if (result == engine::ReadResult::Missing) return;
    const std::string bytes(raw.begin(), raw.end());
    rapidjson::Document doc;
    if (result == engine::ReadResult::Ok) doc.Parse(bytes.data(), bytes.size());
    if (result != engine::ReadResult::Ok || doc.HasParseError() || !doc.IsObject()) {
        ENGINE_LOG_WARN("leaderboards: %s is damaged; starting with an empty board", path_.c_str());
        // The order matters: the damaged bytes are put aside before the save may replace them.
        if (keepDamagedFile()) save();
        return;
    }
    bool damaged = false;
    for (const auto& member : doc.GetObject()) {
        Entry entry;
        if (readEntry(member.value, entry))
            entries_[member.name.GetString()] = entry;
        else
            damaged = true;
    }
    if (damaged) {
        ENGINE_LOG_WARN("leaderboards: dropped damaged entries of %s", path_.c_str());
        if (keepDamagedFile()) save();
    }
}

LocalLeaderboards::Submitted LocalLeaderboards::submit(const std::string& leaderboard, long score,
                                                       int64_t unixTime) {
    const int64_t day = dayOf(unixTime);
    const int64_t week = weekOf(day);
    auto [it, isNew] = entries_.try_emplace(leaderboard);
    Entry& e = it->second;
    Submitted s;
    // A tie is no new best, and isNew lets a first score of zero or below count. With best 120,
    // day 19700, dayBest 100 and weekBest 120, a score of 110 on day 19700 sets only bestToday; so
    // does 90 on day 19701, which is in the same week.
    s.bestAllTime = isNew || score > e.best;
    s.bestToday = e.day != day || score > e.dayBest;
    s.bestThisWeek = e.week != week || score > e.weekBest;
    if (s.bestAllTime) e.best = score;
    if (s.bestToday) {
        e.day = day;
        e.dayBest = score;
    }
    if (s.bestThisWeek) {
        e.week = week;
        e.weekBest = score;
    }
    if ((s.bestAllTime || s.bestToday || s.bestThisWeek) && !save())
        ENGINE_LOG_WARN("leaderboards: %s is not written; the scores hold for this run", path_.c_str());
    return s;
}

std::optional<long> LocalLeaderboards::best(const std::string& leaderboard) const {
    auto it = entries_.find(leaderboard);
    if (it == entries_.end()) return std::nullopt;
    return it->second.best;
}

std::optional<long> LocalLeaderboards::bestToday(const Entry& entry, int64_t unixTime) {
    if (entry.day != dayOf(unixTime)) return std::nullopt;
    return entry.dayBest;
}

std::optional<long> LocalLeaderboards::bestThisWeek(const Entry& entry, int64_t unixTime) {
    if (entry.week != weekOf(dayOf(unixTime))) return std::nullopt;
    return entry.weekBest;
}

bool LocalLeaderboards::save() const {
    if (readOnly_) return false;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    for (const auto& [name, e] : entries_) {
        w.Key(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
        w.StartObject();
        w.Key("best");
        w.Int64(e.best);
        w.Key("day");
        w.Int64(e.day);
        w.Key("dayBest");
        w.Int64(e.dayBest);
        w.Key("week");
        w.Int64(e.week);
        w.Key("weekBest");
        w.Int64(e.weekBest);
        w.EndObject();
    }
    w.EndObject();
    const auto* bytes = reinterpret_cast<const uint8_t*>(buffer.GetString());
    // The bytes are copied because the buffer ends with this call while the writer works on its
    // own thread.
    return writer_.submit(path_, std::vector<uint8_t>(bytes, bytes + buffer.GetSize()));
}

bool LocalLeaderboards::keepDamagedFile() {
    std::string kept;
    if (engine::keepDamagedCopy(path_, &kept)) {
        ENGINE_LOG_WARN("leaderboards: the damaged %s is kept as %s", path_.c_str(), kept.c_str());
        return true;
    }
    ENGINE_LOG_WARN("leaderboards: could not keep the damaged %s aside; it is left as it is",
                    path_.c_str());
    // Makes save() refuse until the next load() clears the flag.
    readOnly_ = true;
    return false;
}

}  // namespace platform
