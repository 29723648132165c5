/*
 * Two function-local books shared by every box. One counts boxes per owner window, so nested boxes
 * disable the owner once and re-enable it only on the last release; the other is the set of open
 * texts, used to refuse duplicate boxes.
 */
#include "ui/msg/BoxOwners.h"

#include <map>
#include <set>

namespace msg {

namespace {

std::set<std::wstring>& openContents() {
    static std::set<std::wstring> contents;
    return contents;
}

std::map<HWND, int>& heldOwners() {
    static std::map<HWND, int> owners;
    return owners;
}

}  // namespace

void holdOwner(HWND owner) {
    if (!owner) return;
    ++heldOwners()[owner];
    ::EnableWindow(owner, FALSE);
}

void releaseOwner(HWND owner) {
    if (!owner) return;
    auto it = heldOwners().find(owner);
    // An owner missing from the book is still enabled.
    if (it != heldOwners().end() && --it->second > 0) return;  // another box still holds it
    if (it != heldOwners().end()) heldOwners().erase(it);
    ::EnableWindow(owner, TRUE);
}

bool isContentOpen(const std::wstring& content) { return openContents().count(content) != 0; }

bool registerContent(const std::wstring& content) { return openContents().insert(content).second; }

void unregisterContent(const std::wstring& content) { openContents().erase(content); }

}  // namespace msg
