// The panel layer's one running gesture: a knob drag that ends by the
// release, by a lost capture, by its panel closing or by a failure leaves no
// gesture behind, and what the drag asked for up to then stands.

#include "PanelItemsFixture.h"
#include "portable/Panel/items/CControlGesture.h"
#include "portable/Panel/items/CPnlBigKnob.h"
#include "portable/Panel/items/CPnlKnobABC.h"
#include "portable/Utility/XPDontExist.h"

#include <memory>
#include <vector>

namespace NSPanelItemsTest
{
namespace
{

using NSRecordingPanel::EOp;

class ControlGestureTest : public PanelItemsFixture
{
protected:
    void SetUp() override
    {
        PanelItemsFixture::SetUp();
        CPnlKnobABC::gMouseMode = CPnlKnobABC::kHorizontalDrag;
    }
    void TearDown() override
    {
        PanelItemsFixture::TearDown();
        CPnlKnobABC::gMouseMode = CPnlKnobABC::kCircular;
    }
    static std::vector<int> Values(EOp op)
    {
        std::vector<int> values;
        for (NSRecordingPanel::SRequest const& r : NSRecordingPanel::Requests(op))
            values.push_back(r.fA);
        return values;
    }
};

TEST_F(ControlGestureTest, EveryEndingOfADragLeavesNoGesture)
{
    enum class EEnding
    {
        kRelease,
        kCaptureLost,
        kPanelClosing,
        kFailure
    };
    struct SCase
    {
        char const* name;
        EEnding ending;
        std::size_t releases; // CtrlRelease requests
    };
    const SCase cases[] = {
        {"release", EEnding::kRelease, 1},
        {"lost capture", EEnding::kCaptureLost, 1},
        // The panel and its knob go away: nobody is left to ask.
        {"panel closing", EEnding::kPanelClosing, 0},
        // A failed request ends the drag as a release would, and goes on.
        {"failure", EEnding::kFailure, 1},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        NSRecordingPanel::Reset();
        auto panel = std::make_unique<NSRecordingPanel::CRecordingPanel>(fBackdrop.get(), fBuilder);
        // The panel owns its items.
        auto* knob = new CPnlBigKnob(panel.get(), 20, 20);
        knob->SetMaxVal(127);
        const auto x = static_cast<short>(knob->GetRect().fLeft + 11);
        const auto y = static_cast<short>(knob->GetRect().fTop + 5);
        PressAt(x, y);
        ASSERT_TRUE(knob->OnClick(x, y));
        ASSERT_TRUE(IsGestureRunning());
        EXPECT_EQ(CControlGesture::Running()->GetOwner(), knob);
        EXPECT_EQ(Running().fLockMode, CPnlControl::kLockValue);
        Move(64, 0);
        EXPECT_EQ(Running().fSumDistance, 64);

        switch (t.ending)
        {
        case EEnding::kRelease:
            ReleaseButton();
            break;
        case EEnding::kCaptureLost:
            knob->MouseCaptureLost();
            break;
        case EEnding::kPanelClosing:
            panel.reset();
            break;
        case EEnding::kFailure:
            NSRecordingPanel::gFake.fFailValueRequests = true;
            EXPECT_THROW(Move(64, 0), XPDontExist);
            NSRecordingPanel::gFake.fFailValueRequests = false;
            break;
        }

        EXPECT_FALSE(IsGestureRunning());
        EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
        // The first pass's value stands; the failed pass asked once more.
        const std::vector<int> asked =
            t.ending == EEnding::kFailure ? std::vector<int>{32, 64} : std::vector<int>{32};
        EXPECT_EQ(Values(EOp::kCtrlRequestParamChange), asked);
        EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCtrlRelease).size(), t.releases);
        ReleaseButton();
        CMouse::EndMouseTracking();
        EXPECT_FALSE(IsGestureRunning());
    }
}

} // namespace
} // namespace NSPanelItemsTest
