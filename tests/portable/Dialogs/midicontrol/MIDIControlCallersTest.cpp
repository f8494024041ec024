// The two callers of the MIDI controllers dialog: the control menu's
// controller dialog item and the patch window's key M. Each turns the
// dialog's answer into one undo step of the patch's controller map.

#include "tests/portable/Dialogs/midicontrol/MIDIControlFixture.h"

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "portable/Panel/menus/CControlMenu.h"
#include "tests/support/PopUpMenuPath.h"
#include "tests/support/ScriptedMouse.h"

#include <map>

namespace
{

using namespace NSMIDIControlTest;
using D = CDialogMIDIControl;

// The menu with its controller submenu in reach.
class CTestControlMenu : public CControlMenu
{
public:
    using CControlMenu::CControlMenu;
    using CControlMenu::fCtrlMenu;
};

// Call() branches on this value, and the table tests loop over both values, so each case is held
// against both ways into the dialog.
enum class ECaller
{
    kControlMenu,
    kKeyM
};

class MIDIControlCallersTest : public MIDIControlFixture
{
protected:
    // The step to the item carrying the command in the menu.
    static NSTestSupport::SMenuStep StepTo(NSVostrane::CMenu const& menu, unsigned long id)
    {
        // The first item with the command wins. The returned step keeps a pointer to the menu, so
        // the menu must outlive the path built from it.
        for (NSVostrane::u16 i = 0; i < menu.CountItems(); ++i)
            if (menu.GetCommandID(i) == id)
                return {&menu, i};
        // An ASSERT cannot be used in a function that returns a value, so a missing item is
        // recorded as a failure and item 0 stands in to let the walk go on.
        ADD_FAILURE() << "no item " << id;
        return {&menu, 0};
    }

    // The caller opens the dialog for the reverb's Time parameter; the
    // driver answers it.
    void Call(ECaller caller, std::vector<TStep> steps)
    {
        // The driver has to exist before the dialog opens, because nothing else answers it. The
        // tests check the map straight after Call(), so the dialog must be finished by then.
        MakeDriver(std::move(steps));
        switch (caller)
        {
        case ECaller::kControlMenu:
            CallMenu();
            return;
        case ECaller::kKeyM:
            // The key carries no parameter of its own. It acts on the one in focus, whereas the
            // menu is built for a control.
            fPatch->InternalSetFocus(Spec(kReverb, kTime));
            PressM();
            return;
        }
    }

    // Hands a key-down straight to the patch window instead of scripting it on the desktop. No
    // key-up follows.
    void PressM()
    {
        NSVostrane::CKeySpec key;
        key.fVirtualKey = NSVostrane::CKeySpec::kM;
        key.fState = NSVostrane::CKeySpec::kDown;
        key.fASCII = 'm';
        key.fMacMessage = 'm';
        fWindow->HandleKeyDownUp(&key);
    }

    // Pops the Time knob's menu up and walks to the controller dialog item:
    // the mouse moves to each item and clicks it.
    void CallMenu()
    {
        CPnlControl* control = Control(kTime);
        // A failed ASSERT leaves only this method. The test body goes on, and its check that the
        // dialog opened once then fails as well.
        ASSERT_NE(control, nullptr);
        CTestControlMenu menu(fPatch, control);
        const NSVostrane::CLocalRect r = control->GetRect();
        // Four pixels in from the control's top left corner. The same local point serves twice:
        // converted to global for the expected item rectangles, and as it is for the call that
        // pops the menu up.
        const NSVostrane::s16 x = static_cast<NSVostrane::s16>(r.fLeft + 4);
        const NSVostrane::s16 y = static_cast<NSVostrane::s16>(r.fTop + 4);
        NSVostrane::s16 h = 0, v = 0;
        fWindow->MacLocalToGlobal(x, y, &h, &v);
        // The order is the walk itself: first the item of the main menu that leads to the
        // controllers, then the dialog item in the submenu.
        const std::vector<NSTestSupport::SMenuStep> path = {
            StepTo(menu.GetMenu(), CControlMenu::kCmdMidiCtrl),
            StepTo(menu.fCtrlMenu, CControlMenu::kCmdCtrlDialog)};
        // Events get rising times 10 ticks apart, three for each item. With two items they fall at
        // 10 to 60 ticks after the present time.
        std::uint32_t tick = fClock.Ticks();
        // SPoint takes the vertical coordinate first, hence v before h.
        for (NSPlatform::SPixelRect const& item :
             NSTestSupport::MenuPathRects(NSPlatform::SPoint{v, h}, path))
        {
            const NSPlatform::SPoint p = NSTestSupport::CentreOf(item);
            NSPlatform::SInputEvent move;
            move.type = NSPlatform::SInputEvent::EType::kMouseMotion;
            move.position = p;
            fSystem->Script(move, tick += 10);
            fSystem->Script(NSTestSupport::LeftButtonEvent(true, p), tick += 10);
            fSystem->Script(NSTestSupport::LeftButtonEvent(false, p), tick += 10);
        }
        // This comes last, so that the whole walk is already scripted when the menu starts to take
        // input.
        menu.DoContextMenu(control->GetSuperView(), x, y);
    }

