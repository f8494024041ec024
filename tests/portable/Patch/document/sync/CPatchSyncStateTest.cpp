// The patch's record of the records still to be told, of a held-back header
// change and of its once-per-content requests, on its own: which records a new
// patch asks for, when a held-back change falls due, across the clock's wrap,
// and what a header arriving from the synth does to it.
#include "portable/Patch/document/CPatchSyncState.h"

#include "portable/Patch/content/CPatchHeader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

namespace
{

struct SDueCase
{
    std::uint32_t fNotBefore;
    std::uint32_t fNow;
    bool fDue;
};

TEST(CPatchSyncStateTest, EveryRecordIsToBeToldUntilEachOrAllAreMarkedClean)
{
    using ERecord = CPatchSyncState::ERecord;
    const ERecord records[] = {ERecord::kHeader, ERecord::kPageFocus, ERecord::kFlashName,
                               ERecord::kCurrentNotes, ERecord::kTextpad};
    static_assert(std::size(records) == CPatchSyncState::kRecordCount);

    CPatchSyncState state;
    for (ERecord record : records)
        EXPECT_TRUE(state.IsDirty(record)) << static_cast<int>(record);
    for (ERecord cleaned : records)
    {
        EXPECT_TRUE(state.IsAnyRecordDirty());
        state.MarkClean(cleaned);
        EXPECT_FALSE(state.IsDirty(cleaned)) << static_cast<int>(cleaned);
    }
    EXPECT_FALSE(state.IsAnyRecordDirty());

    state.MarkDirty(ERecord::kCurrentNotes);
    EXPECT_TRUE(state.IsDirty(ERecord::kCurrentNotes));
    EXPECT_FALSE(state.IsDirty(ERecord::kTextpad));
    state.MarkAllClean();
    EXPECT_FALSE(state.IsAnyRecordDirty());
}

TEST(CPatchSyncStateTest, AHeldBackChangeFallsDueAtItsTimeAcrossTheClocksWrap)
{
    const SDueCase cases[] = {
        {1000, 999, false},        {1000, 1000, true},         {1000, 1600, true},
        {0xFFFFFF00u, 0x10, true}, {0x10, 0xFFFFFF00u, false}, {0xFFFFFFFFu, 0, true},
    };
    for (SDueCase const& c : cases)
    {
        CPatchSyncState state;
        EXPECT_FALSE(state.IsHeaderChangeDue(c.fNow)) << "nothing held back";
        state.HoldHeaderChange(c.fNotBefore);
        EXPECT_TRUE(state.IsHeaderChangePending());
        EXPECT_EQ(state.IsHeaderChangeDue(c.fNow), c.fDue) << c.fNotBefore << " at " << c.fNow;
    }
}

TEST(CPatchSyncStateTest, TheSynthsHeaderEndsAHeldBackChangeOnlyWhenItIsTheRequestedOne)
{
    CPatchSyncState state;
    CPatchHeader wanted;
    wanted.SetVisibleCables(false);
    state.GetRequestedHeader() = wanted;
    state.HoldHeaderChange(0);

    const CPatchHeader older; // cables shown
    state.TakeReceivedHeader(older);
    EXPECT_TRUE(state.IsHeaderChangePending());
    EXPECT_FALSE(state.GetRequestedHeader().AreCablesVisible()) << "the change stays requested";

    state.TakeReceivedHeader(wanted);
    EXPECT_FALSE(state.IsHeaderChangePending());

    // Nothing held back: the requested header follows the synth's.
    state.TakeReceivedHeader(older);
    EXPECT_TRUE(state.GetRequestedHeader().AreCablesVisible());
    EXPECT_FALSE(state.IsHeaderChangePending());
}

TEST(CPatchSyncStateTest, EachRequestIsTakenOnceUntilTheLedsMustBeFlushedAgain)
{
    CPatchSyncState state;
    EXPECT_TRUE(state.TakeLedFlush());
    EXPECT_FALSE(state.TakeLedFlush());
    EXPECT_TRUE(state.TakeFocusRequest());
    EXPECT_FALSE(state.TakeFocusRequest());

    state.RequireLedFlush();
    EXPECT_TRUE(state.TakeLedFlush());
    EXPECT_FALSE(state.TakeFocusRequest()) << "the focus is asked for once";

    CPatchSyncState made;
    made.MarkRequestsSent();
    EXPECT_FALSE(made.TakeLedFlush());
    EXPECT_FALSE(made.TakeFocusRequest());
}

} // namespace
