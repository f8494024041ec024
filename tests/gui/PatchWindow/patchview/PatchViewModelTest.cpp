// The patch window following its patch: the canvases as drop targets of the
// module clipboard while the window lives, a knob drag redrawing only its
// panel, a parameter turned on the simulated instrument redrawing its
// panel, and a deleted module leaving the canvas with its cables.

#include "tests/gui/PatchWindow/patchview/PatchViewFixture.h"

#include "gui/clipboard/CClipboard.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CControlGesture.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/items/CPnlKnobABC.h"
#include "portable/Panel/items/CPnlKnobSliderABC.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/performance/CPerformance.h"
#include "tests/support/CSynthSlotRig.h"

#include <vector>

namespace
{

using namespace NSPatchViewTest;
using NSPlatform::SColor;
using NSVostrane::CView;

// The clipboard with its list of drop targets in view.
class CTargetsClipboard : public CClipboard
{
public:
    std::vector<CPatchBackground*> const& Targets() const { return fTargets; }
};

class PatchViewModelTest : public PatchViewFixture
{
protected:
    // These statics outlive a test, so the mouse mode and any gesture or view left by a knob drag
    // are cleared before the base class takes the host down.
    void TearDown() override
    {
        CPnlKnobABC::gMouseMode = CPnlKnobABC::kCircular;
        CControlGesture::Running().reset();
        CPnlKnobSliderABC::gMouseView = nullptr;
        PatchViewFixture::TearDown();
    }

