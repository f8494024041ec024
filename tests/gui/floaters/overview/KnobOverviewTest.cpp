// The parameter overview over the fixture's patch: where the plates stand,
// what they show in the view modes and in global mode, the plate drags the
// view modes block, and the MIDI controller buttons.

#include "tests/gui/floaters/knobs/KnobFloaterFixture.h"

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/floaters/knobs/CDragDropKnobAssign.h"
#include "gui/floaters/knobs/CKnobFloaterKnobView.h"
#include "gui/floaters/knobs/CKnobFloaterTextView.h"
#include "gui/floaters/knobs/CKnobPlateMenu.h"
#include "gui/floaters/overview/CKnobFloaterOverview.h"
#include "gui/floaters/overview/CKnobFloaterOverviewGroup.h"
#include "gui/floaters/overview/CKnobOverview.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextPushButton.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "tests/support/PopUpMenuPath.h"

#include <array>
#include <string>
#include <vector>

namespace NSKnobFloaterTest
{
namespace
{

using TOverviewToggler = NSVostrane::CWindowTogglerEx<CKnobOverview>;

// Parameters of the fixture's oscillator: Coarse (linked: Tune Md), Fine
// (linked: KBT), Pitch M (0..127, no link).
constexpr u8 kCoarse = 0;
constexpr u8 kFine = 1;
constexpr u8 kPitchMod = 3;
// The fixture's LFO in the voice area, and its first LED.
constexpr u8 kLfo = 2;
constexpr u8 kLed = 0;

// Keeps one patch and one overview window open for each test. The helpers ask the toggler for the
// window on every call, so they hold no pointer of their own to it; they need SetUp to have opened
// it.
class KnobOverviewTest : public KnobFloaterFixture
{
protected:
    void SetUp() override
    {
        KnobFloaterFixture::SetUp();
        fPatch = &OpenFixturePatch();
        // A fixed name lets the tests compare the module label with a known text; it is set before
        // the overview opens.
        fPatch->GetPatchData(NSFile_V7::kVoiceArea).GetModule(kOsc)->SetName("OscA");
        TOverviewToggler::Open();
        Pump(2);
    }

    void TearDown() override
    {
        // The windows go first, while everything the base fixture set up is still there for them.
        NSVostrane::CABCWindow::CloseAll();
        KnobFloaterFixture::TearDown();
    }

    static CParamSpec OscParam(u8 param) { return {NSFile_V7::kVoiceArea, kOsc, param}; }
    CKnobOverview& Window() { return *TOverviewToggler::GetFloater(); }
    CKnobFloaterOverview& Overview() { return Window().Overview(); }
    CKnobFloaterOverviewGroup& Group(int knob) { return Overview().Group(knob); }
    // The text the plate shows at the moment, not a fixed parameter name: knob 0 can read
    // "Coarse", "Tune Md" or "CC# 21", depending on the view mode.
    std::string Plate(int knob) { return Group(knob).Plate().GetParamName(); }

    // A click on the check or push button (down, then up).
    void Press(NSVostrane::CView const& button)
    {
        Button(button, true);
        Button(button, false);
    }

    // Right click on the knob's plate, then the walk to the item.
    void ChooseInPlateMenu(int knob, std::vector<NSTestSupport::SMenuStep> const& path)
    {
        const NSVostrane::CLocalPoint at = Centre(Group(knob).Plate());
        s16 h = 0, v = 0;
        Window().MacLocalToGlobal(at.fX, at.fY, &h, &v);
        // The point takes the vertical coordinate first, so v stands before h.
        const NSPlatform::SPoint global{v, h};
        // The pointer is moved onto the plate and the motion is pumped before the button goes
        // down, so the click arrives with the pointer already there.
        fSystem->Script(NSTestSupport::MotionEventAt(Window(), at.fX, at.fY));
        Pump(2);
        // Starts from a left button event and changes its button; the same event with pressed
        // cleared then serves as the release, 5 ticks after the press.
        NSPlatform::SInputEvent right = NSTestSupport::LeftButtonEvent(true, global);
        right.button = NSPlatform::kInputRightButton;
        std::uint32_t tick = fClock.Ticks();
        fSystem->Script(right, tick += 5);
        right.pressed = false;
        fSystem->Script(right, tick += 5);
        // Press, release and menu walk are all queued before any of them is pumped, so the menu
        // finds its steps waiting when it opens. The walk starts from the tick of the release,
        // which keeps the events in order.
        NSTestSupport::ScriptMenuPath(*fSystem, tick, global, path);
        // Runs until the whole script has been taken; the pumps after it leave time for the chosen
        // item to act.
        while (fSystem->HasScriptedInput())
            Pump();
        Pump(2);
    }

