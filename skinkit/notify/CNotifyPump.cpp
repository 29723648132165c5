/*
 * Dispatches notification records through static message-map tables. notifyPump first tries the
 * pump registered under the record's virtual-window name. It then walks this object's chain of
 * maps, from the most derived class down to CNotifyPump's empty table, and stops at the first
 * entry that matches. Virtual-window names are lower-cased on insert, lookup and removal, so their
 * matching ignores case.
 */
#include "skinkit/notify/CNotifyPump.h"

#include "skinkit/controls/CControlUI.h"

#include <cwctype>

namespace SkinKit {

namespace {

std::wstring lowered(std::wstring_view text) {
    std::wstring out(text);
    for (auto& ch : out) ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
    return out;
}

}  // namespace

// CNotifyPump's own table holds only the end marker and has a null base, so every map chain ends
// here.
const MsgMapEntry CNotifyPump::messageEntries[] = {{L"", L"", kSigEnd, nullptr, nullptr}};
const MsgMap CNotifyPump::messageMap = {nullptr, CNotifyPump::messageEntries};

const MsgMapEntry* findMsgMapEntry(const MsgMapEntry* entries, const NotifyMsg& msg) {
    static const std::wstring noName;
    const std::wstring& senderName = msg.sender ? msg.sender->name() : noName;
    const MsgMapEntry* anySender = nullptr;
    // Every table must end with a kSigEnd entry, as SK_END_MSG_MAP supplies; the loop has no other
    // bound.
    for (const MsgMapEntry* entry = entries; entry->signature != kSigEnd; ++entry) {
        if (msg.type != entry->type) continue;
        // An exact sender name returns at once, even after an any-sender entry. For a named
        // sender, each later any-sender entry replaces the earlier fallback. A null or unnamed
        // sender equals the empty name, so it takes the first any-sender entry.
        if (senderName == entry->controlName) return entry;
        if (entry->controlName[0] == L'\0') anySender = entry;
    }
    return anySender;
}

bool CNotifyPump::loopDispatch(NotifyMsg& msg) {
    for (const MsgMap* map = getMessageMap(); map; map = map->base) {
        const MsgMapEntry* entry = findMsgMapEntry(map->entries, msg);
        // Only a table with no matching entry passes the record on to the base map. A matching
        // entry with a null handler or an unknown signature ends dispatch with false.
        if (!entry) continue;
        switch (entry->signature) {
            case kSigParams:
                if (!entry->onParams) return false;
                (this->*entry->onParams)(msg.wParam, msg.lParam);
                return true;
            case kSigNotify:
                if (!entry->onNotify) return false;
                (this->*entry->onNotify)(msg);
                return true;
            default:
                return false;
        }
    }
    return false;
}

void CNotifyPump::notifyPump(NotifyMsg& msg) {
    if (!msg.virtualWindow.empty()) {
        auto it = m_virtualWnds.find(lowered(msg.virtualWindow));
        // When the virtual window has no entry for the record, this object's own maps still get
        // it.
        if (it != m_virtualWnds.end() && it->second->loopDispatch(msg)) return;
    }
    loopDispatch(msg);
}

bool CNotifyPump::addVirtualWnd(std::wstring_view name, CNotifyPump* pump) {
    if (!pump) return false;
    // emplace keeps an existing pump, so adding "Main" after "main" returns false.
    return m_virtualWnds.emplace(lowered(name), pump).second;
}

bool CNotifyPump::removeVirtualWnd(std::wstring_view name) { return m_virtualWnds.erase(lowered(name)) > 0; }

}  // namespace SkinKit
