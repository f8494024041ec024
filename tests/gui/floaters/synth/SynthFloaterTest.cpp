// The patch settings floater over real patches in their real windows: its
// canvas published with the five panels at their places, knobs that edit the
// top patch of the moment (and nothing without one), the same canvas and
// panels after closing and reopening, the patch window's band reaching the
// floater for modules 3 to 7, and keys handed to the top patch's window.

#include "tests/portable/Dialogs/floaters/FloaterFixture.h"

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/PatchWindow/CPatchToolbar.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/floaters/synth/CFloaterBackground.h"
#include "gui/floaters/synth/CSynthFloater.h"
#include "gui/hints/CHintViewList.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"

#include <gtest/gtest.h>

namespace NSSynthFloaterTest
{
namespace
{

using NSVostrane::CGlobalRect;
using NSVostrane::CLocalRect;
using NSVostrane::s16;
using NSVostrane::u8;
using TSynthToggler = NSVostrane::CWindowTogglerEx<CSynthFloater>;

// The glide panel: module 3, its rate knob parameter 1.
constexpr u8 kGlide = 3;
// A parameter index within the glide module, used for the panel's control and for the module's
// value alike.
constexpr u8 kGlideRate = 1;

// Drives the floater's knobs as a user would and reads the result from the patch's own data, so a
// test sees what was stored and not what the panel displays.
class SynthFloaterTest : public NSFloaterTest::FloaterFixture
{
protected:
    // The floater is selected, which can change which window is in front; tests that need a
    // certain patch on top bring it forward afterwards. The toggler keeps the window when it is
    // hidden, so the reference holds until the windows are closed for good.
    CSynthFloater& OpenFloater()
    {
        TSynthToggler::Open();
        CSynthFloater& floater = *TSynthToggler::GetFloater();
        floater.Select();
        Pump(2);
        return floater;
    }

    // Panels are fetched by position here, not by module: position 0 holds the panel whose ID is
    // 3.
    static CPanel& Glide(CSynthFloater const& floater) { return floater.GetPanelAt(0); }

    // The user turns the glide rate knob to the value and lets it go.
    void TurnGlideRate(CSynthFloater const& floater, u8 value)
    {
        CPanel& panel = Glide(floater);
        CPnlControl const* knob = panel.GetControl(kGlideRate);
        // A failed ASSERT returns from this helper but not from the test that called it.
        ASSERT_NE(knob, nullptr);
        CControlContainerInterface& container = panel.GetControlContainer();
        // Click and release enclose the request as in a real turn of the knob; the undo test
        // relies on the whole gesture making one step.
        container.CtrlClick(knob);
        container.CtrlRequestParamChange(knob, value);
        container.CtrlRelease(knob);
        Pump(2);
    }

