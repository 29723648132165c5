#include "threads/DetachedTask.h"

#include <future>
#include <list>
#include <mutex>

#include "threads/UiDispatcher.h"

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
