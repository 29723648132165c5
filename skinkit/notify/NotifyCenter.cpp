/*
 * Delivers a window's notification records. send stamps each record with the last mouse position,
 * the tick count and, when virtual windows are on, the sender's virtual window. It then either
 * delivers the record at once or queues it and asks the poster for one processing message.
 * deliverQueued drains that queue in order, and forgetSender purges a dying control's records.
 * Each delivery runs the sender's own delegates first, then every registered notifier.
 */
#include "skinkit/notify/NotifyCenter.h"

#include "skinkit/controls/CControlUI.h"

#include <algorithm>

namespace SkinKit {

bool NotifyCenter::addNotifier(INotifyUI* notifier) {
    // Null and duplicate notifiers are refused, so each notifier appears once and is called once
    // per record.
    if (!notifier || std::find(m_notifiers.begin(), m_notifiers.end(), notifier) != m_notifiers.end()) return false;
    m_notifiers.push_back(notifier);
    return true;
}

bool NotifyCenter::removeNotifier(INotifyUI* notifier) {
    auto it = std::find(m_notifiers.begin(), m_notifiers.end(), notifier);
    if (it == m_notifiers.end()) return false;
    m_notifiers.erase(it);
    return true;
}

void NotifyCenter::send(CControlUI* sender, std::wstring_view type, intptr_t wParam, intptr_t lParam, bool async) {
    NotifyMsg msg;
    msg.type.assign(type);
    msg.sender = sender;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.mouse = m_lastMouse;
    msg.timestamp = notifyTickCount();
    if (m_usesVirtualWindows && sender) msg.virtualWindow = sender->virtualWindow();
    if (!async) {
        deliver(msg);
        return;
    }
    m_queue.push_back(std::move(msg));
    // m_posted keeps one processing message outstanding however many records queue up. A poster
    // that fails leaves it false, so the next asynchronous send tries to post again.
    if (!m_posted && m_poster) m_posted = m_poster();
}

void NotifyCenter::deliverQueued() {
    // Cleared before draining, so a record sent asynchronously during a delivery posts a fresh
    // message; the loop also delivers it, since it runs until the queue is empty.
    m_posted = false;
    while (!m_queue.empty()) {
        NotifyMsg msg = std::move(m_queue.front());
        m_queue.pop_front();
        deliver(msg);
    }
}

void NotifyCenter::forgetSender(const CControlUI* sender) {
    m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(), [&](const NotifyMsg& m) { return m.sender == sender; }),
                  m_queue.end());
}

void NotifyCenter::deliver(NotifyMsg& msg) {
    if (msg.sender && !msg.sender->notifyDelegates().empty()) {
        // A copy: a delegate may add delegates while it runs.
        std::vector<CControlUI::NotifyDelegate> delegates = msg.sender->notifyDelegates();
        for (auto& delegate : delegates) delegate(msg);
    }
    // By index: a notifier may remove itself (its window closes) while being called.
    for (size_t i = 0; i < m_notifiers.size(); ++i) m_notifiers[i]->notify(msg);
}

}  // namespace SkinKit
