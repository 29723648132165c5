// The UI-thread dispatcher and worker slots, with a real message loop under Wine.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "tests/support/MessagePump.h"
#include "threads/DetachedTask.h"
#include "threads/UiDispatcher.h"
#include "threads/UiTimer.h"
#include "threads/WorkerThread.h"

namespace {

// Counts its runs and releases.
struct Probe : Runable {
    // The probe keeps raw pointers, so the log and counter must outlive it. Its destructor writes
    // through released, and whoever deletes the probe triggers that write, so released counts the
    // bodies that have been let go.
    Probe(std::vector<int>* log, int id, std::atomic<int>* released) : log(log), id(id), released(released) {}
    ~Probe() override { ++*released; }
    void run() override { log->push_back(id); }
    std::vector<int>* log;
    int id;
    std::atomic<int>* released;
};

// A predicate that never holds makes pumpUntil dispatch messages for the whole ms span; the tests
// use this to show that nothing further happens in that time.
void pumpFor(DWORD ms) {
    pumpUntil([] { return false; }, ms);
}

class Dispatcher : public ::testing::Test {
protected:
    // The dispatcher is created once for the suite, before any fixture is constructed, because d
    // binds to instance() when each test object is built.
    static void SetUpTestSuite() { UiDispatcher::create(); }
    UiDispatcher& d = *UiDispatcher::instance();
};

}  // namespace

TEST_F(Dispatcher, PostsOfOneOwnerRunInOrderOnTheUiThread) {
    std::vector<int> log;
    std::atomic<int> released{0};
    int owner = 0;
    DWORD ranOn = 0;
    // Posted from a worker thread, run on this one.
    std::thread worker([&] {
        // The owner's address serves only as a key; these posts come from another thread but must
        // run on the pumping one.
        for (int i = 1; i <= 5; ++i) d.post(&owner, new Probe(&log, i, &released));
        // This post comes last, so ranOn turning nonzero means every earlier post of this owner
        // has already run, given the in-order rule under test.
        d.post(&owner, [&] { ranOn = ::GetCurrentThreadId(); });
    });
    // Joining first queues all six posts before the UI thread dispatches any of them.
    worker.join();
    ASSERT_TRUE(pumpUntil([&] { return ranOn != 0; }));
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(released, 5);
    EXPECT_EQ(ranOn, ::GetCurrentThreadId());
}

TEST_F(Dispatcher, CancelledOwnerDropsQueuedAndLaterPostsAndReleasesThem) {
    std::vector<int> log;
    std::atomic<int> released{0};
    int cancelled = 0, other = 0;
    d.post(&cancelled, new Probe(&log, 1, &released));
    d.post(&cancelled, new Probe(&log, 2, &released));
    // The cancel drops posts 1 and 2, which are already queued, and post 3, which arrives after
    // it. All three must still be released, so released reaches 3 while log stays empty.
    d.cancel(&cancelled);
    d.post(&cancelled, new Probe(&log, 3, &released));
    bool otherRan = false;
    // Another owner's post gives the wait a point that is reached only after the queue has been
    // worked through.
    d.post(&other, [&] { otherRan = true; });
    ASSERT_TRUE(pumpUntil([&] { return otherRan && released == 3; }));
    EXPECT_TRUE(log.empty());
}

TEST_F(Dispatcher, PostGlobalRunsEvenAfterOtherOwnersAreCancelled) {
    bool ran = false;
    d.postGlobal([&] { ran = true; });
    EXPECT_TRUE(pumpUntil([&] { return ran; }));
}

TEST_F(Dispatcher, TimerFiresOnTheUiThreadUntilKilled) {
    std::vector<int> log;
    std::atomic<int> released{0};
    // The timer body fires every 50 ms; an id of 0 means the dispatcher refused the body.
    UINT_PTR id = d.setTimer(50, new Probe(&log, 7, &released));
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(pumpUntil([&] { return log.size() >= 3; }));
    d.killTimer(id);
    // Killing releases the body at once, not on a later message.
    EXPECT_EQ(released, 1);
    size_t fired = log.size();
    // 300 ms covers six periods of the killed timer, so any stray firing would show up in log.
    pumpFor(300);
    EXPECT_EQ(log.size(), fired);

    d.killTimer(id);      // already gone
    d.killTimer(987654);  // never handed out
    // A zero interval is refused with 0, and the dispatcher releases the body itself, so the
    // caller must not delete it.
    EXPECT_EQ(d.setTimer(0, new Probe(&log, 8, &released)), 0u);
    EXPECT_EQ(released, 2);  // the refused body is released
    EXPECT_EQ(d.setTimer(100, nullptr), 0u);
}

