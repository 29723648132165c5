// The dispatcher's per-owner book: which arriving posts may run.
#include <gtest/gtest.h>

#include "threads/OwnerLedger.h"

TEST(OwnerLedger, PostsRunUntilTheOwnerIsCancelledThenNeverAgain) {
    OwnerLedger ledger;
    int a = 0, b = 0;
    ledger.notePosted(&a);
    ledger.notePosted(&a);
    ledger.notePosted(&b);
    EXPECT_EQ(ledger.pending(&a), 2);
    EXPECT_TRUE(ledger.takeForRun(&a));
    EXPECT_EQ(ledger.pending(&a), 1);

    ledger.cancel(&a);
    EXPECT_FALSE(ledger.takeForRun(&a));  // queued before the cancel
    ledger.notePosted(&a);
    EXPECT_FALSE(ledger.takeForRun(&a));  // posted after the cancel
    EXPECT_EQ(ledger.pending(&a), -1);

    EXPECT_TRUE(ledger.takeForRun(&b));  // other owners are untouched
}

TEST(OwnerLedger, UnknownOwnersNeitherRunNorGetCancelled) {
    OwnerLedger ledger;
    int a = 0;
    EXPECT_FALSE(ledger.takeForRun(&a));
    ledger.cancel(&a);
    EXPECT_EQ(ledger.pending(&a), 0);
    ledger.notePosted(&a);
    EXPECT_TRUE(ledger.takeForRun(&a));
}
