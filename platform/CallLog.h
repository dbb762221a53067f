#pragma once
// The calls a game made to a host, in order, for tests and for the desktop's --host-log.
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>

namespace platform {

struct HostCall {
    double time = 0;        // host seconds at the call
    std::string method;     // the host method's name
    std::string arguments;  // as text: strings quoted, numbers plain, ", " between
    std::string result;     // the answer as text; "" for void methods
};

class CallLog {
public:
    // Keeps the latest `capacity` calls: a game that polls a query every frame would otherwise
    // grow the log without end.
    explicit CallLog(size_t capacity = 20000) : capacity_(capacity) {}

    void record(double time, std::string method, std::string arguments = {}, std::string result = {});
    void clear();

    const std::deque<HostCall>& calls() const { return calls_; }
    size_t count(std::string_view method) const;
    // The latest call of `method`, or nullptr.
    const HostCall* last(std::string_view method) const;

    // One line per call: time, method(arguments) and " -> result" when there is one.
    void print(FILE* out) const;

private:
    size_t capacity_;
    size_t dropped_ = 0;
    std::deque<HostCall> calls_;
};

// A string argument as the log shows it: in double quotes, with \" \\ \n escaped.
std::string quoted(std::string_view text);

}  // namespace platform
