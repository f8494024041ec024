// The parameter pages floater over the fixture's patch: the page shown, the
// labels and texts of its groups from the patch's and the global knob map,
// the page and global flag requests, and a floater knob turning its
// parameter as the panel's knob does.

#include "KnobFloaterFixture.h"

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/floaters/knobs/CFloaterKnobGroup.h"
#include "gui/floaters/knobs/CKnobFloater.h"
#include "gui/floaters/knobs/CKnobFloaterButton.h"
#include "gui/floaters/knobs/CKnobFloaterKnob.h"
#include "gui/floaters/knobs/CKnobFloaterKnobView.h"
#include "gui/floaters/knobs/CKnobFloaterTextView.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextRadioButton.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CPatchData.h"

#include <string>
#include <vector>

namespace NSKnobFloaterTest
{
namespace
{

using TKnobToggler = NSVostrane::CWindowTogglerEx<CKnobFloater>;

// Parameters of the fixture's oscillator (OscA): Coarse (linked: Tune Md),
// Fine, KBT (1 step, its own link), Pitch M (0..127, no link), Wave (0..5,
// its own link).
constexpr u8 kCoarse = 0;
constexpr u8 kFine = 1;
constexpr u8 kKbt = 2;
constexpr u8 kPitchMod = 3;
// Its six values make it the stepped parameter of the tests, against the 128 values of Pitch M.
constexpr u8 kWave = 4;
// The fixture's LFO in the voice area.
constexpr u8 kLfo = 2;

// Each test starts with the fixture's patch on top, its oscillator and LFO named for the label
// checks, and the floater open. Tests change the model directly and call Settle, or send scripted
// mouse events, and then read the groups back.
class KnobFloaterTest : public KnobFloaterFixture
{
protected:
    void SetUp() override
    {
        KnobFloaterFixture::SetUp();
        fPatch = &OpenFixturePatch();
        Osc().SetName("OscA");
        fPatch->GetPatchData(NSFile_V7::kVoiceArea).GetModule(kLfo)->SetName("LFO1");
        TKnobToggler::Open();
        Pump(2);
    }

    void TearDown() override
    {
        // The floater is closed while the patch it shows still exists; the base destroys the patch
        // host afterwards.
        NSVostrane::CABCWindow::CloseAll();
        KnobFloaterFixture::TearDown();
    }

    // Looks the module up anew at each call and expects it to exist.
    CModule& Osc() { return *fPatch->GetPatchData(NSFile_V7::kVoiceArea).GetModule(kOsc); }
    static CParamSpec OscParam(u8 param) { return {NSFile_V7::kVoiceArea, kOsc, param}; }
    // Valid only while the floater is open.
    CKnobFloater& Floater() { return *TKnobToggler::GetFloater(); }
    CKnobFloaterContainer& Container() { return Floater().Container(); }
    CFloaterKnobGroup& Group(int i) { return Container().Group(i); }

    // Sets the page in the patch's own map, which the floater shows outside global mode. A page is
    // row * 3 + column and its first knob is page * 8: page 7 is row 2, column 1 (C2) with knobs
    // 56 to 63.
    void ShowPage(u8 page)
    {
        fPatch->GetKnobMap().SetFocusedParameterPage(page);
        Settle();
    }

    // A click on the radio button (0-based) of the selector.
    void ClickSelector(CTextRadioButton const& selector, int column, int row)
    {
        const NSVostrane::CLocalRect r = selector.GetRect();
        // Aims near the middle of a button cell 19 wide and 13 high. Row 4 in column 0 gives 9
        // across and 4 * 13 + 7 = 59 down from the selector's corner.
        const auto x = static_cast<s16>(r.fLeft + column * 19 + 9);
        const auto y = static_cast<s16>(r.fTop + row * 13 + 7);
        fSystem->Script(NSTestSupport::MotionEventAt(Floater(), x, y));
        fSystem->Script(NSTestSupport::LeftButtonEventAt(Floater(), true, x, y));
        // Press and release are pumped separately, so the loop handles the press before the
        // release is queued.
        Pump(2);
        fSystem->Script(NSTestSupport::LeftButtonEventAt(Floater(), false, x, y));
        Pump(2);
    }

