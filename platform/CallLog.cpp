/*
 * Keeps a bounded history of calls, oldest first: record appends at the back and drops from the
 * front, and the queries and print read what is left.
 */
#include "platform/CallLog.h"

#include <algorithm>

namespace platform {

void CallLog::record(double time, std::string method, std::string arguments, std::string result) {
    calls_.push_back({time, std::move(method), std::move(arguments), std::move(result)});
    // With a capacity of 2, a third call pushes out the first and dropped_ becomes 1, which print
    // reports ahead of the list.
    while (calls_.size() > capacity_) {
        calls_.pop_front();
        ++dropped_;
    }
}

void CallLog::clear() {
    calls_.clear();
    dropped_ = 0;
}

size_t CallLog::count(std::string_view method) const {
    return std::count_if(calls_.begin(), calls_.end(),
                         [method](const HostCall& c) { return c.method == method; });
}

// Searches from the back, so the newest match wins. The pointer aims into the log itself: don't
// hold it across clear() or a later record(), which may drop that call.
const HostCall* CallLog::last(std::string_view method) const {
    auto it = std::find_if(calls_.rbegin(), calls_.rend(),
                           [method](const HostCall& c) { return c.method == method; });
    return it == calls_.rend() ? nullptr : &*it;
}

void CallLog::print(FILE* out) const {
    if (dropped_ > 0) std::fprintf(out, "(%zu earlier calls dropped)\n", dropped_);
    for (const auto& c : calls_) {
        std::fprintf(out, "%10.3f  %s(%s)", c.time, c.method.c_str(), c.arguments.c_str());
        if (!c.result.empty()) std::fprintf(out, " -> %s", c.result.c_str());
        std::fputc('\n', out);
    }
    std::fflush(out);
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            default: out += ch;
        }
    }
    out += '"';
    return out;
}

}  // namespace platform
