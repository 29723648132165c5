#pragma once
// Static message maps: each class that handles notifications has one table of routes
// (notification type + sender name -> member function) and a pointer to its base's map.
//
//   class MyWindow : public WindowImplBase { ... SK_DECLARE_MSG_MAP() };
//   SK_BEGIN_MSG_MAP(MyWindow, WindowImplBase)
//       SK_ON_NOTIFY(L"click", L"installnowbtn", MyWindow::onInstall)   // void (NotifyMsg&)
//       SK_ON_NOTIFY_PARAMS(L"itemselect", L"", MyWindow::onPick)       // void (intptr_t, intptr_t)
//   SK_END_MSG_MAP()
//
// Derived handlers are stored as members of CNotifyPump; the class must derive from it
// non-virtually.
#include "skinkit/notify/NotifyMsg.h"

#include <map>
#include <string>
#include <string_view>

namespace SkinKit {

class CNotifyPump;

using MsgHandlerParams = void (CNotifyPump::*)(intptr_t wParam, intptr_t lParam);
using MsgHandlerNotify = void (CNotifyPump::*)(NotifyMsg& msg);

enum MsgSignature : int {
    kSigEnd = 0,     // ends a table
    kSigParams = 1,  // handler takes (wParam, lParam)
    kSigNotify = 2,  // handler takes the whole record
};

struct MsgMapEntry {
    const wchar_t* type;
    const wchar_t* controlName;  // empty: any sender
    int signature;
    MsgHandlerParams onParams;
    MsgHandlerNotify onNotify;
};

struct MsgMap {
    const MsgMap* base;
    const MsgMapEntry* entries;
};

// The entry of one table that takes msg: the first whose control name equals the sender's
// name, else the last any-sender entry of that type; null when none.
const MsgMapEntry* findMsgMapEntry(const MsgMapEntry* entries, const NotifyMsg& msg);

class CNotifyPump {
public:
    virtual ~CNotifyPump() = default;

    // Routes msg through the named virtual window's maps, then through this object's maps
    // from its class to its bases. A record no map takes is dropped.
    void notifyPump(NotifyMsg& msg);

    // Virtual windows: pumps that take the records of controls tagged with their name
    // (names compared without case). The pump is not owned.
    bool addVirtualWnd(std::wstring_view name, CNotifyPump* pump);
    bool removeVirtualWnd(std::wstring_view name);

    virtual const MsgMap* getMessageMap() const { return &messageMap; }
    static const MsgMap messageMap;

protected:
    // Walks this object's maps; true when an entry took the record.
    bool loopDispatch(NotifyMsg& msg);

private:
    static const MsgMapEntry messageEntries[];
    std::map<std::wstring, CNotifyPump*> m_virtualWnds;  // keys lower-cased
};

}  // namespace SkinKit

#define SK_DECLARE_MSG_MAP()                                                            \
public:                                                                                 \
    const ::SkinKit::MsgMap* getMessageMap() const override { return &messageMap; }     \
    static const ::SkinKit::MsgMap messageMap;                                          \
                                                                                        \
private:                                                                                \
    static const ::SkinKit::MsgMapEntry messageEntries[];

#define SK_BEGIN_MSG_MAP(cls, baseCls)                                                  \
    const ::SkinKit::MsgMap cls::messageMap = {&baseCls::messageMap, cls::messageEntries}; \
    const ::SkinKit::MsgMapEntry cls::messageEntries[] = {

// void handler(NotifyMsg&)
#define SK_ON_NOTIFY(type, name, fn) \
    {type, name, ::SkinKit::kSigNotify, nullptr, static_cast<::SkinKit::MsgHandlerNotify>(&fn)},
// void handler(intptr_t wParam, intptr_t lParam)
#define SK_ON_NOTIFY_PARAMS(type, name, fn) \
    {type, name, ::SkinKit::kSigParams, static_cast<::SkinKit::MsgHandlerParams>(&fn), nullptr},

#define SK_END_MSG_MAP()                           \
    {L"", L"", ::SkinKit::kSigEnd, nullptr, nullptr} \
    }                                              \
    ;
