// A right click opens the context menu of the object it falls on, though the
// pointer's move onto that object came in the same batch of input as the
// click (a desktop delivers a quick move-and-click so, and no idle pass runs
// between them): the click is handled where its own event says it happened.
// The objects lie in the voice area of a real patch in the patch's window;
// the pointer rests on another module's panel first, which the idle passes
// take as the view under the mouse.

#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/views/CView.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchView.h"
#include "messages/NSFile_V11/CConnectorSpec.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/SInputEvent.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CPnlHole.h"
#include "portable/Panel/items/CPnlKnobABC.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/portable/Panel/menus/CMenuPicker.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/ParamNames.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace
{

using namespace NSVostrane;
using NSFile_V7::kVoiceArea;
using NSTestSupport::CPatchWindowHost;

// Module ids in the voice area: the oscillator whose output feeds the
// output module's first input by a straight cable, and the LFO on which the
// pointer rests before each click.
constexpr u8 kOsc = 1;
constexpr u8 kLfo = 2;
constexpr u8 kOut = 4;
constexpr NSFile_V7::CConnector kOscOut(kOsc, 0, true);
constexpr NSFile_V7::CConnector kOutIn(kOut, 0, false);

enum class EObject
{
    kModuleBody,
    kKnob,
    kConnector,
    kCable
};

struct SCase
{
    EObject fObject;
    // The title of the menu script of the menu that opens.
    char const* fMenu;
};

void PrintTo(SCase const& c, std::ostream* os)
{
    switch (c.fObject)
    {
    case EObject::kModuleBody:
        *os << "module body";
        return;
    case EObject::kKnob:
        *os << "knob";
        return;
    case EObject::kConnector:
        *os << "connector";
        return;
    case EObject::kCable:
        *os << "cable";
        return;
    }
}

CLocalPoint CentreOf(CLocalRect const& r)
{
    return CLocalPoint(static_cast<s16>((r.fLeft + r.fRight) / 2),
                       static_cast<s16>((r.fTop + r.fBottom) / 2));
}

class ContextClickTest : public NSTestSupport::CEditorDesktopTest,
                         public testing::WithParamInterface<SCase>
{
protected:
    void SetUp() override
    {
        StartEditor();
        fHost = std::make_unique<CPatchWindowHost>();
        fPatch = &fHost->NewPatch();
        // Columns are 256 pixels wide, rows 15 high: the cable crosses the
        // empty canvas between the first column and the output module low
        // in the second.
        CPatchWindowHost::AddModule(*fPatch, kVoiceArea, CPatchWindowHost::kOscType, kOsc, 0, 0);
        CPatchWindowHost::AddModule(*fPatch, kVoiceArea, CPatchWindowHost::kLfoType, kLfo, 0, 8);
        CPatchWindowHost::AddModule(*fPatch, kVoiceArea, CPatchWindowHost::kOut4Type, kOut, 1, 12);
        CPatchWindowHost::Connect(*fPatch, kVoiceArea, kOscOut, kOutIn, NSFile_V11::kCableColor0);
        fPatch->ClearAllDirtyFlags();
        fPatch->ClearEditedFlag();
        fWindow = &fHost->Open(*fPatch);
        fCanvas = &CPatchWindowHost::Voice(*fWindow);
        fCanvas->SetCableStyle(CCableRenderer::kStraight3DStyle);
        Pump(3);
        ASSERT_FALSE(fPatch->IsLocked());
    }

    void TearDown() override
    {
        fCanvas = nullptr;
        fWindow = nullptr;
        fHost.reset();
        StopEditor();
    }

    CPanel& Panel(u8 id) const
    {
        return *fPatch->GetPatchData(kVoiceArea).GetModule(id)->GetPanel();
    }

    // A window-local point of the panel that none of its items covers.
    static CLocalPoint BodyOf(CPanel& panel)
    {
        const CLocalRect r = panel.GetRect();
        for (s16 y = static_cast<s16>(r.fBottom - 2); y > r.fTop; --y)
            for (s16 x = static_cast<s16>(r.fRight - 2); x > r.fLeft; x -= 3)
                if (panel.GetViewAtCoord(x, y) == &panel)
                    return CLocalPoint(x, y);
        ADD_FAILURE() << "items cover the panel";
        return CentreOf(r);
    }

    CLocalPoint KnobOf(CPanel& panel) const
    {
        for (u8 i = 0; i < panel.GetNoOfControls(); ++i)
            if (auto* knob = dynamic_cast<CPnlKnobABC*>(panel.GetControl(i)))
                return CentreOf(knob->GetRect());
        ADD_FAILURE() << "the panel has no knob";
        return BodyOf(panel);
    }

    // Half way between the cable's ends: a straight cable passes there.
    CLocalPoint OnTheCable() const
    {
        const CLocalPoint a =
            CentreOf(Panel(kOsc).GetHole(NSFile_V11::CConnectorSpec(kOscOut))->GetRect());
        const CLocalPoint b =
            CentreOf(Panel(kOut).GetHole(NSFile_V11::CConnectorSpec(kOutIn))->GetRect());
        return CLocalPoint(static_cast<s16>((a.fX + b.fX) / 2),
                           static_cast<s16>((a.fY + b.fY) / 2));
    }

    CLocalPoint PointOf(EObject object)
    {
        switch (object)
        {
        case EObject::kModuleBody:
            return BodyOf(Panel(kOsc));
        case EObject::kKnob:
            return KnobOf(Panel(kOsc));
        case EObject::kConnector:
            return CentreOf(Panel(kOut).GetHole(NSFile_V11::CConnectorSpec(kOutIn))->GetRect());
        case EObject::kCable:
            return OnTheCable();
        }
        return CLocalPoint(0, 0);
    }

    NSPlatform::SColor Pixel(CLocalPoint at) const
    {
        return fWindow->GetNative()->Surface().GetPixel(at.fX, at.fY);
    }

    // The pointer moves onto the point and rests there while the loop idles.
    void RestOn(CLocalPoint at)
    {
        fSystem->Script(NSTestSupport::MotionEventAt(*fWindow, at.fX, at.fY));
        for (int i = 0; i < 3; ++i)
        {
            fClock.AdvanceTicks(4);
            Pump();
        }
    }

    // The motion onto the point, the right button's press and its release,
    // in one batch of input, which the loop then takes in.
    void MoveAndRightClick(CLocalPoint at)
    {
        fClock.AdvanceTicks(60);
        fSystem->Script(NSTestSupport::MotionEventAt(*fWindow, at.fX, at.fY));
        NSPlatform::SInputEvent right =
            NSTestSupport::LeftButtonEventAt(*fWindow, true, at.fX, at.fY);
        right.button = NSPlatform::kInputRightButton;
        fSystem->Script(right);
        right.pressed = false;
        fSystem->Script(right);
        for (int i = 0; i < 20 && fSystem->HasScriptedInput(); ++i)
            Pump();
        EXPECT_FALSE(fSystem->HasScriptedInput());
    }

    std::unique_ptr<CPatchWindowHost> fHost;
    CPatch* fPatch = nullptr;
    CPatchView* fWindow = nullptr;
    CPatchBackground* fCanvas = nullptr; // the window's voice canvas
};

TEST_P(ContextClickTest, AClickArrivingWithTheMotionOntoTheObjectOpensItsMenu)
{
    const SCase& c = GetParam();
    const CLocalPoint at = PointOf(c.fObject);
    if (c.fObject == EObject::kCable)
    {
        // The point lies on the cable, over the empty canvas.
        ASSERT_EQ(fCanvas->GetViewAtCoord(at.fX, at.fY), fCanvas);
        const NSPlatform::SColor shown = Pixel(at);
        fCanvas->SetCableColorVisibility(NSFile_V11::kCableColor0, false);
        Pump(2);
        const NSPlatform::SColor hidden = Pixel(at);
        fCanvas->SetCableColorVisibility(NSFile_V11::kCableColor0, true);
        Pump(2);
        ASSERT_FALSE(shown == hidden) << "no cable at " << at.fX << ", " << at.fY;
    }
    RestOn(BodyOf(Panel(kLfo)));
    ASSERT_EQ(CView::GetMouseView(), &Panel(kLfo));

    NSMenusTest::CMenuPicker picker(*fSystem, c.fMenu, {});
    MoveAndRightClick(at);
    EXPECT_TRUE(picker.WasShown()) << "no \"" << c.fMenu << "\" menu opened";
}

INSTANTIATE_TEST_SUITE_P(Objects, ContextClickTest,
                         testing::Values(SCase{EObject::kModuleBody, "Module"},
                                         SCase{EObject::kKnob, "Control"},
                                         SCase{EObject::kConnector, "Connector"},
                                         SCase{EObject::kCable, "Canvas"}),
                         NSTestSupport::SPrintedWordsName());

} // namespace
