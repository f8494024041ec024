// Renames in a real patch window through its name dialog, answered from the
// dialog's modal loop: the patch from its toolbar name, a panel from its
// menu and its name bar, a label text, a label radio cell directly and
// through its control menu; cancelled and unchanged names; the window that
// will not close while its name dialog is open.

#include "Vostrane/Core/menus/CMenu.h"
#include "gui/PatchWindow/CPatchToolbar.h"
#include "gui/PatchWindow/CPatchView.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/Infos/CLabelText.h"
#include "portable/Panel/items/CNameBar.h"
#include "portable/Panel/items/CPnlLabelRadioButton.h"
#include "portable/Panel/menus/CControlMenu.h"
#include "portable/Panel/menus/CPanelMenu.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/portable/Panel/menus/CMenuPicker.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CNameDialogAnswerer.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using NSFile_V7::kVoiceArea;
using NSTestSupport::CNameDialogAnswerer;
using NSVostrane::u8;

namespace
{

// Switch8_1: one label radio button of eight cells in one row.
constexpr u8 kSwitchType = 15;
// Ids within the voice area, by which Module() and Panel() find the two modules again.
constexpr u8 kOsc = 1;
constexpr u8 kSwitch = 2;

class PatchRenameTest : public NSTestSupport::CEditorDesktopTest
{
protected:
    // Both modules are in the patch before its window opens; the pump then lets the event loop
    // run, so that the tests find panels they can click.
    void SetUp() override
    {
        StartEditor();
        fHost = std::make_unique<NSTestSupport::CPatchWindowHost>();
        fPatch = &fHost->NewPatch();
        using Host = NSTestSupport::CPatchWindowHost;
        Host::AddModule(*fPatch, kVoiceArea, Host::kOscType, kOsc, 0, 0);
        Host::AddModule(*fPatch, kVoiceArea, kSwitchType, kSwitch, 0, 8);
        fPatch->SetContextFocus(kVoiceArea);
        fWindow = &fHost->Open(*fPatch);
        Pump(2);
    }
    void TearDown() override
    {
        // Clears the idle callback before the windows close, so that no leftover of a test runs
        // during the teardown. The host that opened the window is released after it.
        fApp->fOnIdle = nullptr;
        NSVostrane::CABCWindow::CloseAll();
        fHost.reset();
        StopEditor();
    }

    // Neither this nor Panel() checks for null: the id must be one that SetUp added.
    CModule& Module(u8 id) const { return *fPatch->GetPatchData(kVoiceArea).GetModule(id); }
    CPanel& Panel(u8 id) const { return *Module(id).GetPanel(); }
    // The cast to a reference throws std::bad_cast if control 0 is of another type, so a changed
    // panel layout fails the test here. The control is fetched anew on each call, which lets a
    // test look at it after an undo or redo without an old reference.
    CPnlLabelRadioButton& Switch() const
    {
        return dynamic_cast<CPnlLabelRadioButton&>(*Panel(kSwitch).GetControl(0));
    }
    // Gives the top-left corner of a window-local rectangle in global coordinates, the form in
    // which the answerer records where a dialog was opened.
    TPixel Global(NSVostrane::CLocalRect const& r) const
    {
        TPixel at;
        fWindow->MacLocalToGlobal(r.fLeft, r.fTop, &at.x, &at.y);
        return at;
    }
    // Undoes until nothing is left and returns how many steps that took: 0 for an untouched
    // history, 1 when a rename was filed as one step. The tests use it both to count and to
    // restore the old names.
    int UndoAll()
    {
        int pairs = 0;
        for (; fPatch->AnyUndo(); ++pairs)
            fPatch->Undo();
        return pairs;
    }
    // Finds the item's position by its command in a menu built from the same script id, so the
    // tests hold no fixed positions. A command that is not found fails the expectation and prints
    // its number, but the caller still goes on with the returned index.
    static NSVostrane::u16 ItemIndex(long scriptID, unsigned long command)
    {
        NSVostrane::CMenu menu(scriptID);
        NSVostrane::CMenu* holder = nullptr;
        NSVostrane::u16 index = 0;
        EXPECT_TRUE(menu.CommandIDToMenu(command, &holder, &index)) << command;
        return index;
    }
    // A right click at the window-local point, the picker choosing the item
    // of the menu titled so.
    void Choose(NSVostrane::CLocalPoint at, std::string const& title, NSVostrane::u16 item)
    {
        // The picker has to be in place before the click is pumped, because the menu opens and
        // waits for its choice inside that pump.
        NSMenusTest::CMenuPicker picker(*fSystem, title, {item});
        NSVostrane::s16 h = 0, v = 0;
        fWindow->MacLocalToGlobal(at.fX, at.fY, &h, &v);
        // The pointer is moved to the spot and the move is processed before the button goes down,
        // so the click finds the mouse already there. SPoint takes the vertical coordinate first,
        // hence v before h.
        NSPlatform::SInputEvent move;
        move.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        move.position = NSPlatform::SPoint{v, h};
        fSystem->Script(move);
        Pump(2);
        NSVostrane::CABCWindow::AdjustMouse();
        // Built as a left press for its other fields, then switched to the right button. The same
        // event with pressed cleared serves as the release, and both are queued before the loop
        // runs.
        NSPlatform::SInputEvent right = NSTestSupport::LeftButtonEvent(true, move.position);
        right.button = NSPlatform::kInputRightButton;
        fSystem->Script(right);
        right.pressed = false;
        fSystem->Script(right);
        Pump(3);
        // Fails when the click brought up no menu with this title, which the later checks on the
        // name would not explain.
        EXPECT_TRUE(picker.WasShown()) << title;
    }
    // A click of the left button on the view, through the event loop.
    void ClickName(NSVostrane::CView const& view)
    {
        // Press and release are both queued before the pump. A name dialog opened by the click is
        // answered within that pump, so the caller needs its answerer beforehand.
        const NSVostrane::CLocalPoint at = Middle(view);
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*fWindow, true, at.fX, at.fY));
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*fWindow, false, at.fX, at.fY));
        Pump(3);
    }
    // The sums are formed as int and cast back after halving, so two large coordinates do not
    // overflow s16. An odd sum loses its half: edges 10 and 21 give 15.
    static NSVostrane::CLocalPoint Middle(NSVostrane::CView const& view)
    {
        const NSVostrane::CLocalRect r = view.GetRect();
        return NSVostrane::CLocalPoint(static_cast<NSVostrane::s16>((r.fLeft + r.fRight) / 2),
                                       static_cast<NSVostrane::s16>((r.fTop + r.fBottom) / 2));
    }

    std::unique_ptr<NSTestSupport::CPatchWindowHost> fHost;
    CPatch* fPatch = nullptr;
    CPatchView* fWindow = nullptr;
};

