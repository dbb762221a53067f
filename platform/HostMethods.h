#pragma once
// Host methods looked up by name, one family per argument shape, the way the bridge names them.
//
// A name that has no method of that shape is a missing method: nothing is called, the void calls
// return false, the boolean query reads false and the string query reads "".
#include <string>
#include <string_view>

#include "platform/HostActivity.h"

namespace platform {

// () -> void. True when the method exists.
bool callHostVoid(HostActivity& host, std::string_view name);
// (int) -> void.
bool callHostInt(HostActivity& host, std::string_view name, int value);
// (string, string) -> void, the strings in that order.
bool callHostStrings(HostActivity& host, std::string_view name, const std::string& first,
                     const std::string& second);
// () -> bool; false when missing.
bool callHostBool(HostActivity& host, std::string_view name);
// () -> string; "" when missing.
std::string callHostString(HostActivity& host, std::string_view name);

}  // namespace platform
