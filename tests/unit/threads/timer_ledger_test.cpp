// The dispatcher's timer book: a body that kills or restarts its own timer lives until its run
// returns, and every body is released exactly once.
#include <gtest/gtest.h>

#include <functional>

#include "threads/TimerLedger.h"

namespace {

// Counts its releases; run() calls the test's action, then reads its own members again, which
// the sanitizers report if the action freed the body.
class ProbeBody : public Runable {
public:
    ProbeBody(int& released, std::function<void(ProbeBody&)> action) : released_(released), action_(std::move(action)) {}
    ~ProbeBody() override { ++released_; }
    void run() override {
        ++runs_;
        action_(*this);
        if (released_ != 0) ++releasedWhileRunning;  // a destructor that already ran set the flag
    }
    int runs() const { return runs_; }
    // Shared by every probe of a test: bodies that saw themselves released inside their run.
    static inline int releasedWhileRunning = 0;

private:
    int& released_;
    std::function<void(ProbeBody&)> action_;
    int runs_ = 0;
};

}  // namespace

TEST(TimerLedger, ABodyThatKillsItsOwnTimerLivesUntilItsRunReturns) {
    TimerLedger ledger;
    int released = 0;
    ProbeBody* body = new ProbeBody(released, [&](ProbeBody&) { EXPECT_TRUE(ledger.remove(7)); });
    ledger.add(7, body);
    ProbeBody::releasedWhileRunning = 0;
    ledger.run(7);
    EXPECT_EQ(ProbeBody::releasedWhileRunning, 0);  // still alive when its run went on
    EXPECT_EQ(released, 1);                    // and released right after
    EXPECT_FALSE(ledger.contains(7));
    ledger.run(7);  // a WM_TIMER still queued for the killed id does nothing
    EXPECT_EQ(released, 1);
}

TEST(TimerLedger, ABodyThatRestartsItselfKeepsRunningUntilItReturns) {
    TimerLedger ledger;
    int oldReleased = 0, newReleased = 0;
    ProbeBody* fresh = nullptr;
    ProbeBody* body = new ProbeBody(oldReleased, [&](ProbeBody&) {
        // UiTimer::start: kill the running timer, store a new body under a new id.
        ledger.remove(1);
        fresh = new ProbeBody(newReleased, [](ProbeBody&) {});
        ledger.add(2, fresh);
    });
    ledger.add(1, body);
    ProbeBody::releasedWhileRunning = 0;
    ledger.run(1);
    EXPECT_EQ(ProbeBody::releasedWhileRunning, 0);
    EXPECT_EQ(oldReleased, 1);
    ledger.run(2);
    EXPECT_EQ(fresh->runs(), 1);
    EXPECT_EQ(newReleased, 0);
    EXPECT_TRUE(ledger.remove(2));
    EXPECT_EQ(newReleased, 1);
}

TEST(TimerLedger, NestedRunsOfOneBodyReleaseItAfterTheOutermostReturns) {
    // A body that pumps messages (a modal box) can see its own timer fire again inside its run.
    TimerLedger ledger;
    int released = 0;
    int depth = 0;
    ProbeBody* body = new ProbeBody(released, [&](ProbeBody&) {
        if (++depth == 1) {
            ledger.run(3);
            EXPECT_EQ(released, 0);  // the inner run returned; the outer one still holds it
        } else {
            ledger.remove(3);
        }
    });
    ledger.add(3, body);
    ledger.run(3);
    EXPECT_EQ(released, 1);
}

TEST(TimerLedger, RemovingOtherTimersAndDestructionReleaseAtOnce) {
    int released = 0;
    {
        TimerLedger ledger;
        ledger.add(1, new ProbeBody(released, [](ProbeBody&) {}));
        ledger.add(2, new ProbeBody(released, [&](ProbeBody&) { ledger.remove(1); }));
        ledger.run(2);
        EXPECT_EQ(released, 1);  // the other body was not running: released at once
        EXPECT_FALSE(ledger.remove(1));
        ledger.add(2, new ProbeBody(released, [](ProbeBody&) {}));  // replaces and releases the old one
        EXPECT_EQ(released, 2);
        ledger.add(4, new ProbeBody(released, [](ProbeBody&) {}));
    }
    EXPECT_EQ(released, 4);
}