TEST_F(PatchRenameTest, ThePatchIsRenamedFromItsToolbarName)
{
    const std::string before = fPatch->GetFlashName();
    // Answers are used up in order, one for each dialog: the first click is cancelled, the second
    // types the new name.
    CNameDialogAnswerer answerer(*fApp, {std::nullopt, "Lead 2"});
    NSVostrane::CView const& name = fWindow->GetToolbar()->GetNameView();
    ClickName(name);
    EXPECT_EQ(fPatch->GetFlashName(), before);
    ClickName(name);
    EXPECT_EQ(fPatch->GetFlashName(), "Lead 2");
    // Asserted before the entries are indexed; it also shows that the cancelled click did open a
    // dialog.
    ASSERT_EQ(answerer.fAsked.size(), 2u);
    EXPECT_EQ(answerer.fAsked[0].fTitle, "Patch name");
    EXPECT_EQ(answerer.fAsked[0].fName, before);
    EXPECT_EQ(answerer.fAsked[0].fAt, Global(name.GetRect()));
    EXPECT_EQ(fWindow->GetNameDialog(), nullptr);
}

TEST_F(PatchRenameTest, APanelIsRenamedFromItsMenuAndItsNameBarAsOneUndoStep)
{
    enum class ERoute
    {
        kMenu,
        kNameBar
    };
    struct SCase
    {
        const char* what;
        ERoute route;
        // No value cancels the dialog; an empty string stands for the present name and is filled
        // in below, since that name is known only at run time.
        std::optional<std::string> answer;
        bool renamed;
    } const cases[] = {
        {"menu item, new name", ERoute::kMenu, "Osc Left", true},
        {"name bar, new name", ERoute::kNameBar, "Osc Right", true},
        {"menu item, cancelled", ERoute::kMenu, std::nullopt, false},
        {"name bar, cancelled", ERoute::kNameBar, std::nullopt, false},
        {"name bar, unchanged", ERoute::kNameBar, "", false},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each round ends with its rename undone, so every case starts from the same name and an
        // empty undo history.
        const std::string before = Module(kOsc).GetName();
        // The unchanged case types the name as it is.
        std::optional<std::string> answer = c.answer;
        if (answer && answer->empty())
            *answer = before;
        CNameDialogAnswerer answerer(*fApp, {answer});
        CNameBar& bar = *Panel(kOsc).GetNameBar();
        switch (c.route)
        {
        case ERoute::kMenu:
            Choose(Middle(bar), "Module",
                   ItemIndex(CPanel::CPanelMenu::kScriptID, CPanel::CPanelMenu::kRename));
            break;
        case ERoute::kNameBar:
        {
            const NSVostrane::CLocalPoint at = Middle(bar);
            // Called directly on the name bar, without mouse events, so this route does not depend
            // on double-click timing.
            bar.OnSecondClick(at.fX, at.fY);
            Pump(2);
            break;
        }
        }
        ASSERT_EQ(answerer.fAsked.size(), 1u);
        EXPECT_EQ(answerer.fAsked[0].fTitle, "Panel name");
        EXPECT_EQ(answerer.fAsked[0].fName, before);
        // Both routes expect the dialog at the panel's corner, not at the clicked point or at the
        // name bar.
        EXPECT_EQ(answerer.fAsked[0].fAt, Global(Panel(kOsc).GetRect()));
        EXPECT_EQ(Module(kOsc).GetName(), c.renamed ? *c.answer : before);
        // A count of 1 shows that the rename is one step; 0 shows that a cancelled or unchanged
        // name files nothing.
        EXPECT_EQ(UndoAll(), c.renamed ? 1 : 0);
        EXPECT_EQ(Module(kOsc).GetName(), before);
    }
}

