#pragma once
// A notifier that writes down "type:sender:wParam,lParam" for every notification it gets.
#include "skinkit/controls/CControlUI.h"
#include "skinkit/notify/NotifyMsg.h"

#include <string>
#include <utility>
#include <vector>

struct NotifyLog : SkinKit::INotifyUI {
    std::vector<std::wstring> lines;
    void notify(SkinKit::NotifyMsg& msg) override {
        lines.push_back(msg.type + L":" + msg.sender->name() + L":" + std::to_wstring(msg.wParam) + L"," +
                        std::to_wstring(msg.lParam));
    }
    std::vector<std::wstring> take() { return std::exchange(lines, {}); }
};