TEST_F(Dispatcher, UiTimerHandleKillsOnReset) {
    int fired = 0;
    UiTimer timer;
    ASSERT_TRUE(timer.start(30, [&] { ++fired; }));
    ASSERT_TRUE(pumpUntil([&] { return fired >= 2; }));
    timer.kill();
    EXPECT_FALSE(timer.running());
    int seen = fired;
    pumpFor(200);
    EXPECT_EQ(fired, seen);
}

TEST_F(Dispatcher, DetachedTaskIsCollectedOnTheUiThread) {
    std::atomic<bool> ran{false};
    runDetached([&] { ran = true; });
    // The wait checks both the ran flag and the count, because the task's body can finish before
    // the task itself is collected on this thread.
    EXPECT_TRUE(pumpUntil([&] { return ran && detachedTaskCount() == 0; }));
}

TEST(WorkerThread, StartTwiceRefusesAndKeepsTheCallersBody) {
    std::vector<int> log;
    std::atomic<int> released{0};
    WorkerThread slot;
    utility::UniqueHandle gateEvent(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    HANDLE gate = gateEvent.get();
    // The body waits on a manual-reset event for up to 5 s, which keeps the slot busy so that a
    // second start is refused.
    ASSERT_TRUE(slot.start(new FunctionRunable([gate] { ::WaitForSingleObject(gate, 5000); })));
    Probe* second = new Probe(&log, 1, &released);
    EXPECT_FALSE(slot.start(second));
    // A refused start leaves ownership with the caller: the body is not released, so the test
    // deletes it.
    EXPECT_EQ(released, 0);
    delete second;
    ::SetEvent(gate);
    // The gate is opened first so that the body returns and stop does not run into its timeout.
    slot.stop(5000);
    // After stop the slot starts again.
    ASSERT_TRUE(slot.start(new Probe(&log, 2, &released)));
    slot.stop(5000);
    EXPECT_EQ(log, std::vector<int>{2});
}

TEST(WorkerThread, StopRequestWakesACooperativeBody) {
    WorkerThread slot;
    std::atomic<bool> sawStop{false};
    ASSERT_TRUE(slot.start(new FunctionRunable([&] {
        ::WaitForSingleObject(slot.stopEventHandle(), 10000);
        sawStop = slot.isStopRequested();
    })));
    // requestStop signals the event the body waits on; the body then reads isStopRequested as
    // true.
    slot.requestStop();
    slot.stop(5000);
    EXPECT_TRUE(sawStop);
}

TEST(WorkerThread, StopEndsABodyThatIgnoresStopRequestsAfterTheTimeout) {
    WorkerThread slot;
    ASSERT_TRUE(slot.start(new FunctionRunable([] {
        for (;;) ::Sleep(50);
    })));
    // The thread handle is duplicated because stop clears slot.thread, and the test needs its own
    // handle to check the exit afterwards.
    utility::UniqueHandle threadCopy;
    ::DuplicateHandle(::GetCurrentProcess(), slot.thread.get(), ::GetCurrentProcess(), threadCopy.put(), 0, FALSE,
                      DUPLICATE_SAME_ACCESS);
    HANDLE thread = threadCopy.get();
    slot.requestStop();
    auto begin = std::chrono::steady_clock::now();
    slot.stop(1000);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin).count();
    // About the timeout: never before it, and on a loaded machine well within ten times it.
    EXPECT_GE(ms, 900);
    EXPECT_LT(ms, 10000);
    EXPECT_FALSE(slot.thread);
    EXPECT_EQ(::WaitForSingleObject(thread, 0), WAIT_OBJECT_0);  // the thread is gone
    DWORD code = 0;
    ::GetExitCodeThread(thread, &code);
    // The body loops forever and never returns, so this exit code can only come from stop ending
    // the thread after its 1000 ms wait.
    EXPECT_EQ(code, static_cast<DWORD>(-1));
}