    // The result of GetModule is dereferenced unchecked, so the id must belong to a module still
    // in the voice area. For a deleted one GetModule gives null, which is why the deletion test
    // asks the patch data directly.
    CModule& VoiceModule(NSVostrane::u8 id) const
    {
        return *fPatch->GetPatchData(NSFile_V7::kVoiceArea).GetModule(id);
    }
    // Halves are cut to whole pixels: a left edge of 10 and a width of 25 give 22.
    static CLocalPoint Centre(CView const& view)
    {
        const CLocalRect r = view.GetRect();
        return CLocalPoint(static_cast<s16>(r.fLeft + r.GetWidth() / 2),
                           static_cast<s16>(r.fTop + r.GetHeight() / 2));
    }
    // Copies the surface row by row, leaving out the right and bottom edges, so a 3 by 2 rectangle
    // gives six colours. Two copies can be compared only when taken from the same rectangle.
    std::vector<SColor> Pixels(CLocalRect const& r) const
    {
        std::vector<SColor> pixels;
        NSPlatform::CSurface const& surface = fWindow->GetNative()->Surface();
        for (int y = r.fTop; y < r.fBottom; ++y)
            for (int x = r.fLeft; x < r.fRight; ++x)
                pixels.push_back(surface.GetPixel(x, y));
        return pixels;
    }
};

TEST_F(PatchViewModelTest, TheCanvasesAreTheClipboardsDropTargetsWhileTheWindowLives)
{
    CTargetsClipboard clipboard;
    // Installed before the window opens, so that the canvases register with this clipboard. It is
    // a local object, hence the global is set back to null before the test returns.
    CClipboard::gClipboard = &clipboard;
    CPatchView& window = OpenFixture();
    CPatchBackground* fx = window.GetBkg(NSFile_V7::kFXArea);
    CPatchBackground* voice = window.GetBkg(NSFile_V7::kVoiceArea);
    // Each pushed at the front: the FX canvas, made last, is searched first.
    EXPECT_EQ(clipboard.Targets(), (std::vector<CPatchBackground*>{fx, voice}));

    // Deletes the window while the clipboard is still installed. The references and canvas
    // pointers taken above, and fWindow, must not be followed after this.
    NSVostrane::CABCWindow::Take(&window).reset();
    EXPECT_TRUE(clipboard.Targets().empty());
    CClipboard::gClipboard = nullptr;
}

TEST_F(PatchViewModelTest, AKnobDragInvalidatesOnlyItsPanel)
{
    CPnlKnobABC::gMouseMode = CPnlKnobABC::kVerticalDrag;
    OpenFixture();
    CPanel& panel = *VoiceModule(1).GetPanel();
    CPnlControl* knob = panel.GetControl(0);
    ASSERT_NE(knob, nullptr);
    const NSVostrane::u8 start = VoiceModule(1).GetParamValue(0, fPatch->GetFocusedParamSetting());
    fClock.AdvanceTicks(60);
    MoveTo(Centre(*knob));
    Button(true, Centre(*knob));
    ASSERT_EQ(CView::GetMouseCaptureOwner(), knob);

    NSPlatform::CNativeWindow& native = *fWindow->GetNative();
    // Clears whatever opening the window and pressing the knob left to redraw, so the region read
    // later holds just what the drag adds.
    native.Validate(NSPlatform::CBandRegion(native.Surface().Bounds()));
    NSPlatform::SInputEvent up;
    up.type = NSPlatform::SInputEvent::EType::kMouseMotion;
    up.motion = NSPlatform::SPoint{-20, 0};
    // The pointer position stays where it was; the movement is carried by the relative motion
    // alone.
    up.position = fSystem->MousePosition();
    fSystem->Script(up);
    Pump();
    // The update region is read straight after this direct call, with no further pump that could
    // draw the window and use the region up.
    knob->Idle();

    // Shows that the knob really turned, so the region below is the result of a changed value.
    EXPECT_NE(VoiceModule(1).GetParamValue(0, fPatch->GetFocusedParamSetting()), start);
    ASSERT_FALSE(native.UpdateRegion().IsEmpty());
    // Bounds encloses the whole region, so if this one box fits in the panel, nothing outside the
    // panel is waiting to be redrawn.
    const NSPlatform::SPixelRect pending = native.UpdateRegion().Bounds();
    const CLocalRect r = panel.GetRect();
    EXPECT_GE(pending.left, r.fLeft);
    EXPECT_GE(pending.top, r.fTop);
    EXPECT_LE(pending.right, r.fRight);
    EXPECT_LE(pending.bottom, r.fBottom);
    fSystem->Script(NSTestSupport::LeftButtonEvent(false, fSystem->MousePosition()));
    Pump();
}

TEST_F(PatchViewModelTest, AParameterTurnedOnTheInstrumentRedrawsItsPanel)
{
    OpenFixture();
    CPerformance performance;
    auto slot = std::make_unique<NSTestSupport::CSynthSlotRig>(fClock);
    slot->Bind(performance, *fPatch, CPatch::TSlot(0));
    // A full redraw after binding gives both panels a settled picture, so later differences come
    // from the turned parameter.
    fWindow->Invalidate();
    Pump(2);
    CLocalRect const turned = VoiceModule(1).GetPanel()->GetRect();
    CLocalRect const other = VoiceModule(2).GetPanel()->GetRect();
    const std::vector<SColor> turnedBefore = Pixels(turned);
    const std::vector<SColor> otherBefore = Pixels(other);
    const NSVostrane::u8 variation = fPatch->GetFocusedParamSetting();
    // Picks a value far from the current one, so that the knob's picture visibly changes: 63
    // becomes 120 and 64 becomes 5, never less than 57 steps apart.
    const NSVostrane::u8 value = VoiceModule(1).GetParamValue(0, variation) < 64 ? 120 : 5;

    slot->Rig().Send(slot->Instrument().TurnParameter(0, NSFile_V7::kVoiceArea, 1, 0, value, 127));
    slot->Settle();
    Pump(2);

    EXPECT_EQ(VoiceModule(1).GetParamValue(0, variation), value);
    EXPECT_NE(Pixels(turned), turnedBefore);
    // The second panel is the control: a change in its pixels would mean that the redraw touched
    // more than the turned module.
    EXPECT_EQ(Pixels(other), otherBefore);

    // The patch leaves its slot before the instrument goes.
    fHost.reset();
    // TearDown resets the host again, which does nothing on an empty pointer.
    slot.reset();
}

TEST_F(PatchViewModelTest, ADeletedModuleLeavesTheCanvasWithItsCables)
{
    CPatchView& window = OpenFixture();
    CPatchBackground& voice = fHost->Voice(window);
    ASSERT_NE(voice.GetPanel(1), nullptr);
    ASSERT_EQ(voice.GetRenderer().GetCableCount(), 1u);
    // Fetched while the panel still exists, to select it; it must not be dereferenced once the
    // selection is deleted.
    CPanel* panel = voice.GetPanel(1);

    fPatch->AddToSelection(panel);
    fPatch->InternalDeleteSelection();
    Pump();

    // The panel, its cable and the module's data are checked separately, since the canvas and the
    // patch each keep their own record.
    EXPECT_EQ(voice.GetPanel(1), nullptr);
    EXPECT_EQ(voice.GetRenderer().GetCableCount(), 0u);
    EXPECT_EQ(fPatch->GetPatchData(NSFile_V7::kVoiceArea).GetModule(1), nullptr);
    // The other area keeps its panels and cable.
    EXPECT_NE(fHost->Fx(window).GetPanel(1), nullptr);
    EXPECT_EQ(fHost->Fx(window).GetRenderer().GetCableCount(), 1u);
}

} // namespace
