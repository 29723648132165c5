#pragma once
// A window's notification delivery: the notifiers in registration order and the queue of
// asynchronous records waiting for the window's processing message.
#include "skinkit/notify/NotifyMsg.h"

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

namespace SkinKit {

class NotifyCenter {
public:
    // Posts the window's processing message; false when it could not be posted.
    using Poster = std::function<bool()>;

    bool addNotifier(INotifyUI* notifier);
    bool removeNotifier(INotifyUI* notifier);

    void setPoster(Poster poster) { m_poster = std::move(poster); }
    void setUsesVirtualWindows(bool uses) { m_usesVirtualWindows = uses; }
    void setLastMouse(NotifyPoint point) { m_lastMouse = point; }
    NotifyPoint lastMouse() const { return m_lastMouse; }

    // Fills the record's mouse, timestamp and virtual window, then delivers it now
    // (synchronous) or queues a copy and posts the processing message once (asynchronous).
    void send(CControlUI* sender, std::wstring_view type, intptr_t wParam, intptr_t lParam, bool async);

    // The processing message arrived: delivers every queued record in order.
    void deliverQueued();
    // A control is going away: its queued records are dropped so nobody sees a dead sender.
    void forgetSender(const CControlUI* sender);
    size_t queuedCount() const { return m_queue.size(); }

private:
    void deliver(NotifyMsg& msg);

    std::vector<INotifyUI*> m_notifiers;
    std::deque<NotifyMsg> m_queue;
    bool m_posted = false;
    bool m_usesVirtualWindows = false;
    NotifyPoint m_lastMouse;
    Poster m_poster;
};

}  // namespace SkinKit