    // Reads the rate in the variation that has the focus. The function returns a value, which
    // rules out ASSERT, so a missing module is reported by EXPECT and gives 0.
    static u8 GlideRate(CPatch& patch)
    {
        CModule const* glide = patch.GetPatchData(NSFile_V7::kPatchSettings).GetModule(kGlide);
        EXPECT_NE(glide, nullptr);
        return glide != nullptr ? glide->GetParamValue(kGlideRate, patch.GetFocusedParamSetting())
                                : 0;
    }
};

TEST_F(SynthFloaterTest, ItPublishesItsCanvasWithTheFivePanelsAtTheirPlaces)
{
    CSynthFloater& floater = OpenFloater();
    CSynthFloater::CFloaterBackground& canvas = floater.GetCanvas();
    EXPECT_EQ(CPatchManager::gPatchFloater, &canvas);
    EXPECT_EQ(canvas.GetContext(), NSFile_V7::kPatchSettings);
    EXPECT_FALSE(floater.IsResizable());
    // The default place is 340 wide (1024 - 684) and 135 high (768 - 633), matching the fixed size
    // below.
    EXPECT_TRUE(CSynthFloater::GetDefaultPosition().IsEqual(CGlobalRect(684, 633, 1024, 768)));
    s16 size[4] = {};
    floater.GetMinMaxSize(&size[0], &size[1], &size[2], &size[3]);
    EXPECT_EQ(size[0], 340);
    EXPECT_EQ(size[1], 135);
    EXPECT_EQ(size[2], 340);
    EXPECT_EQ(size[3], 135);

    struct SPanel
    {
        const char* fName;
        u8 fId;
        CLocalRect fPlace;
    };
    // The rows follow the floater's panel positions, not left to right. By place the order is
    // sustain and octave (10 to 90), arpeggiator (to 190), vibrato (to 240), glide (to 290) and
    // bend (to 340), with no gaps between them.
    const SPanel panels[] = {{"glide", 3, CLocalRect(240, 18, 290, 138)},
                             {"bend", 4, CLocalRect(290, 18, 340, 138)},
                             {"vibrato", 5, CLocalRect(190, 18, 240, 138)},
                             {"arpeggiator", 6, CLocalRect(90, 18, 190, 138)},
                             {"sustain and octave", 7, CLocalRect(10, 18, 90, 138)}};
    for (std::size_t i = 0; i < CSynthFloater::kPanels; ++i)
    {
        SCOPED_TRACE(panels[i].fName);
        CPanel& panel = floater.GetPanelAt(i);
        EXPECT_EQ(panel.GetID(), panels[i].fId);
        // Looking a panel up by its ID must give the same object as asking for it by position.
        EXPECT_EQ(canvas.GetPanel(panels[i].fId), &panel);
        EXPECT_EQ(panel.GetSuperView(), &canvas);
        EXPECT_EQ(panel.GetBkg(), &canvas);
        EXPECT_TRUE(panel.GetRect().IsEqual(panels[i].fPlace));
    }
}

TEST_F(SynthFloaterTest, WithoutAPatchTheKnobsChangeNothing)
{
    SModuleInfo const* glide = ModuleCatalogue::FindModuleInfo(CSynthFloater::kPanelTypes[0]);
    ASSERT_NE(glide, nullptr);
    // The catalogue's default is the value a new patch should start with, so a turn that had
    // reached the patch would show as a difference from it.
    const u8 initial = glide->defaults[kGlideRate];
    CSynthFloater& floater = OpenFloater();
    EXPECT_EQ(floater.GetCanvas().GetPatch(), nullptr);
    // Moves 30 away from the default, towards the middle of the range so that the value stays
    // valid: 10 would become 40, and 100 would become 70.
    TurnGlideRate(floater, static_cast<u8>(initial < 64 ? initial + 30 : initial - 30));

    CPatch& patch = OpenPatch();
    // The floater was opened first, yet its canvas must take up the patch as soon as that becomes
    // the top one.
    EXPECT_EQ(floater.GetCanvas().GetPatch(), &patch);
    EXPECT_EQ(GlideRate(patch), initial);
    EXPECT_FALSE(patch.AnyUndo());
}

TEST_F(SynthFloaterTest, ClosedAndReopenedItKeepsCanvasAndPanelsAndStaysPublished)
{
    CSynthFloater& floater = OpenFloater();
    CSynthFloater::CFloaterBackground* const canvas = &floater.GetCanvas();
    CPanel* const glide = &Glide(floater);

    TSynthToggler::Toggle();
    Pump(2);
    EXPECT_FALSE(TSynthToggler::IsOpen());
    EXPECT_FALSE(floater.IsShown());
    EXPECT_EQ(TSynthToggler::GetFloater(), &floater);
    // The canvas stays published while the floater is hidden, so its panels can still be reached.
    EXPECT_EQ(CPatchManager::gPatchFloater, canvas);

    TSynthToggler::Toggle();
    Pump(2);
    EXPECT_TRUE(TSynthToggler::IsOpen());
    EXPECT_TRUE(floater.IsShown());
    EXPECT_EQ(&floater.GetCanvas(), canvas);
    EXPECT_EQ(&Glide(floater), glide);

    // This destroys the window, unlike the toggle. The references taken above are no longer valid,
    // so the checks go through the toggler and the published pointer, which must both be null
    // again.
    NSVostrane::CABCWindow::CloseAll();
    EXPECT_EQ(TSynthToggler::GetFloater(), nullptr);
    EXPECT_EQ(CPatchManager::gPatchFloater, nullptr);
}

TEST_F(SynthFloaterTest, AKnobEditsThePatchInFrontWithOneUndoStep)
{
    CPatch& first = OpenPatch();
    CPatch& second = OpenPatch();
    CSynthFloater& floater = OpenFloater();
    // Opening the floater selected it, so the patch to be edited is brought forward explicitly
    // before the turn.
    BringToFront(*second.GetPatchView());
    ASSERT_EQ(CPatchManager::gManager->GetTopPatch(), &second);
    const u8 firstRate = GlideRate(first);
    // Picks a value on the other side of 64 from the current one, so the turn is sure to change
    // something: 20 leads to 100, and 90 leads to 10.
    const u8 turned = static_cast<u8>(GlideRate(second) < 64 ? 100 : 10);

    TurnGlideRate(floater, turned);
    EXPECT_EQ(GlideRate(second), turned);
    EXPECT_EQ(GlideRate(first), firstRate);
    EXPECT_FALSE(first.AnyUndo());
    ASSERT_TRUE(second.AnyUndo());
    second.Undo();
    Pump(2);
    EXPECT_NE(GlideRate(second), turned);
    // One undo has used up everything, so click, change and release were stored as a single step.
    EXPECT_FALSE(second.AnyUndo());

    // The other patch in front: the same knob edits it.
    BringToFront(*first.GetPatchView());
    TurnGlideRate(floater, turned);
    EXPECT_EQ(GlideRate(first), turned);
}

TEST_F(SynthFloaterTest, ThePatchWindowsBandHandsTheFloaterItsModules)
{
    // The patch opened last ends up in front, which the assertion below confirms; the hint checks
    // depend on this order.
    CPatch& back = OpenPatch();
    CPatch& front = OpenPatch();
    CPatchToolbar& frontBand = *front.GetPatchView()->GetToolbar();
    CPatchToolbar& backBand = *back.GetPatchView()->GetToolbar();
    ASSERT_EQ(CPatchManager::gManager->GetTopPatch(), &front);

    // Without the floater the band drops them.
    EXPECT_EQ(frontBand.GetPanel(kGlide), nullptr);
    // With no floater there is no panel to receive the value, and the call has to return quietly.
    EXPECT_NO_THROW(frontBand.PrfSetParam(kGlide, kGlideRate, 5));

    CSynthFloater& floater = OpenFloater();
    // Opening the floater selected it, so the front patch is put on top again before its band is
    // used.
    BringToFront(*front.GetPatchView());
    CHintViewList& hints = floater.GetCanvas().GetHintList();
    for (u8 module = 3; module <= 7; ++module)
    {
        SCOPED_TRACE(int(module));
        // Both bands lead to the same panels, because there is one floater canvas for all patches
        // and not one for each.
        EXPECT_EQ(frontBand.GetPanel(module), floater.GetCanvas().GetPanel(module));
        EXPECT_EQ(backBand.GetPanel(module), floater.GetCanvas().GetPanel(module));
        EXPECT_NO_THROW(backBand.PrfSetParam(module, 0, 1));
    }
    // Hints only from the band of the patch in front.
    backBand.UpdateParamHint(kGlide, kGlideRate);
    // The band of the patch behind has asked for a hint, and the shared canvas must not have added
    // one.
    EXPECT_EQ(hints.CountHints(), 0u);
    frontBand.UpdateParamHint(kGlide, kGlideRate);
    // The hint is found by its full address of area, module and parameter, the same module and
    // parameter the band was given.
    EXPECT_NE(hints.GetHint(NSFile_V7::CParamSpec(NSFile_V7::kPatchSettings, kGlide, kGlideRate)),
              nullptr);
    // The band also takes down the hints it put on the floater's canvas.
    frontBand.BringDownHintViews();
    EXPECT_EQ(hints.CountHints(), 0u);
    // The level module stays the band's own.
    EXPECT_EQ(frontBand.GetPanel(CPatchToolbar::kLevelModule), frontBand.GetLevelPanel());
}

TEST_F(SynthFloaterTest, KeysGoToTheTopPatchsWindow)
{
    CPatch& patch = OpenPatch();
    CSynthFloater& floater = OpenFloater();
    const u8 before = patch.GetFocusedParamSetting();
    ASSERT_NE(before, 2);
    NSVostrane::CKeySpec key;
    key.fVirtualKey = NSVostrane::CKeySpec::k3;
    key.fState = NSVostrane::CKeySpec::kDown;
    key.fASCII = '3';
    key.fMacMessage = '3';
    // The key is given to the floater, but the variation changes in the patch: '3' selects index
    // 2, counting from zero.
    floater.HandleKeyDownUp(&key);
    Pump(2);
    EXPECT_EQ(patch.GetFocusedParamSetting(), 2);
}

} // namespace
} // namespace NSSynthFloaterTest