    // Every assignment of the map.
    std::map<CParamSpec, unsigned char> Assignments() const
    {
        // Keyed by parameter, so two snapshots compare equal whatever order the iterator delivers
        // the assignments in.
        std::map<CParamSpec, unsigned char> all;
        for (NSFile_V11::CCtrlMapData_11::CParamIterator it(Map()); !it.IsAtEnd(); ++it)
            all[*it] = it.GetAssignment();
        return all;
    }
};

// Runs five answers through both callers. Each starts with Time on 20 and Bright on 21, then
// checks the map, the reserved controllers and a single undo.
TEST_F(MIDIControlCallersTest, TheAnswerBecomesOneUndoStepOfTheControllerMap)
{
    // In the second case Time takes 21 and Bright ends with none, as a controller serves one
    // parameter. In the third, row 30 is selected but Time loses its 20: removal goes by the
    // parameter, not by the row.
    struct SCase
    {
        const char* what;
        std::optional<unsigned char> select;
        D::EItem button;
        // The Time parameter's controller after the answer; Bright has 21
        // before.
        std::optional<unsigned char> time;
        std::optional<unsigned char> bright;
        bool changed;
    } const cases[] = {
        {"assign the chosen controller", 30, D::kAssignItem, 30, 21, true},
        {"assign a controller another parameter has", 21, D::kAssignItem, 21, std::nullopt, true},
        {"remove the parameter's controller", 30, D::kRemoveItem, std::nullopt, 21, true},
        {"remove all but the reserved ones", 30, D::kRemoveAllItem, std::nullopt, std::nullopt,
         true},
        {"cancel", 30, D::kCancelItem, 20, 21, false},
    };
    for (ECaller caller : {ECaller::kControlMenu, ECaller::kKeyM})
        for (SCase const& c : cases)
        {
            SCOPED_TRACE(std::string(caller == ECaller::kKeyM ? "key M: " : "menu: ") + c.what);
            // A fresh patch for each case, so that no assignment or undo step of the case before
            // counts here.
            NewPatch();
            Assign(Spec(kReverb, kTime), 20);
            Assign(Spec(kReverb, kBright), 21);
            // Taken after the two assignments, which go straight into the map. The cancel case
            // relies on them leaving no undo step.
            const auto before = Assignments();
            std::vector<TStep> steps;
            if (c.select)
                steps.push_back(SelectRow(*c.select));
            steps.push_back(Push(c.button));
            Call(caller, std::move(steps));
            EXPECT_EQ(fDriver->fOpened, 1);
            EXPECT_FALSE(fDriver->fClosedByDriver);
            // Both sides are optionals, so "no controller" compares equal to "no controller".
            EXPECT_EQ(CtrlOf(Spec(kReverb, kTime)), c.time);
            EXPECT_EQ(CtrlOf(Spec(kReverb, kBright)), c.bright);
            // The instrument's own assignments stay.
            for (unsigned char reserved : {7, 17})
            {
                CParamSpec spec;
                EXPECT_TRUE(Map().FindParamFromCtrl(reserved, spec)) << int(reserved);
            }
            ASSERT_EQ(fPatch->AnyUndo(), c.changed);
            if (!c.changed)
            {
                EXPECT_EQ(Assignments(), before);
                continue;
            }
            // One Undo must bring back the complete map and leave no further step, even where the
            // answer changed two parameters, as when 21 moves from Bright to Time.
            fPatch->Undo();
            EXPECT_EQ(Assignments(), before);
            EXPECT_FALSE(fPatch->AnyUndo());
        }
}

TEST_F(MIDIControlCallersTest, TheDialogProposesTheParametersControllerElseTheLowestAssignable)
{
    // Controller 40 stands in row 33 because seven lower numbers are left out of the list: 0, 1,
    // 7, 11, 17, 18 and 32. Without an assignment the proposal is row 0, which is controller 2.
    struct SCase
    {
        const char* what;
        std::optional<unsigned char> assigned;
        NSVostrane::s16 row;
    } const cases[] = {
        {"no controller yet: 2", std::nullopt, 0},
        {"its controller", 40, 33},
    };
    for (ECaller caller : {ECaller::kControlMenu, ECaller::kKeyM})
        for (SCase const& c : cases)
        {
            SCOPED_TRACE(std::string(caller == ECaller::kKeyM ? "key M: " : "menu: ") + c.what);
            NewPatch();
            if (c.assigned)
                Assign(Spec(kReverb, kTime), *c.assigned);
            // No case expects -1, so the test also fails if the step never runs.
            NSVostrane::s16 selected = -1;
            Call(caller, {[&](D& d)
                          {
                              // Copied out here because the dialog is gone by the time Call()
                              // returns.
                              selected = static_cast<NSVostrane::s16>(d.GetSelectedRow());
                              if (c.assigned)
                              {
                                  EXPECT_EQ(d.GetCtrlFromRow(d.GetSelectedRow()),
                                            TCtrl(*c.assigned));
                              }
                              fDriver->Click(d.GetButton(D::kCancelItem));
                          }});
            EXPECT_EQ(selected, c.row);
            EXPECT_FALSE(fPatch->AnyUndo());
        }
}

// A parameter that holds a reserved controller cannot be reassigned with the key: no dialog, no
// undo step, and the assignment stays.
TEST_F(MIDIControlCallersTest, KeyMOnAReservedControllerOpensNothing)
{
    CParamSpec volume;
    ASSERT_TRUE(Map().FindParamFromCtrl(7, volume));
    // With no steps the driver only counts the dialogs that open.
    MakeDriver({});
    fPatch->InternalSetFocus(volume);
    PressM();
    // A few passes of the loop, so that a dialog opened late would be counted too.
    Pump(3);
    EXPECT_EQ(fDriver->fOpened, 0);
    EXPECT_FALSE(fPatch->AnyUndo());
    EXPECT_EQ(CtrlOf(volume), 7);
}

} // namespace
