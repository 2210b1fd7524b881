#pragma once
// How long a test waits for something that happens on another thread (an answer, a worker, a
// time-out of the real HTTP client). Far beyond what any of it takes even on a loaded machine under
// the sanitizers: a wait only lasts this long when what it waits for is broken, so tests assert
// what happened, never how long it took.

#include <chrono>

namespace testsupport {

inline constexpr std::chrono::seconds kPatience{60};

}  // namespace testsupport
