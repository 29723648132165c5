#include "threads/UiDispatcher.h"

#include <future>
#include <list>
#include <memory>
#include <mutex>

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
    window_ = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
    if (!window_) {
        writeLog("UiDispatcher::UiDispatcher", __LINE__, L"CreateWindowExW failed! error = %lu", ::GetLastError());
        return;
    }
    ::SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&UiDispatcher::windowProc));
}

bool UiDispatcher::post(Owner owner, Runable* body) {
    owners_.notePosted(owner);
    if (!::PostMessageW(window_, kPostMessage, reinterpret_cast<WPARAM>(owner), reinterpret_cast<LPARAM>(body))) {
        writeLog("UiDispatcher::post", __LINE__, L"PostMessageW failed! error = %lu", ::GetLastError());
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
    if (elapseMs == 0 || !body) {
        Runable::release(body);
        return 0;
    }
    UINT_PTR id = ++lastTimerId_;
    if (!::SetTimer(window_, id, elapseMs, nullptr)) {
        writeLog("UiDispatcher::setTimer", __LINE__, L"SetTimer failed! error = %lu", ::GetLastError());
        Runable::release(body);
        return 0;
    }
    timers_.add(id, body);
    return id;
}

void UiDispatcher::killTimer(UINT_PTR id) {
    if (timers_.remove(id)) ::KillTimer(window_, id);
}

LRESULT CALLBACK UiDispatcher::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    UiDispatcher* self = g_dispatcher;
    if (message == kPostMessage && self) {
        auto* body = reinterpret_cast<Runable*>(lParam);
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

bool UiTimer::start(UINT elapseMs, std::function<void()> function) {
    kill();
    if (UiDispatcher* d = UiDispatcher::instance()) id_ = d->setTimer(elapseMs, new FunctionRunable(std::move(function)));
    return id_ != 0;
}

void UiTimer::kill() {
    if (id_ == 0) return;
    if (UiDispatcher* d = UiDispatcher::instance()) d->killTimer(id_);
    id_ = 0;
}

namespace {

struct DetachedTasks {
    std::mutex mutex;
    std::list<std::future<void>> tasks;
};

// Created on first use and never destroyed: destroying a future of a running task would wait
// for it at process exit.
DetachedTasks& detachedTasks() {
    static DetachedTasks* tasks = new DetachedTasks();
    return *tasks;
}

}  // namespace

void runDetached(std::function<void()> function) {
    DetachedTasks& all = detachedTasks();
    std::lock_guard<std::mutex> lock(all.mutex);
    auto slot = all.tasks.emplace(all.tasks.end());
    // The completion runs on the UI thread, so after this function has filled the slot.
    *slot = std::async(std::launch::async, [function = std::move(function), slot]() {
        function();
        UiDispatcher* d = UiDispatcher::instance();
        if (!d) return;
        d->postGlobal([slot]() {
            DetachedTasks& all = detachedTasks();
            std::future<void> done;
            {
                std::lock_guard<std::mutex> lock(all.mutex);
                done = std::move(*slot);
                all.tasks.erase(slot);
            }
            done.get();
        });
    });
}

size_t detachedTaskCount() {
    DetachedTasks& all = detachedTasks();
    std::lock_guard<std::mutex> lock(all.mutex);
    return all.tasks.size();
}
