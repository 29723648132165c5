/*
 * Stores timer bodies by id and tracks which are mid-run, so a body removed during its own run is
 * parked in removedWhileRunning_ and released only when the last run of it on the stack returns.
 */
#include "threads/TimerLedger.h"

#include <algorithm>

TimerLedger::~TimerLedger() {
    for (auto& entry : bodies_) Runable::release(entry.second);
}

void TimerLedger::add(Id id, Runable* body) {
    remove(id);
    bodies_[id] = body;
}

bool TimerLedger::remove(Id id) {
    auto it = bodies_.find(id);
    if (it == bodies_.end()) return false;
    Runable* body = it->second;
    bodies_.erase(it);
    if (isRunning(body))
        removedWhileRunning_.push_back(body);
    else
        Runable::release(body);
    return true;
}

void TimerLedger::run(Id id) {
    auto it = bodies_.find(id);
    if (it == bodies_.end() || !it->second) return;
    Runable* body = it->second;
    running_.push_back(body);
    // The body may remove or replace its own entry here, so it is not used after this call;
    // example: a body that kills its own timer is moved to removedWhileRunning_, and is released
    // below once it is popped.
    body->run();
    running_.pop_back();
    if (isRunning(body)) return;  // an outer run of the same body is still on the stack
    auto removed = std::find(removedWhileRunning_.begin(), removedWhileRunning_.end(), body);
    if (removed == removedWhileRunning_.end()) return;
    removedWhileRunning_.erase(removed);
    Runable::release(body);
}

bool TimerLedger::isRunning(const Runable* body) const {
    return std::find(running_.begin(), running_.end(), body) != running_.end();
}
