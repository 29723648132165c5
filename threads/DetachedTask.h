#pragma once
// Tasks nobody waits for: each runs on a thread of its own, and the UI thread collects it
// through the dispatcher once it has returned.
#include <cstddef>
#include <functional>

// Runs function on a thread of its own and returns at once. Tasks still running when the
// process ends are simply ended with it.
void runDetached(std::function<void()> function);
// Tasks started by runDetached that the UI thread has not collected yet.
size_t detachedTaskCount();
