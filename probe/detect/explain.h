// The reasons behind the checks' answers, for a host that asks for them.
// When the environment variable KOVCHECK_EXPLAIN names a file, each reason is
// appended to it as one line "CHECK<TAB>REASON"; otherwise nothing happens.
// The records and the log are the same either way.
#pragma once

namespace kov {

constexpr const char* kExplainVariable = "KOVCHECK_EXPLAIN";

// Adds a reason (printf-style) to the explanation of check.
void Explain(const char* check, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace kov
