#pragma once
// The books every box keeps in common (the leave box too): which owner windows boxes hold, and
// which texts are open. UI thread only.
#include <windows.h>

#include <string>

namespace msg {

// Hold disables the owner; release enables it when the owner's last box lets go. A null owner
// is ignored.
void holdOwner(HWND owner);
void releaseOwner(HWND owner);

// True while a box with this exact content is open.
bool isContentOpen(const std::wstring& content);
// Registers content as open; false (nothing registered) when a box with it is open already.
bool registerContent(const std::wstring& content);
void unregisterContent(const std::wstring& content);

}  // namespace msg