    // Borrowed from the fixture that opened the patch; set in SetUp, so it is null before that.
    CPatch* fPatch = nullptr;
};

TEST_F(KnobOverviewTest, ThePlatesStandInPageRowsAndShowTheirParameters)
{
    // Knobs stand eight to a row and three rows to a page. Knob 119 is in row 14 (119 / 8), the
    // third row of the fifth page: pages are 120 apart and the third row is 70 below the first, so
    // its top is 22 + 4 * 120 + 70 = 572. The plate begins 15 below its label.
    const NSVostrane::CLocalRect last = Group(119).ModuleLabel().GetRect();
    EXPECT_EQ(last.fLeft, 422);
    EXPECT_EQ(last.fTop, 572);
    EXPECT_EQ(Group(119).Plate().GetRect().fTop, 587);
    const NSVostrane::CLocalRect first = Group(0).ModuleLabel().GetRect();
    EXPECT_EQ(first.fLeft, 22);
    EXPECT_EQ(first.fTop, 22);
    // Row 3 (page B1) after the first page's three rows.
    EXPECT_EQ(Group(24).ModuleLabel().GetRect().fTop, 142);

    Assign(*fPatch, OscParam(kCoarse), 40);
    Assign(*fPatch, OscParam(kFine), 41);
    Settle();
    EXPECT_EQ(Group(40).ModuleLabel().GetText(), "OscA");
    // Neighbouring knobs of one module share a label: the one at knob 40 is widened to 110 to
    // reach over both, and the one at knob 41 is left blank.
    EXPECT_EQ(Group(40).ModuleLabel().GetRect().GetWidth(), 110);
    EXPECT_EQ(Group(41).ModuleLabel().GetText(), "");
    EXPECT_EQ(Plate(40), "Coarse");
    EXPECT_EQ(Plate(41), "Fine");
    EXPECT_TRUE(Group(41).IsAssigned());
    EXPECT_FALSE(Group(42).IsAssigned());
}

TEST_F(KnobOverviewTest, TheViewModesShowLinkedParametersAndControllers)
{
    Assign(*fPatch, OscParam(kCoarse), 0);
    Assign(*fPatch, OscParam(kPitchMod), 1);
    Assign(*fPatch, OscParam(kFine), 2);
    // The controller belongs to Coarse itself and not to its linked Tune Md, which is what the
    // last two cases below tell apart.
    ASSERT_TRUE(fPatch->GetCtrlMap().AddCtrl(OscParam(kCoarse), 21));
    Settle();

    struct SCase
    {
        char const* name;
        bool buttons;
        bool midi;
        std::string coarse, pitchMod, fine;
    };
    // View Buttons shows the linked parameter, or "--" where there is none. View MIDI shows the
    // controller, or nothing. With both on, the plate shows the controller of the linked
    // parameter, so even knob 0 is blank: controller 21 is on Coarse, and Tune Md has none.
    const SCase cases[] = {
        {"names", false, false, "Coarse", "Pitch M", "Fine"},
        {"buttons", true, false, "Tune Md", "--", "KBT"},
        {"MIDI", false, true, "CC# 21", "", ""},
        {"MIDI of the buttons", true, true, "", "", ""},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The buttons toggle and their state carries over from the case before, so a button is
        // pressed just when its mode has to change. Going from "buttons" to "MIDI" presses both;
        // going on to the last case presses View Buttons alone.
        if (Overview().IsViewButtons() != c.buttons)
            Press(Overview().ViewButtonsButton());
        if (Overview().IsViewMIDI() != c.midi)
            Press(Overview().ViewMIDIButton());
        ASSERT_EQ(Overview().IsViewButtons(), c.buttons);
        ASSERT_EQ(Overview().IsViewMIDI(), c.midi);
        EXPECT_EQ(Plate(0), c.coarse);
        EXPECT_EQ(Plate(1), c.pitchMod);
        EXPECT_EQ(Plate(2), c.fine);
    }
}

TEST_F(KnobOverviewTest, GlobalModeHidesTheMIDIButtonsAndMarksLEDs)
{
    EXPECT_EQ(Overview().AssignMIDIButton().GetRect().fTop, 4);
    EXPECT_EQ(Overview().ClearMIDIButton().GetRect().fTop, 4);
    CPerformance& performance = LocalPerformance(*fPatch, kSlotB);
    // The target put on global knob 5 is an LED and not a parameter; the checks at the end expect
    // the label and plate to read "NOT" and "YET" in place of names.
    ASSERT_TRUE(performance.GetKnobMap().AddKnob(
        CBarbTargetSpec(kSlotB, NSFile_V7::kVoiceArea, kLfo, kLed, NSFile_V11::kAssignLED),
        CPerfKnobMap::TKnob(5)));
    // The flag is written straight into the performance header without a press of the button, so
    // the check mark tested below shows that the overview follows the performance.
    performance.GetPerformanceHeader().fGlobalPages = true;
    Settle();

    // The buttons are taken out of view by moving them from 4 to -100, above the window's top
    // edge, so their position tells whether they can be seen.
    EXPECT_EQ(Overview().AssignMIDIButton().GetRect().fTop, -100);
    EXPECT_EQ(Overview().ClearMIDIButton().GetRect().fTop, -100);
    EXPECT_EQ(Overview().GlobalPagesButton().fCheckState, true);
    EXPECT_EQ(Group(5).ModuleLabel().GetText(), "NOT");
    EXPECT_EQ(Plate(5), "YET");
}

TEST_F(KnobOverviewTest, TheViewModesBlockPlateDrags)
{
    Assign(*fPatch, OscParam(kCoarse), 0);
    Settle();
    struct SCase
    {
        char const* name;
        CTextCheckButton* mode;
        bool drags;
    };
    // A null mode stands for the plain view. Each case starts with Coarse on knob 0 and both modes
    // off, which the end of the loop body has to restore.
    const SCase cases[] = {{"no view mode", nullptr, true},
                           {"View Buttons", &Overview().ViewButtonsButton(), false},
                           {"View MIDI", &Overview().ViewMIDIButton(), false}};
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.mode != nullptr)
            Press(*c.mode);
        Drag(Group(0).Plate(), {}, Group(3).Plate());
        // A drag that works moves the assignment from knob 0 to knob 3; a blocked one leaves it on
        // knob 0.
        EXPECT_EQ(KnobOf(*fPatch, OscParam(kCoarse)), c.drags ? 3 : 0);
        // The second press switches the mode off again, so that the next case tests one mode
        // alone.
        if (c.mode != nullptr)
            Press(*c.mode);
        if (c.drags)
        {
            // Puts Coarse back on knob 0. Otherwise the following cases would drag from an empty
            // plate and find the parameter on knob 3.
            fPatch->Undo();
            Pump(2);
        }
    }
}

