// The clean-up steps in their order, one per call: the header request, the
// page focus request, a held slot selection, the port manager's slot-focus
// action, a held header, a held name; the knob map is left to the synth's
// own pass.

#include "tests/portable/Patch/performance/PerformanceFixture.h"

#include "messages/synth/CMPerformanceRelease.h"
#include "portable/Utility/XMStreamOverflow.h"

namespace NSPerformanceTest
{
namespace
{
using TManagerSlot = CPortManager::TSlotNumber;
} // namespace

class PerformanceCleanTest : public PerformanceTest
{
protected:
    // One call of CleanDirtyData each, what the instrument received, which
    // answers before the next call.
    void Run(const std::vector<const char*>& steps)
    {
        for (std::size_t i = 0; i < steps.size(); ++i)
            EXPECT_EQ(Step(), steps[i]) << "step " << i + 1;
    }

    // Bound in step, then the instrument took another performance (focused
    // on slot C, page 4), with a selection, a header and a name held while
    // the global slot was locked.
    void BindWithEverythingDue()
    {
        BindInStep();
        Instrument().fPerformance.fHeader.fFocusedSlot =
            NSFile_V11::CPerformanceHeader_11::TSlot(2);
        Instrument().fPerformance.fPageFocus = 4;
        fPerformance->HandlePerformanceRelease(CMPerformanceRelease());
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
    BindWithEverythingDue();
    StartPortManager();
    // The first request goes unanswered: the header stays due until its dump
    // arrives, while the request awaiting its answer holds the next one back
    // until the synth sends it again after the time-out.
    Instrument().ScriptNextAnswer({CSimEditorProtocol::SScript::EKind::kNoAnswer, {}});
    Run({"header?", "(nothing)"});
    EXPECT_TRUE(fPerformance->GetPerformanceHeader().IsDirty());
    ASSERT_TRUE(Synth().ReSendBubble());
    EXPECT_EQ(Sent(), std::vector<std::string>{"header?"});
    EXPECT_FALSE(fPerformance->GetPerformanceHeader().IsDirty());
    // The header dump told the port manager the instrument's focus.
    Run({"page?", "selection AB", "focus C", "header", "name Last", ""});
    EXPECT_EQ(fPerformance->GetName(), "Last");
    EXPECT_EQ(fPerformance->GetPerformanceHeader().fMasterClockRate, 100);
    EXPECT_EQ(fPerformance->GetKnobMap().GetFocusedParameterRow(), 1);
    EXPECT_EQ(fPerformance->GetKnobMap().GetFocusedParameterColumn(), 1);
    EXPECT_TRUE(fPerformance->GetKnobMap().IsDirty()) << "asked for by the synth's own pass";
}

TEST_F(PerformanceCleanTest, WithoutAPortManagerNoSlotFocusIsDue)
{
    BindWithEverythingDue();
    Run({"header?", "page?", "selection AB", "header", "name Last", ""});
}

TEST_F(PerformanceCleanTest, TheSlotFocusActions)
{
    BindInStep();
    Instrument().fPerformance.fHeader.fFocusedSlot = NSFile_V11::CPerformanceHeader_11::TSlot(1);
    StartPortManager();
    // At first the focus of the user interface as a whole is unknown: the
    // synth on the lowest port is asked for its own.
    Run({"focus?", ""});
    EXPECT_TRUE(fPortManager->IsPortFocused(Port()));
    EXPECT_EQ(fPortManager->GetFocusedSlot().fValue, 1);

    // The user focuses a slot on another port: this synth is told it has
    // none; then one of its own.
    fPortManager->SetFocusedSlot(OtherPort(), TManagerSlot(3));
    EXPECT_EQ(Step(), "focus -");
    EXPECT_EQ(Step(), "");
    fPortManager->SetFocusedSlot(Port(), TManagerSlot(3));
    EXPECT_EQ(Step(), "focus D");
    EXPECT_EQ(Step(), "");
    EXPECT_EQ(fPerformance->GetPerformanceHeader().fFocusedSlot.fValue, 3);
}

TEST_F(PerformanceCleanTest, AFailedSlotFocusSendIsDroppedAndCountsAsDone)
{
    BindInStep();
    StartPortManager();
    fPortManager->FocusedSlotChangedFromSynth(Port(), CPortManager::TSlotNumberOrNone(0));
    fPortManager->SetFocusedSlot(Port(), TManagerSlot(2));
    // The next frame fails as a message too large to send.
    fInstrument->FailSend(1, [] { throw XMStreamOverflow(); });
    EXPECT_EQ(Step(), "(nothing)");
    EXPECT_EQ(Step(), "");
}

TEST_F(PerformanceCleanTest, ALocalPerformanceStillStepsButSendsNothing)
{
    EXPECT_EQ(Step(), "(nothing)") << "the header is still unknown";
    fPerformance->ClearAllDirtyFlags();
    EXPECT_EQ(Step(), "");
}

} // namespace NSPerformanceTest
