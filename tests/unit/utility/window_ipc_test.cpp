// The window-message endpoint: which messages reach the handler, and finding it by class.
#include <gtest/gtest.h>
#include <windows.h>

#include <tuple>
#include <vector>

#include "utility/ipc/WindowIPC.h"

namespace {

// Records each call it receives, in order, and always returns 0.
struct Recorder : utility::IWindowIPCHandle {
    LRESULT onHandleWindowIPC(UINT message, WPARAM wParam, LPARAM lParam) override {
        calls.emplace_back(message, wParam, lParam);
        return 0;
    }
    std::vector<std::tuple<UINT, WPARAM, LPARAM>> calls;
};

// Dispatches every queued message of this thread, so posted messages reach the endpoint window
// before the check.
void pump() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

constexpr const wchar_t* kKey = L"{KorvelTest-IPC-1F0C}";

}  // namespace

// WM_USER itself and WM_TIMER get default handling. Only WM_USER + 1 and 11123 reach the handler,
// in the order they were posted.
TEST(WindowIPC, OnlyMessagesAboveWmUserReachTheHandler) {
    Recorder handler;
    utility::WindowIPC endpoint;
    ASSERT_TRUE(endpoint.create(kKey, &handler));

    utility::WindowIPC sender;
    ASSERT_TRUE(sender.open(kKey, L""));
    // open finds the endpoint by its key, and the window it finds is the endpoint's own.
    EXPECT_EQ(sender.foundWindow(), endpoint.endpointWindow());
    EXPECT_TRUE(sender.post(WM_USER, 1, 2));
    EXPECT_TRUE(sender.post(WM_USER + 1, 3, 4));
    EXPECT_TRUE(sender.post(11123, 0, 0));
    EXPECT_TRUE(sender.post(WM_TIMER + 0, 0, 0));  // an ordinary message: default handling
    pump();

    using Call = std::tuple<UINT, WPARAM, LPARAM>;
    EXPECT_EQ(handler.calls, (std::vector<Call>{Call{WM_USER + 1, 3, 4}, Call{11123, 0, 0}}));
}

TEST(WindowIPC, CopyDataReachesTheHandler) {
    Recorder handler;
    utility::WindowIPC endpoint;
    ASSERT_TRUE(endpoint.create(L"{KorvelTest-IPC-copy}", &handler));
    char payload[] = "hello";
    COPYDATASTRUCT cds = {7, sizeof payload, payload};
    ::SendMessageW(endpoint.endpointWindow(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
    ASSERT_EQ(handler.calls.size(), 1u);
    EXPECT_EQ(std::get<0>(handler.calls[0]), static_cast<UINT>(WM_COPYDATA));
}

TEST(WindowIPC, FindingNothingFailsQuietlyAndASecondEndpointReusesTheClass) {
    utility::WindowIPC sender;
    // A key with no window makes open fail, and post then fails as well.
    EXPECT_FALSE(sender.open(L"{KorvelTest-no-such-window}", L""));
    EXPECT_FALSE(sender.post(11123, 0, 0));

    Recorder a, b;
    utility::WindowIPC first, second;
    ASSERT_TRUE(first.create(L"{KorvelTest-IPC-twice}", &a));
    // A second endpoint with the same key reuses the registered class but still gets its own
    // window.
    ASSERT_TRUE(second.create(L"{KorvelTest-IPC-twice}", &b));
    EXPECT_NE(first.endpointWindow(), second.endpointWindow());
}
