// A patch window deleted while a drag hangs in it, as when the instrument
// replaces the patch of a slot under the user's hands: every drag attached
// to the window ends and nothing keeps pointing into its freed views, which
// the sanitizers check when the mouse goes on moving and the drags' owners
// go on working.

#include "tests/gui/PatchWindow/patchview/PatchViewFixture.h"

#include "Vostrane/Core/views/CView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "gui/PatchWindow/CCableDragDropManager.h"
#include "messages/NSFile_V11/CConnectorSpec.h"
#include "portable/EditorDragDrop/CDragDrop.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/items/CPnlHole.h"
#include "portable/Patch/content/CPatchData.h"

#include <functional>

namespace
{

using namespace NSPatchViewTest;
using NSVostrane::CView;

// A drag of another owner: it lies on the top patch window's root view while
// it runs.
using TProbeDrag = CDragDrop<CView*, CView*, CView*>;

class PatchViewClosingDragTest : public PatchViewFixture
{
protected:
    static CLocalPoint Centre(CView const& view)
    {
        const CLocalRect r = view.GetRect();
        return CLocalPoint(static_cast<s16>(r.fLeft + r.GetWidth() / 2),
                           static_cast<s16>(r.fTop + r.GetHeight() / 2));
    }
    CPanel& VoicePanel(NSVostrane::u8 id) const
    {
        return *fPatch->GetPatchData(NSFile_V7::kVoiceArea).GetModule(id)->GetPanel();
    }
    void Press(CLocalPoint at)
    {
        fClock.AdvanceTicks(60);
        MoveTo(at);
        Button(true, at);
    }
    bool AnyViewInTheWindowHeld() const
    {
        for (CView* view : {CView::GetMouseCaptureOwner(), CView::GetKeyboardCaptureOwner(),
                            CView::GetMouseView()})
            if (view != nullptr && view->GetMotherWindow() == fWindow)
                return true;
        return false;
    }
};

TEST_F(PatchViewClosingDragTest, AWindowDeletedDuringADragEndsItAndLeavesNothingPointingIntoIt)
{
    fPatch = &fHost->LoadFixturePatch();
    TProbeDrag probe(0, nullptr);
    struct SCase
    {
        char const* name;
        std::function<void()> start;
    };
    const SCase cases[] = {
        {"splitter drag",
         [this]
         {
             RequestPosition(200);
             Press(CLocalPoint(300, static_cast<s16>(SplitterRect().fTop + 5)));
             MoveTo(CLocalPoint(300, 320));
             ASSERT_TRUE(fWindow->GetSplitter()->IsDragging());
         }},
        {"cable drag",
         [this]
         {
             CPnlHole* hole = VoicePanel(1).GetHole(
                 NSFile_V11::CConnectorSpec(NSFile_V7::CConnector(1, 0, true)));
             ASSERT_NE(hole, nullptr);
             const CLocalPoint from = Centre(*hole);
             Press(from);
             MoveTo(CLocalPoint(static_cast<s16>(from.fX + 60), static_cast<s16>(from.fY + 40)));
             ASSERT_EQ(CView::GetMouseCaptureOwner(), &fHost->Voice(*fWindow).GetCDDManager());
         }},
        {"knob drag",
         [this]
         {
             CPnlControl* knob = VoicePanel(1).GetControl(0);
             ASSERT_NE(knob, nullptr);
             Press(Centre(*knob));
             MoveTo(CLocalPoint(Centre(*knob).fX, static_cast<s16>(Centre(*knob).fY - 30)));
             ASSERT_EQ(CView::GetMouseCaptureOwner(), knob);
         }},
        {"drag of another owner",
         [this, &probe]
         {
             ASSERT_TRUE(probe.BeginDrag(nullptr, TProbeDrag::kNoDelay, TProbeDrag::kNoEcho));
             ASSERT_EQ(probe.GetSuperView(), fWindow->GetRootView());
         }},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        fWindow = &fHost->OpenAtClient(*fPatch, kClient);
        Pump(2);
        c.start();
        ASSERT_TRUE(AnyViewInTheWindowHeld());

        NSVostrane::CABCWindow::Take(fWindow).reset();
        EXPECT_FALSE(fPatch->HasPatchView());
        EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
        EXPECT_EQ(CView::GetKeyboardCaptureOwner(), nullptr);
        EXPECT_EQ(CView::GetMouseView(), nullptr);
        EXPECT_EQ(probe.GetSuperView(), nullptr);
        // The owners of the drags go on: the panels live on with their
        // modules, and the other owner ends its drag.
        fWindow = nullptr;
        probe.Abort();
        fSystem->Script(NSTestSupport::LeftButtonEvent(false, fSystem->MousePosition()));
        Settle();
        EXPECT_TRUE(VoicePanel(1).GetSuperView() == nullptr);
    }
}

} // namespace
