/*
 * Counts, under one mutex, each owner's posts noted but not yet taken, with -1 marking a cancelled
 * owner; entries are never erased, so a cancel lasts for the process. Example: two posts give 2,
 * one run gives 1, cancel gives -1, and the still-queued post is then refused.
 */
#include "threads/OwnerLedger.h"

void OwnerLedger::notePosted(Owner owner) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto [it, inserted] = counts_.emplace(owner, 1);
    // A cancelled owner stays cancelled: its later posts are dropped on arrival.
    if (!inserted && it->second >= 0) ++it->second;
}

bool OwnerLedger::takeForRun(Owner owner) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = counts_.find(owner);
    if (it == counts_.end() || it->second < 0) return false;
    // A count already at 0 still lets the post run.
    if (it->second > 0) --it->second;
    return true;
}

void OwnerLedger::cancel(Owner owner) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = counts_.find(owner);
    if (it != counts_.end()) it->second = -1;
}

int OwnerLedger::pending(Owner owner) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = counts_.find(owner);
    return it == counts_.end() ? 0 : it->second;
}
