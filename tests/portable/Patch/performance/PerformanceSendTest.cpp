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
    // Bound and in step with the instrument, with nothing left to ask for:
    // only held changes remain for the clean-up steps.
    void SetUp() override
    {
        PerformanceTest::SetUp();
        BindInStep();
    }

    // The slots' keyboard flags as the synth last reported them.
    void KeyboardOn(const std::string& letters)
    {
        Receive(std::make_unique<CMKeyboardFocusDump>(Selection(letters)));
    }
};

// Each goes out while nothing awaits the instrument's answer; the instrument
// takes it too.
TEST_F(PerformanceSendTest, UnlockedChangesGoOutAtOnceAndApplyLocally)
{
    fPerformance->SetPerformanceNameWhenPossible("Duo");
    EXPECT_EQ(Sent(), std::vector<std::string>{"name Duo"});
    EXPECT_EQ(fPerformance->GetName(), "Duo");
    EXPECT_EQ(Instrument().fPerformance.fHeader.fName, "Duo");

    fPerformance->SetPerformanceHeaderWhenPossible(HeaderAtRate(96));
    EXPECT_EQ(Sent(), std::vector<std::string>{"header"});
    EXPECT_EQ(fPerformance->GetPerformanceHeader().fMasterClockRate, 96);

    fPerformance->SetSlotSelectionWhenPossible(Selection("BD"));
    EXPECT_EQ(Sent(), std::vector<std::string>{"selection BD"});
    EXPECT_EQ(EnabledSlots(), "BD");
    EXPECT_EQ(Step(), "");
}

TEST_F(PerformanceSendTest, WhileLockedOnlyTheLastChangeOfEachKindIsHeld)
{
    fPerformance->SetPerformanceName("Old");
    Sent();
    const std::string enabled = EnabledSlots();
    ASSERT_NE(enabled, "CD");
    SetGlobalSlotLocked(true);
    for (const char* name : {"One", "Two", "Three"})
        fPerformance->SetPerformanceNameWhenPossible(name);
    fPerformance->SetPerformanceHeaderWhenPossible(HeaderAtRate(90));
    fPerformance->SetPerformanceHeaderWhenPossible(HeaderAtRate(140));
    fPerformance->SetSlotSelectionWhenPossible(Selection("A"));
    fPerformance->SetSlotSelectionWhenPossible(Selection("CD"));
    EXPECT_TRUE(NothingSent());
    EXPECT_EQ(fPerformance->GetName(), "Old");
    EXPECT_EQ(EnabledSlots(), enabled);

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
    Sent();
    const std::string enabled = EnabledSlots();
    const unsigned short rate = fPerformance->GetPerformanceHeader().fMasterClockRate;
    // The next frame the synth writes fails as a message too large to send.
    auto overflowNext = [this] { fInstrument->FailSend(1, [] { throw XMStreamOverflow(); }); };
    overflowNext();
    EXPECT_NO_THROW(fPerformance->SetPerformanceNameWhenPossible("New"));
    overflowNext();
    EXPECT_NO_THROW(fPerformance->SetPerformanceHeaderWhenPossible(HeaderAtRate(99)));
    overflowNext();
    EXPECT_NO_THROW(fPerformance->SetSlotSelectionWhenPossible(Selection("B")));
    overflowNext();
    EXPECT_THROW(fPerformance->SetPerformanceName("New"), XMStreamOverflow);
    overflowNext();
    EXPECT_THROW(fPerformance->SetPerformanceHeader(HeaderAtRate(99)), XMStreamOverflow);
    overflowNext();
    EXPECT_THROW(fPerformance->SetSlotSelection(Selection("B")), XMStreamOverflow);
    EXPECT_EQ(fPerformance->GetName(), "Old");
    EXPECT_EQ(fPerformance->GetPerformanceHeader().fMasterClockRate, rate);
    EXPECT_EQ(EnabledSlots(), enabled);

    fInstrument->FailSend(0, nullptr);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Step(), "") << "nothing was held";
    EXPECT_EQ(Instrument().fPerformance.fHeader.fName, "Old");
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
        fPerformance->SetSlotSelection(Selection(c.selection));
        EXPECT_EQ(Sent(), std::vector<std::string>{c.sent});
        EXPECT_EQ(KeyboardSlots(), c.keyboardAfter);
        EXPECT_EQ(EnabledSlots(), c.selection);
    }
}

TEST_F(PerformanceSendTest, ALocalPerformanceAppliesWhatItWouldSend)
{
    fPerformance->DisconnectSynth(false);
    fPerformance->SetSlotSelectionWhenPossible(Selection("B"));
    fPerformance->SetPerformanceNameWhenPossible("Solo");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(EnabledSlots(), "B");
    EXPECT_EQ(fPerformance->GetName(), "Solo");
}

} // namespace NSPerformanceTest
