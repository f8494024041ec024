// The user's changes of the header, the name and the slot selection: sent at
// once through the user output (and applied), held while the synth's global
// slot is locked (the last one of each kind), their failures dropped by the
// "when possible" forms; and the keyboard that follows a new selection.

#include "tests/portable/Patch/performance/PerformanceFixture.h"

#include "portable/Utility/XMStreamOverflow.h"

namespace NSPerformanceTest
{
namespace
{
CPerformanceHeader HeaderAtRate(unsigned short rate)
{
    CPerformanceHeader header;
    header.fMasterClockRate = rate;
    return header;
}
} // namespace

class PerformanceSendTest : public PerformanceTest
{
protected:
    // Bound for download, with nothing left to ask for: only held changes
    // remain for the clean-up steps.
    void SetUp() override
    {
        PerformanceTest::SetUp();
        fPerformance->ConnectSynth(&fSynth, true);
        fPerformance->ClearAllDirtyFlags();
    }

    // The slots' keyboard flags as the synth last reported them.
    void KeyboardOn(const std::string& letters)
    {
        Receive(std::make_unique<CMKeyboardFocusDump>(Selection(letters)));
    }
};

TEST_F(PerformanceSendTest, UnlockedChangesGoOutAtOnceAndApplyLocally)
{
    fPerformance->SetPerformanceNameWhenPossible("Duo");
    fPerformance->SetPerformanceHeaderWhenPossible(HeaderAtRate(96));
    fPerformance->SetSlotSelectionWhenPossible(Selection("BD"));
    EXPECT_EQ(fUserSent, (std::vector<std::string>{"name Duo", "header", "selection BD"}));
    EXPECT_EQ(fPerformance->GetName(), "Duo");
    EXPECT_EQ(fPerformance->GetPerformanceHeader().fMasterClockRate, 96);
    EXPECT_EQ(EnabledSlots(), "BD");
    EXPECT_EQ(Step(), "");
}

TEST_F(PerformanceSendTest, WhileLockedOnlyTheLastChangeOfEachKindIsHeld)
{
    fPerformance->SetPerformanceName("Old");
    fUserSent.clear();
    SetGlobalSlotLocked(true);
    for (const char* name : {"One", "Two", "Three"})
        fPerformance->SetPerformanceNameWhenPossible(name);
    fPerformance->SetPerformanceHeaderWhenPossible(HeaderAtRate(90));
    fPerformance->SetPerformanceHeaderWhenPossible(HeaderAtRate(140));
    fPerformance->SetSlotSelectionWhenPossible(Selection("A"));
    fPerformance->SetSlotSelectionWhenPossible(Selection("CD"));
    EXPECT_TRUE(fUserSent.empty());
    EXPECT_EQ(fPerformance->GetName(), "Old");
    EXPECT_EQ(EnabledSlots(), "");

    SetGlobalSlotLocked(false);
    EXPECT_EQ(Step(), "selection CD");
    EXPECT_EQ(EnabledSlots(), "CD");
    EXPECT_EQ(Step(), "header");
    EXPECT_EQ(fPerformance->GetPerformanceHeader().fMasterClockRate, 140);
    EXPECT_EQ(Step(), "name Three");
    EXPECT_EQ(fPerformance->GetName(), "Three");
    EXPECT_EQ(Step(), "");
}

TEST_F(PerformanceSendTest, TheSynthsSlotSelectionDropsAHeldOne)
{
    SetGlobalSlotLocked(true);
    fPerformance->SetSlotSelectionWhenPossible(Selection("A"));
    Receive(std::make_unique<CMSlotSelectionDump>(Selection("C")));
    SetGlobalSlotLocked(false);
    EXPECT_EQ(Step(), "");
    EXPECT_EQ(EnabledSlots(), "C");
}

TEST_F(PerformanceSendTest, AFailedSendIsDroppedByTheWhenPossibleFormsOnly)
{
    fPerformance->SetPerformanceName("Old");
    fUserSent.clear();
    NSSynthFake::gPerformanceSide.fOverflowUserBubble = true;
    EXPECT_NO_THROW(fPerformance->SetPerformanceNameWhenPossible("New"));
    EXPECT_NO_THROW(fPerformance->SetPerformanceHeaderWhenPossible(HeaderAtRate(99)));
    EXPECT_NO_THROW(fPerformance->SetSlotSelectionWhenPossible(Selection("B")));
    EXPECT_THROW(fPerformance->SetPerformanceName("New"), XMStreamOverflow);
    EXPECT_THROW(fPerformance->SetPerformanceHeader(HeaderAtRate(99)), XMStreamOverflow);
    EXPECT_THROW(fPerformance->SetSlotSelection(Selection("B")), XMStreamOverflow);
    EXPECT_EQ(fPerformance->GetName(), "Old");
    EXPECT_EQ(fPerformance->GetPerformanceHeader().fMasterClockRate, 120);
    EXPECT_EQ(EnabledSlots(), "");

    NSSynthFake::gPerformanceSide.fOverflowUserBubble = false;
    EXPECT_EQ(Step(), "") << "nothing was held";
}

// The keyboard moves only when a slot that had it is deselected: the selected
// slots that had it keep it, else the first selected slot takes it.
TEST_F(PerformanceSendTest, TheKeyboardFollowsTheSelection)
{
    struct SCase
    {
        const char* keyboardBefore;
        const char* selection;
        const char* sent;
        const char* keyboardAfter;
    };
    const SCase cases[] = {
        {"C", "AB", "selection AB + keyboard A", "A"},
        {"BC", "AB", "selection AB + keyboard B", "B"},
        {"", "AB", "selection AB", ""},
        {"A", "AB", "selection AB", "A"},
        {"D", "", "selection  + keyboard ", ""},
        {"AD", "CD", "selection CD + keyboard D", "D"},
        {"B", "CD", "selection CD + keyboard C", "C"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.keyboardBefore) + " -> " + c.selection);
        KeyboardOn(c.keyboardBefore);
        fUserSent.clear();
        fPerformance->SetSlotSelection(Selection(c.selection));
        EXPECT_EQ(fUserSent, std::vector<std::string>{c.sent});
        EXPECT_EQ(KeyboardSlots(), c.keyboardAfter);
        EXPECT_EQ(EnabledSlots(), c.selection);
    }
}

TEST_F(PerformanceSendTest, ALocalPerformanceAppliesWhatItWouldSend)
{
    fPerformance->DisconnectSynth(false);
    fPerformance->SetSlotSelectionWhenPossible(Selection("B"));
    fPerformance->SetPerformanceNameWhenPossible("Solo");
    EXPECT_TRUE(fUserSent.empty());
    EXPECT_EQ(EnabledSlots(), "B");
    EXPECT_EQ(fPerformance->GetName(), "Solo");
}

} // namespace NSPerformanceTest
