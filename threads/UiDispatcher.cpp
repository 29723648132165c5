/*
 * Owns a message-only window on the UI thread: post queues a body as a window message with the
 * owner in wParam and the body in lParam, and windowProc runs it only while the owner is known and
 * not cancelled. setTimer stores bodies in TimerLedger under ids that WM_TIMER brings back. The
 * single instance lives in g_dispatcher and is never destroyed, so the window procedure reaches it
 * without per-window data.
 */
#include "threads/UiDispatcher.h"

#include <utility>

#include "utility/log/Log.h"

namespace {

UiDispatcher* g_dispatcher = nullptr;
// The key of postGlobal: an address no owner can have.
const char kGlobalOwner = 0;

}  // namespace

void UiDispatcher::create() {
    if (!g_dispatcher) g_dispatcher = new UiDispatcher();  // never destroyed
}

UiDispatcher* UiDispatcher::instance() { return g_dispatcher; }

UiDispatcher::UiDispatcher() : uiThreadId_(::GetCurrentThreadId()) {
    LOG_TAG("UiDispatcher::UiDispatcher");
    // A class of our own: a system class such as "STATIC" is one the manifest sends to the
    // common controls library, which would then load at start for nothing.
    WNDCLASSEXW windowClass = {sizeof windowClass};
    windowClass.lpfnWndProc = &UiDispatcher::windowProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"KorvelUiDispatcher";
    ::RegisterClassExW(&windowClass);
    // Messages sent while the window is being created arrive before g_dispatcher is set, so
    // windowProc sees null and passes them to DefWindowProcW.
    window_ = ::CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                windowClass.hInstance, nullptr);
    if (!window_) {
        writeLog(kLogTag, __LINE__, L"CreateWindowExW failed! error = %lu", ::GetLastError());
    }
}

bool UiDispatcher::post(Owner owner, Runable* body) {
    LOG_TAG("UiDispatcher::post");
    // Noted before posting: otherwise the UI thread could take the message first, find the owner
    // unknown and drop it.
    owners_.notePosted(owner);
    if (!::PostMessageW(window_, kPostMessage, reinterpret_cast<WPARAM>(owner), reinterpret_cast<LPARAM>(body))) {
        writeLog(kLogTag, __LINE__, L"PostMessageW failed! error = %lu", ::GetLastError());
        // The body would never arrive to take its count back.
        owners_.takeForRun(owner);
        Runable::release(body);
        return false;
    }
    return true;
}

bool UiDispatcher::post(Owner owner, std::function<void()> function) {
    return post(owner, new FunctionRunable(std::move(function)));
}

void UiDispatcher::cancel(Owner owner) { owners_.cancel(owner); }

bool UiDispatcher::postGlobal(std::function<void()> function) { return post(&kGlobalOwner, std::move(function)); }

UINT_PTR UiDispatcher::setTimer(UINT elapseMs, Runable* body) {
    LOG_TAG("UiDispatcher::setTimer");
    if (elapseMs == 0 || !body) {
        Runable::release(body);
        return 0;
    }
    // Counting up from 1 keeps every successful id non-zero, since 0 means failure to callers.
    UINT_PTR id = ++lastTimerId_;
    if (!::SetTimer(window_, id, elapseMs, nullptr)) {
        writeLog(kLogTag, __LINE__, L"SetTimer failed! error = %lu", ::GetLastError());
        Runable::release(body);
        return 0;
    }
    timers_.add(id, body);
    return id;
}

void UiDispatcher::killTimer(UINT_PTR id) {
    // KillTimer runs only for a known id; WM_TIMER messages already queued then find no body and
    // do nothing.
    if (timers_.remove(id)) ::KillTimer(window_, id);
}

LRESULT CALLBACK UiDispatcher::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    UiDispatcher* self = g_dispatcher;
    if (message == kPostMessage && self) {
        auto* body = reinterpret_cast<Runable*>(lParam);
        // A body refused here is still released below, so a cancelled owner's bodies are freed
        // without running.
        if (self->owners_.takeForRun(reinterpret_cast<Owner>(wParam)) && body) body->run();
        Runable::release(body);
        return 0;
    }
    if (message == WM_TIMER && self) {
        self->timers_.run(wParam);
        return 0;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}
