// The clean-up steps in their order, one per call: the header request, the
// page focus request, a held slot selection, the port manager's slot-focus
// action, a held header, a held name; the knob map is left to the synth's
// own pass.

#include "tests/portable/Patch/performance/PerformanceFixture.h"

#include "messages/CMGlobalParameterPageFocus.h"

#include <functional>

namespace NSPerformanceTest
{
namespace
{
using TPort = CPortManager::TPortNumber;
using TManagerSlot = CPortManager::TSlotNumber;

std::unique_ptr<CMPerformanceHeaderDump> HeaderFocusedOn(unsigned char slot)
{
    NSFile_V11::CPerformanceHeader_11 record;
    record.fFocusedSlot = NSFile_V11::CPerformanceHeader_11::TSlot(slot);
    return std::make_unique<CMPerformanceHeaderDump>(record);
}

// One call of CleanDirtyData, what it sends, and the synth's answer before
// the next call (none: no answer).
struct SStep
{
    const char* sent;
    std::function<std::unique_ptr<CMolecule>()> answer;
};
} // namespace

class PerformanceCleanTest : public PerformanceTest
{
protected:
    void Run(const std::vector<SStep>& steps)
    {
        for (std::size_t i = 0; i < steps.size(); ++i)
        {
            EXPECT_EQ(Step(), steps[i].sent) << "step " << i + 1;
            if (steps[i].answer)
                Receive(steps[i].answer());
        }
    }

    // Bound for upload, with a selection, a header and a name held while the
    // global slot was locked.
    void BindWithEverythingDue()
    {
        fPerformance->ConnectSynth(&fSynth, false);
        SetGlobalSlotLocked(true);
        fPerformance->SetSlotSelectionWhenPossible(Selection("AB"));
        CPerformanceHeader header;
        header.fMasterClockRate = 100;
        fPerformance->SetPerformanceHeaderWhenPossible(header);
        fPerformance->SetPerformanceNameWhenPossible("Last");
        SetGlobalSlotLocked(false);
    }
};

TEST_F(PerformanceCleanTest, StepsRunInTheirOrderOnePerCall)
{
    StartPortManager();
    BindWithEverythingDue();
    Run({
        {"header?", nullptr},
        {"header?", [] { return HeaderFocusedOn(2); }},
        {"page?", [] { return std::make_unique<CMGlobalParameterPageFocus>(4); }},
        {"selection AB", nullptr},
        // The header dump told the port manager the synth's focus.
        {"focus C", nullptr},
        {"header", nullptr},
        {"name Last", nullptr},
        {"", nullptr},
    });
    EXPECT_EQ(fPerformance->GetName(), "Last");
    EXPECT_EQ(fPerformance->GetPerformanceHeader().fMasterClockRate, 100);
    EXPECT_EQ(fPerformance->GetKnobMap().GetFocusedParameterRow(), 1);
    EXPECT_EQ(fPerformance->GetKnobMap().GetFocusedParameterColumn(), 1);
    EXPECT_TRUE(fPerformance->GetKnobMap().IsDirty()) << "asked for by the synth's own pass";
}

TEST_F(PerformanceCleanTest, WithoutAPortManagerNoSlotFocusIsDue)
{
    BindWithEverythingDue();
    Run({
        {"header?", [] { return HeaderFocusedOn(2); }},
        {"page?", [] { return std::make_unique<CMGlobalParameterPageFocus>(0); }},
        {"selection AB", nullptr},
        {"header", nullptr},
        {"name Last", nullptr},
        {"", nullptr},
    });
}

TEST_F(PerformanceCleanTest, TheSlotFocusActions)
{
    StartPortManager();
    fPerformance->ConnectSynth(&fSynth, false);
    fPerformance->ClearAllDirtyFlags();
    // At first the focus of the user interface as a whole is unknown: the
    // synth on the lowest port is asked for its own.
    Run({
        {"focus?",
         [] { return std::make_unique<CMSlotFocusDump>(CMSlotFocusDump::TSlotOrNone(1)); }},
        {"", nullptr},
    });
    EXPECT_TRUE(fPortManager->IsPortFocused(TPort(0)));
    EXPECT_EQ(fPortManager->GetFocusedSlot().fValue, 1);

    // The user focuses a slot on another port: this synth is told it has
    // none; then one of its own.
    fPortManager->SetFocusedSlot(TPort(1), TManagerSlot(3));
    EXPECT_EQ(Step(), "focus -");
    EXPECT_EQ(Step(), "");
    fPortManager->SetFocusedSlot(TPort(0), TManagerSlot(3));
    EXPECT_EQ(Step(), "focus D");
    EXPECT_EQ(Step(), "");
    EXPECT_EQ(fPerformance->GetPerformanceHeader().fFocusedSlot.fValue, 3);
}

TEST_F(PerformanceCleanTest, AFailedSlotFocusSendIsDroppedAndCountsAsDone)
{
    StartPortManager();
    fPerformance->ConnectSynth(&fSynth, false);
    fPerformance->ClearAllDirtyFlags();
    fPortManager->FocusedSlotChangedFromSynth(TPort(0), CPortManager::TSlotNumberOrNone(0));
    fPortManager->SetFocusedSlot(TPort(0), TManagerSlot(2));
    NSSynthFake::gPerformanceSide.fOverflowUserBubble = true;
    EXPECT_EQ(Step(), "(nothing)");
    NSSynthFake::gPerformanceSide.fOverflowUserBubble = false;
    EXPECT_EQ(Step(), "");
}

TEST_F(PerformanceCleanTest, ALocalPerformanceStillStepsButSendsNothing)
{
    EXPECT_EQ(Step(), "(nothing)") << "the header is still unknown";
    fPerformance->ClearAllDirtyFlags();
    EXPECT_EQ(Step(), "");
}

} // namespace NSPerformanceTest
