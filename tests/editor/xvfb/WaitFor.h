#pragma once

#include <chrono>
#include <functional>

// Polls `reached` every 50 ms until it holds or `limit` has passed; true
// when it held. The default limit covers the sanitised editor's start (its
// splash screen alone stays 5 s) and a window manager's answer.
bool WaitFor(const std::function<bool()>& reached,
             std::chrono::milliseconds limit = std::chrono::seconds(60));
