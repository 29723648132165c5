#pragma once
// The dispatcher's book of posts per owner: how many of an owner's posts are still queued, or
// that the owner was cancelled (-1, for the rest of the process). Platform-free, thread-safe.
#include <map>
#include <mutex>

class OwnerLedger {
public:
    using Owner = const void*;

    // A post for owner is about to be queued.
    void notePosted(Owner owner);
    // A post for owner has arrived: true if it may run (its count is then one less), false if
    // the owner is unknown or cancelled.
    bool takeForRun(Owner owner);
    // Cancels owner's queued and later posts; an owner that never posted is left alone.
    void cancel(Owner owner);
    // The owner's count: -1 when cancelled, 0 when absent or all run.
    int pending(Owner owner) const;

private:
    mutable std::mutex mutex_;
    std::map<Owner, int> counts_;
};
