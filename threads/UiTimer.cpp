/*
 * Wraps one dispatcher timer id: start kills any earlier timer before asking for a new one, and
 * without a dispatcher the function is dropped and start returns false.
 */
#include "threads/UiTimer.h"

#include "threads/Runable.h"
#include "threads/UiDispatcher.h"

bool UiTimer::start(UINT elapseMs, std::function<void()> function) {
    kill();
    if (UiDispatcher* d = UiDispatcher::instance()) id_ = d->setTimer(elapseMs, new FunctionRunable(std::move(function)));
    return id_ != 0;
}

void UiTimer::kill() {
    if (id_ == 0) return;
    if (UiDispatcher* d = UiDispatcher::instance()) d->killTimer(id_);
    id_ = 0;
}
