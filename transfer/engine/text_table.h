// The application's user-visible texts by identifier (101 to 132, 10011 to
// 10015), in English. The window translates them in the context
// "Application"; the engine uses this table directly until then.
#pragma once

#include <string>

namespace vesk {

// The English text of id; false (out untouched) for an unknown id.
bool BuiltinAppString(int id, std::string& out);

// Replaces every "%1" by arg1 and "%2" by arg2 in one pass (inserted texts
// are not searched again).
std::string SubstituteArgs(const std::string& text, const std::string& arg1, const std::string& arg2 = std::string());

}  // namespace vesk