TEST_F(PatchRenameTest, ALabelTextIsRenamedOnItsDoubleClick)
{
    std::string label = "Pitch";
    // No layout of the catalogue makes a label text yet: one is put on the
    // oscillator's panel, which deletes its item views with itself.
    Infos::CLabelText* text =
        std::make_unique<Infos::CLabelText>(&Panel(kOsc), 10, 20, label, 50).release();
    // The first double click is cancelled and must leave the label alone, the second types a name
    // with a tilde in it.
    CNameDialogAnswerer answerer(*fApp, {std::nullopt, "Tune~up"});
    // The point lies just inside the text, whose corner was given as 10, 20. The result is true
    // even though the dialog is cancelled, so it does not tell whether the label changed.
    EXPECT_TRUE(text->OnSecondClick(12, 22));
    EXPECT_EQ(text->GetLabel(), "Pitch");
    EXPECT_TRUE(text->OnSecondClick(12, 22));
    // The tilde beeps and is not typed.
    EXPECT_EQ(text->GetLabel(), "Tuneup");
    ASSERT_EQ(answerer.fAsked.size(), 2u);
    EXPECT_EQ(answerer.fAsked[1].fTitle, "Param name");
    EXPECT_EQ(answerer.fAsked[1].fName, "Pitch");
    EXPECT_EQ(answerer.fAsked[1].fAt, Global(text->GetRect()));
    EXPECT_EQ(fSystem->BeepCount(), 1);
}

TEST_F(PatchRenameTest, ALabelRadioCellIsRenamedDirectlyAndFromItsControlMenu)
{
    CPnlLabelRadioButton& radio = Switch();
    const NSVostrane::CLocalRect r = radio.GetRect();
    // The middle of the third cell.
    const NSVostrane::CLocalPoint third(static_cast<NSVostrane::s16>(r.fLeft + 2 * 43 + 20),
                                        static_cast<NSVostrane::s16>(r.fTop + 7));
    // Labels count from 0, so index 2 is the third cell.
    const std::string before = radio.GetLabels()[2];
    {
        // In order: cancelled, the old label typed again, a new label. The first two must leave
        // both the label and the undo history as they were.
        CNameDialogAnswerer answerer(*fApp, {std::nullopt, before, "Bright"});
        radio.DoChangeName(third);
        radio.DoChangeName(third);
        EXPECT_EQ(radio.GetLabels()[2], before);
        EXPECT_FALSE(fPatch->AnyUndo());
        radio.DoChangeName(third);
        EXPECT_EQ(radio.GetLabels()[2], "Bright");
        ASSERT_EQ(answerer.fAsked.size(), 3u);
        EXPECT_EQ(answerer.fAsked[2].fTitle, "Param name");
        EXPECT_EQ(answerer.fAsked[2].fName, before);
        // The cells are taken as 43 wide, so the third begins 2 * 43 = 86 to the right of the
        // button's edge. The click at 106 lies within it, and the dialog is still expected at 86:
        // the cell's corner, not the clicked point.
        const TPixel corner = Global(r);
        EXPECT_EQ(answerer.fAsked[2].fAt,
                  (TPixel{static_cast<NSVostrane::s16>(corner.x + 86), corner.y}));
        // Undo takes the label back, redo brings the new one again.
        fPatch->Undo();
        EXPECT_EQ(Switch().GetLabels()[2], before);
        fPatch->Redo();
        EXPECT_EQ(Switch().GetLabels()[2], "Bright");
        // The redo put the step back, so one undo is left to take; this also restores the old
        // label for the next block.
        EXPECT_EQ(UndoAll(), 1);
        EXPECT_EQ(Switch().GetLabels()[2], before);
    }
    {
        // The answerer of the block above is gone by now, so this one starts with its own answer
        // and an empty list of asked dialogs.
        CNameDialogAnswerer answerer(*fApp, {"Dark"});
        // The right click lands on the third cell, and the rename must reach that cell's label
        // although the menu belongs to the whole control.
        Choose(third, "Control", ItemIndex(CControlMenu::kMenuScript, CControlMenu::kCmdRename));
        ASSERT_EQ(answerer.fAsked.size(), 1u);
        EXPECT_EQ(Switch().GetLabels()[2], "Dark");
        EXPECT_EQ(UndoAll(), 1);
        EXPECT_EQ(Switch().GetLabels()[2], before);
    }
}

