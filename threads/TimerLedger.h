#pragma once
// The dispatcher's timer bodies by identifier. A body may kill or restart its own timer while
// it runs: it is then taken out of the book at once but released only when its run returns.
// Platform-free; UI thread only (no lock).
#include <cstdint>
#include <map>
#include <vector>

#include "threads/Runable.h"

class TimerLedger {
public:
    using Id = uintptr_t;

    TimerLedger() = default;
    TimerLedger(const TimerLedger&) = delete;
    TimerLedger& operator=(const TimerLedger&) = delete;
    // Releases every body still stored.
    ~TimerLedger();

    // Stores body under id (taking it); a body already stored under id is removed first.
    void add(Id id, Runable* body);
    // Takes id out of the book: its body is released now, or when its running run returns.
    // False for an identifier that is not stored.
    bool remove(Id id);
    // Runs the body stored under id, if any.
    void run(Id id);
    bool contains(Id id) const { return bodies_.count(id) != 0; }

private:
    bool isRunning(const Runable* body) const;

    std::map<Id, Runable*> bodies_;
    // Bodies whose run has not returned yet, innermost last (a body may pump messages).
    std::vector<Runable*> running_;
    // Removed while running: released when their last run returns.
    std::vector<Runable*> removedWhileRunning_;
};