TEST_F(KnobOverviewTest, ThePlateMenuWorksInAViewMode)
{
    Assign(*fPatch, OscParam(kCoarse), 9);
    Settle();
    Press(Overview().ViewMIDIButton());
    ASSERT_TRUE(Overview().IsViewMIDI());
    // This menu is built for the state the plate is in, with knob 9 the one in use and the menu
    // opened on it, so that the path can be given in terms of its items.
    std::array<bool, CKnobPlateMenu::kKnobs> used{};
    used[9] = true;
    const CKnobPlateMenu menu(used, 9);
    ChooseInPlateMenu(9, {{&menu.GetMenu(), CKnobPlateMenu::kDeassignItem}});
    EXPECT_EQ(KnobOf(*fPatch, OscParam(kCoarse)), kNoKnob);
    EXPECT_FALSE(Group(9).IsAssigned());
}

TEST_F(KnobOverviewTest, GlobalPagesIsCheckedOnlyForAPatchInAPerformance)
{
    // Outside a performance the check returns to off.
    Press(Overview().GlobalPagesButton());
    EXPECT_FALSE(Overview().GlobalPagesButton().fCheckState);
    EXPECT_FALSE(Overview().IsGlobalPages());

    // Once the patch belongs to a performance, the same press holds: it sets the flag in the
    // performance's header, and the button and the overview agree with it.
    CPerformance& performance = LocalPerformance(*fPatch, kSlotA);
    Press(Overview().GlobalPagesButton());
    EXPECT_TRUE(performance.GetPerformanceHeader().fGlobalPages);
    EXPECT_TRUE(Overview().GlobalPagesButton().fCheckState);
    EXPECT_TRUE(Overview().IsGlobalPages());
}

