// Waiting for a condition instead of sleeping for a fixed time: a test that
// waits for what it needs is as fast as the machine allows and does not fail
// when the machine is slow. Condition checks are cheap reads (a file, a flag,
// a counter); the timeout is a generous bound that only a broken program
// reaches.
#pragma once

#include <functional>

namespace testsupport {

constexpr int kPatienceMs = 20000;

// Checks condition every few milliseconds until it holds (true) or
// timeoutMs passed (false). For another thread or process; a Qt test waits
// with ProcessUntil (gui/qt_wait.h), which runs the event loop meanwhile.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = kPatienceMs);

}  // namespace testsupport