TEST_F(PatchRenameTest, CancelledDialogsConfirmNothingAndChangeNothing)
{
    const std::string flashName = fPatch->GetFlashName();
    const std::string moduleName = Module(kOsc).GetName();
    // One cancellation for each of the five dialogs opened below.
    CNameDialogAnswerer answerer(
        *fApp, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    // The dialogs take the name by reference as both the proposal and the result, so after each
    // cancelled one it must still hold its old text.
    std::string name = "Renamed";
    const TPixel at{40, 60};
    EXPECT_FALSE(fWindow->OpenPatchNameDlg(at));
    EXPECT_FALSE(fWindow->OpenPanelNameDlg(name, at));
    EXPECT_EQ(name, "Renamed");
    EXPECT_FALSE(fWindow->OpenLabelNameDlg(name, at));
    EXPECT_EQ(name, "Renamed");
    EXPECT_FALSE(fWindow->OpenNameDlg("Title", name, 16, at));
    EXPECT_EQ(name, "Renamed");
    // Checks the link from panel to window before the panel is asked to open its own dialog, the
    // fifth one.
    EXPECT_EQ(Panel(kOsc).GetPatchWindow(), fWindow);
    Panel(kOsc).ChangePanelNameDialog();

    ASSERT_EQ(answerer.fAsked.size(), 5u);
    // In the order of the calls above; "Title" is the one the test passes in itself.
    const char* titles[] = {"Patch name", "Panel name", "Param name", "Title", "Panel name"};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(answerer.fAsked[i].fTitle, titles[i]) << i;
    EXPECT_EQ(answerer.fAsked[1].fAt, at);
    EXPECT_EQ(fWindow->GetNameDialog(), nullptr);
    EXPECT_EQ(fPatch->GetFlashName(), flashName);
    EXPECT_EQ(Module(kOsc).GetName(), moduleName);
    EXPECT_FALSE(fPatch->AnyUndo());
    // Catches a change that marks the patch as edited without filing an undo step, which the check
    // above would miss.
    EXPECT_FALSE(fPatch->IsEdited());
}

TEST_F(PatchRenameTest, TheWindowWillNotCloseWhileItsNameDialogIsOpen)
{
    // A single answer is enough, because the second dialog must be refused before it asks for
    // anything.
    CNameDialogAnswerer answerer(*fApp, {std::nullopt});
    bool asked = false;
    // Runs while the dialog is open, inside the outer OpenNameDlg call, the one time at which the
    // window holds a name dialog.
    answerer.fOnAsk = [&](CNameDialog& dialog)
    {
        asked = true;
        EXPECT_EQ(fWindow->GetNameDialog(), &dialog);
        EXPECT_FALSE(fWindow->IsCloseOK());
        // A second dialog is refused at once.
        std::string other = "Other";
        EXPECT_FALSE(fWindow->OpenNameDlg("Title", other, 16, TPixel{10, 10}));
        EXPECT_EQ(other, "Other");
    };
    std::string name = "Name";
    EXPECT_FALSE(fWindow->OpenNameDlg("Title", name, 16, TPixel{40, 60}));
    // Without this the test would pass even if the callback, and the expectations in it, had never
    // run.
    EXPECT_TRUE(asked);
    EXPECT_EQ(name, "Name");
    EXPECT_EQ(fWindow->GetNameDialog(), nullptr);
    // The refusal ends with the dialog: once it is gone the window may close again.
    EXPECT_TRUE(fWindow->IsCloseOK());
}

} // namespace