TEST_F(KnobOverviewTest, KeysGoToTheTopPatchsWindow)
{
    // The patch window's key for variation 3.
    NSVostrane::CKeySpec key;
    key.fVirtualKey = NSVostrane::CKeySpec::k3;
    key.fState = NSVostrane::CKeySpec::kDown;
    key.fASCII = '3';
    key.fMacMessage = '3';
    // Settings count from zero, so the key for variation 3 selects index 2. The test would prove
    // nothing if that one already had the focus.
    ASSERT_NE(fPatch->GetFocusedParamSetting(), 2);
    Window().HandleKeyDownUp(&key);
    EXPECT_EQ(fPatch->GetFocusedParamSetting(), 2);
}

TEST_F(KnobOverviewTest, AssignAndClearMIDIAreOneUndoStepEach)
{
    Assign(*fPatch, OscParam(kCoarse), 0);
    Assign(*fPatch, OscParam(kFine), 1);
    Settle();
    // FindCtrlFromParam writes the controller it finds here. The checks use just its result, found
    // or not, so the numbers that Assign MIDI picks are left open.
    unsigned char ctrl = 120;
    ASSERT_FALSE(fPatch->GetCtrlMap().FindCtrlFromParam(OscParam(kCoarse), ctrl));

    Press(Overview().AssignMIDIButton());
    EXPECT_TRUE(fPatch->GetCtrlMap().FindCtrlFromParam(OscParam(kCoarse), ctrl));
    EXPECT_TRUE(fPatch->GetCtrlMap().FindCtrlFromParam(OscParam(kFine), ctrl));
    // One undo must take the controllers from both parameters. That no undo is left afterwards
    // shows that the press made a single step, and that the Assign calls above left none of their
    // own.
    fPatch->Undo();
    Pump(2);
    EXPECT_FALSE(fPatch->GetCtrlMap().FindCtrlFromParam(OscParam(kCoarse), ctrl));
    EXPECT_FALSE(fPatch->GetCtrlMap().FindCtrlFromParam(OscParam(kFine), ctrl));
    EXPECT_FALSE(fPatch->AnyUndo());

    Press(Overview().AssignMIDIButton());
    Press(Overview().ClearMIDIButton());
    EXPECT_FALSE(fPatch->GetCtrlMap().FindCtrlFromParam(OscParam(kCoarse), ctrl));
    // Undoes the clear alone, so the controller given by the press before it has to be back.
    fPatch->Undo();
    Pump(2);
    EXPECT_TRUE(fPatch->GetCtrlMap().FindCtrlFromParam(OscParam(kCoarse), ctrl));
}

// With the application's knob drag manager, the plates take the drags of
// the parameter pages' plates.
class KnobOverviewDragTest : public KnobOverviewTest
{
protected:
    void SetUp() override
    {
        // The application makes the manager before any floater.
        fManager = std::make_unique<CDragDropKnobAssign>();
        // The manager must be published before the base SetUp opens the overview, because the
        // plates register with it as targets.
        CDragDropKnobAssign::gDragDropManager = fManager.get();
        KnobOverviewTest::SetUp();
    }
    void TearDown() override
    {
        // Closes the window while the manager still exists, since the plates leave it when they
        // go; only then is the manager destroyed.
        KnobOverviewTest::TearDown();
        fManager.reset();
    }

    // The test owns the manager; gDragDropManager is a plain pointer to the same object.
    std::unique_ptr<CDragDropKnobAssign> fManager;
};

TEST_F(KnobOverviewDragTest, ACtrlClickedControlDroppedOnAPlateAssignsItsKnob)
{
    // One target for each of the 120 knob plates.
    EXPECT_EQ(fManager->CountTargets(), 120u);
    // Ctrl is set as held and is also passed with the drag itself. The path crosses plate 26
    // before the drop on plate 27, and just the plate under the drop may get the parameter.
    HoldModifiers(NSPlatform::kInputCtrl);
    Drag(Control(*fPatch, OscParam(kCoarse)), {&Group(26).Plate()}, Group(27).Plate(),
         NSPlatform::kInputCtrl);
    HoldModifiers(0);
    EXPECT_EQ(KnobOf(*fPatch, OscParam(kCoarse)), 27);
    // Its plates leave the manager with the window.
    NSVostrane::CABCWindow::Take(&Window()).reset();
    EXPECT_EQ(fManager->CountTargets(), 0u);
}

} // namespace
} // namespace NSKnobFloaterTest