    static s16 Width(NSVostrane::CView const& view) { return view.GetRect().GetWidth(); }

    CPatch* fPatch = nullptr;
};

TEST_F(KnobFloaterTest, ThePageSelectorsChooseThePageShown)
{
    // The three knobs are the first and last of page C2 (56 and 63) and the last of all (119, on
    // E3), so both ends of a page are checked.
    Assign(*fPatch, OscParam(kCoarse), 56);
    Assign(*fPatch, OscParam(kFine), 63);
    Assign(*fPatch, OscParam(kKbt), 119);
    ShowPage(7); // C2
    EXPECT_EQ(Container().GetKnobId(0), 56);
    EXPECT_EQ(Container().GetKnobIdFromView(&Group(7).Plate()), 63);
    EXPECT_EQ(Container().RowSelector().fSelected, 2);
    EXPECT_EQ(Container().ColumnSelector().fSelected, 1);
    EXPECT_EQ(Group(0).Plate().GetParamName(), "Coarse");
    EXPECT_EQ(Group(7).Plate().GetParamName(), "Fine");
    EXPECT_TRUE(Group(0).IsAssigned());
    EXPECT_FALSE(Group(1).IsAssigned());

    // The row button keeps the column: from C2 the floater goes to E2, page 13 with first knob
    // 104. The column button then leads to E3, page 14 with first knob 112.
    ClickSelector(Container().RowSelector(), 0, 4);    // E
    ClickSelector(Container().ColumnSelector(), 2, 0); // 3
    EXPECT_EQ(fPatch->GetKnobMap().GetFocusedParameterRow(), 4);
    EXPECT_EQ(fPatch->GetKnobMap().GetFocusedParameterColumn(), 2);
    EXPECT_EQ(Container().GetKnobId(0), 112);
    EXPECT_EQ(Group(7).Plate().GetParamName(), "KBT");
    EXPECT_FALSE(Group(0).IsAssigned());
    // Each page change is an undo step of the patch.
    fPatch->Undo();
    Pump(2);
    EXPECT_EQ(Container().GetKnobId(0), 104); // back to E2
}

TEST_F(KnobFloaterTest, ModuleLabelsReachOverTheKnobsOfTheSameModule)
{
    Assign(*fPatch, OscParam(kCoarse), 24);
    Assign(*fPatch, OscParam(kFine), 25);
    Assign(*fPatch, OscParam(kKbt), 26);
    // 27 unused
    Assign(*fPatch, CParamSpec(NSFile_V7::kVoiceArea, kLfo, 0), 28);
    ShowPage(3); // B1
    // Only the first group of a run of knobs of one module carries the name; the others have an
    // empty text. The unused knob 27 ends the run.
    const std::vector<std::string> labels = {"OscA", "", "", "", "LFO1"};
    // All three groups of OscA have the wide label, the last one too, although the knob after it
    // is unused. The unused group has the narrow one.
    const std::vector<s16> widths = {100, 100, 100, 52};
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(Group(static_cast<int>(i)).ModuleLabel().GetText(), labels[i]) << i;
    for (std::size_t i = 0; i < widths.size(); ++i)
        EXPECT_EQ(Width(Group(static_cast<int>(i)).ModuleLabel()), widths[i]) << i;
    EXPECT_EQ(Group(1).Plate().GetParamName(), "Fine");
    EXPECT_FALSE(Group(3).IsAssigned());
}

TEST_F(KnobFloaterTest, ValueTextsAndLinkedParameters)
{
    Assign(*fPatch, OscParam(kCoarse), 0);
    Assign(*fPatch, OscParam(kPitchMod), 1);
    Assign(*fPatch, OscParam(kWave), 2);
    // The wave (0..5) morphed in groups 1 and 3 of variation 0.
    Osc().SetMorphDelta(kWave, 0, CModule::TMorphGroup(0), 3);
    // The two deltas have opposite signs, yet the text expected below is "Wheel+": the plus tells
    // of a second morph group, not of the delta's direction.
    Osc().SetMorphDelta(kWave, 0, CModule::TMorphGroup(2), -2);
    ShowPage(0);

    // Coarse steps its tuning mode with the button.
    EXPECT_EQ(Group(0).LinkedLabel().GetText(), "Tune Md");
    // The button works on the linked parameter 6 with its range of 0 to 3, while the knob of the
    // same group keeps the range of Coarse, 0 to 127.
    EXPECT_EQ(Group(0).Button().GetParamNo(), 6);
    EXPECT_EQ(Group(0).Button().GetMaxVal(), 3);
    EXPECT_EQ(Group(0).Knob().GetMaxVal(), 127);
    // A wide parameter without a link: no button.
    EXPECT_EQ(Group(1).Button().GetParamNo(), CKnobFloaterButton::kNoParam);
    EXPECT_EQ(Group(1).Button().GetText(), "");
    EXPECT_EQ(Group(1).LinkedLabel().GetText(), "");
    // A stepped parameter morphed in two groups: the first group's name and
    // "+", on the plate and on its own button.
    EXPECT_EQ(Group(2).Plate().GetParamValue(), "Wheel+");
    EXPECT_EQ(Group(2).Button().GetText(), "Wheel+");
    // Knob and button serve the same parameter here, and the knob's range ends at the parameter's
    // own highest value.
    EXPECT_EQ(Group(2).Knob().GetMaxVal(), 5);
}

TEST_F(KnobFloaterTest, InGlobalModeTheLabelsNameTheSlot)
{
    CPerformance& performance = LocalPerformance(*fPatch, kSlotB);
    performance.GetPerformanceHeader().fGlobalPages = true;
    // Global page 1 shows knobs 8 to 15, so global knob 9 appears in group 1.
    performance.GetKnobMap().SetFocusedParameterPage(1);
    ASSERT_TRUE(performance.GetKnobMap().AddKnob(CBarbTargetSpec(kSlotB, OscParam(kFine)),
                                                 CPerfKnobMap::TKnob(9)));
    // This knob is in the patch's own map and must not show in global mode, where group 0 stands
    // for the unused global knob 8.
    Assign(*fPatch, OscParam(kCoarse), 0);
    Settle();
    EXPECT_TRUE(Container().IsGlobalPages());
    EXPECT_TRUE(Container().GlobalPagesButton().fCheckState);
    EXPECT_EQ(Container().GetKnobId(1), 9);
    EXPECT_EQ(Group(1).ModuleLabel().GetText(), "B:OscA");
    EXPECT_EQ(Group(1).Plate().GetParamName(), "Fine");
    EXPECT_FALSE(Group(0).IsAssigned());

    // Unchecked: the patch's own map.
    performance.GetPerformanceHeader().fGlobalPages = false;
    Settle();
    ShowPage(0);
    EXPECT_EQ(Group(0).ModuleLabel().GetText(), "OscA");
}

TEST_F(KnobFloaterTest, GlobalPagesCannotBeCheckedOutsideAPerformance)
{
    // No performance is connected in this test. The click must leave the button unchecked and up
    // again, not merely leave the model alone.
    CTextCheckButton const& global = Container().GlobalPagesButton();
    const NSVostrane::CLocalPoint at = Centre(global);
    fSystem->Script(NSTestSupport::MotionEventAt(Floater(), at.fX, at.fY));
    fSystem->Script(NSTestSupport::LeftButtonEventAt(Floater(), true, at.fX, at.fY));
    Pump(2);
    fSystem->Script(NSTestSupport::LeftButtonEventAt(Floater(), false, at.fX, at.fY));
    Pump(2);
    EXPECT_FALSE(global.fCheckState);
    EXPECT_TRUE(global.GetGUI().IsUp());
    EXPECT_FALSE(fPatch->AnyUndo());
}

TEST_F(KnobFloaterTest, APageChangeWhileThePatchIsDirtyDoesNothing)
{
    // A dirty knob map is enough to make the whole patch count as dirty, which the next line makes
    // sure of before the click.
    fPatch->GetKnobMap().SetDirty(true);
    ASSERT_TRUE(fPatch->IsPatchDirty());
    ClickSelector(Container().RowSelector(), 0, 2);
    // The model, the container and the selector must all stay on row 0. A selector that kept the
    // clicked row would no longer match the page shown.
    EXPECT_EQ(fPatch->GetKnobMap().GetFocusedParameterRow(), 0);
    EXPECT_EQ(Container().GetFocusedRow(), 0);
    EXPECT_EQ(Container().RowSelector().fSelected, 0);
}

TEST_F(KnobFloaterTest, AFloaterKnobTurnsItsParameterAndFilesOneUndoStep)
{
    Assign(*fPatch, OscParam(kFine), 3);
    ShowPage(0);
    // The start value is asserted because the expected 96 depends on it.
    ASSERT_EQ(Osc().GetParamValue(kFine, 0), 64);
    CKnobFloaterKnob& knob = Group(3).Knob();
    MoveTo(knob);
    Button(knob, true);
    // The event carries a relative motion of 64, horizontal since SPoint takes the vertical part
    // first, while its position stays where the mouse is. Two units of motion make one step, so
    // the value goes from 64 to 64 + 32 = 96.
    NSPlatform::SInputEvent move;
    move.type = NSPlatform::SInputEvent::EType::kMouseMotion;
    move.motion = NSPlatform::SPoint{0, 64};
    move.position = fSystem->MousePosition();
    fSystem->Script(move);
    PumpWithIdle();
    // Live: the module has the value before the button goes up.
    EXPECT_EQ(Osc().GetParamValue(kFine, 0), 96);
    EXPECT_FALSE(fPatch->AnyUndo());
    // Released at the system's current mouse position and not at the view's centre, so that the
    // release itself adds no movement.
    fSystem->Script(NSTestSupport::LeftButtonEvent(false, fSystem->MousePosition()));
    Pump(2);
    ASSERT_TRUE(fPatch->AnyUndo());
    fPatch->Undo();
    Pump(2);
    EXPECT_EQ(Osc().GetParamValue(kFine, 0), 64);
    // Nothing is left to undo after one step, so the whole turn was filed as a single one.
    EXPECT_FALSE(fPatch->AnyUndo());
}

TEST_F(KnobFloaterTest, WithoutATopPatchTheGroupsAreEmpty)
{
    Assign(*fPatch, OscParam(kCoarse), 0);
    ShowPage(0);
    // Makes sure that a group was filled before, as otherwise the empty groups below would prove
    // nothing.
    ASSERT_TRUE(Group(0).IsAssigned());
    // The view is only marked here; the passes of the loop that follow carry the closing out.
    // Settle then lets the floater set itself up with no patch on top.
    fHost->Manager().GetTopPatch()->GetPatchView()->MarkForClosing();
    Pump(4);
    Settle();
    ASSERT_EQ(fHost->Manager().GetTopPatch(), nullptr);
    for (int i = 0; i < CKnobFloaterContainer::kGroups; ++i)
        EXPECT_FALSE(Group(i).IsAssigned()) << i;
    EXPECT_EQ(Group(0).Plate().GetParamName(), "");
}

TEST_F(KnobFloaterTest, KeysGoToTheTopPatchsWindow)
{
    // The patch window's key for variation 3.
    NSVostrane::CKeySpec key;
    // The key is handed to the floater directly, without the scripted system. Variations count
    // from 0, so the key 3 must select setting 2.
    key.fVirtualKey = NSVostrane::CKeySpec::k3;
    key.fState = NSVostrane::CKeySpec::kDown;
    key.fASCII = '3';
    key.fMacMessage = '3';
    ASSERT_NE(fPatch->GetFocusedParamSetting(), 2);
    Floater().HandleKeyDownUp(&key);
    EXPECT_EQ(fPatch->GetFocusedParamSetting(), 2);
}

} // namespace
} // namespace NSKnobFloaterTest
