// The MIDI controllers dialog itself, run by its real modal loop over the
// top patch's controller map: its rows, names and columns, the assignments
// it shows, the row it selects and what each button answers.

#include "tests/portable/Dialogs/midicontrol/MIDIControlFixture.h"
#include "tests/support/BuildPaths.h"

#include "platform/draw/CPngWriter.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Patch/maps/MIDICtrl.h"

#include <algorithm>
#include <filesystem>

namespace
{

using namespace NSMIDIControlTest;
using NSVostrane::s16;
using NSVostrane::u16;

// Adds nothing to the shared fixture but a suite name of its own. These tests start the dialog
// directly through RunDialog(), without a menu or key, and read back the controller and the action
// it leaves in its two reference arguments.
class MIDIControlDialogTest : public MIDIControlFixture
{
};

TEST_F(MIDIControlDialogTest, ListsTheAssignableControllersAscendingWithTheirNames)
{
    // The checks sit in a step that runs inside the dialog's loop. The flag proves that the step
    // ran, since otherwise the test could pass without checking a single row.
    bool seen = false;
    TCtrl ctrl = MIDICtrl::kOff;
    auto action = CDialogMIDIControl::kCancel;
    RunDialog({[&](CDialogMIDIControl& d)
               {
                   seen = true;
                   NSVostrane::CStringMatrix const& table = d.GetTable();
                   // The numbers 0 to 119 make 120, less the eleven in kLeftOut.
                   ASSERT_EQ(table.GetHeight(), 109);
                   ASSERT_EQ(table.GetWidth(), 4);
                   EXPECT_EQ(table.GetColumnTitle(0), "");
                   EXPECT_EQ(table.GetColumnTitle(1), "MIDI Ctrl");
                   EXPECT_EQ(table.GetColumnTitle(2), "Module");
                   EXPECT_EQ(table.GetColumnTitle(3), "Parameter");
                   // The row the next listed controller should have. It moves on only for listed
                   // ones: 2 to 6 take rows 0 to 4, 7 is left out, and 8 takes row 5.
                   s16 row = 0;
                   for (unsigned char number = 0; number < 120; ++number)
                   {
                       SCOPED_TRACE(int(number));
                       const bool leftOut = std::find(std::begin(kLeftOut), std::end(kLeftOut),
                                                      number) != std::end(kLeftOut);
                       // RowOf() searches the number column, and GetCtrlFromRow() below goes the
                       // other way, so the two directions are checked against each other.
                       EXPECT_EQ(RowOf(d, number), leftOut ? -1 : row);
                       if (leftOut)
                           continue;
                       EXPECT_EQ(d.GetCtrlFromRow(static_cast<u16>(row)), TCtrl(number));
                       const TCtrl c(number);
                       // A controller without a descriptive name has an empty cell, not a made-up
                       // name.
                       EXPECT_EQ(table.GetString(1, row),
                                 MIDICtrl::HasDescriptiveName(c) ? MIDICtrl::GetName(c) : "");
                       ++row;
                   }
                   // A few names as the list shows them.
                   EXPECT_EQ(table.GetString(1, RowOf(d, 2)), "Breath");
                   EXPECT_EQ(table.GetString(1, RowOf(d, 3)), "");
                   EXPECT_EQ(table.GetString(1, RowOf(d, 91)), "Effect 1 Depth");
                   EXPECT_EQ(table.GetString(1, RowOf(d, 119)), "");
                   // The last row is 108, so 109 is the first index past the end. Any such index,
                   // and kNoRow, must give kOff.
                   for (u16 beyond : {u16(109), u16(500), CDialogMIDIControl::kNoRow})
                       EXPECT_EQ(d.GetCtrlFromRow(beyond), MIDICtrl::kOff);
                   EXPECT_EQ(d.GetContextHelpID(), 60u);
                   EXPECT_EQ(d.GetDefaultItem(), &d.GetButton(CDialogMIDIControl::kAssignItem));
                   EXPECT_EQ(d.GetCancelItem(), &d.GetButton(CDialogMIDIControl::kCancelItem));
                   fDriver->Click(d.GetButton(CDialogMIDIControl::kCancelItem));
               }},
              ctrl, action);
    EXPECT_TRUE(seen);
}

TEST_F(MIDIControlDialogTest, TheColumnsAre30And80And100PixelsWideAndTheParameterTakesTheRest)
{
    // Filled in by the step, because the list lives only as long as the dialog.
    std::vector<s16> rights;
    s16 listWidth = 0;
    TCtrl ctrl = MIDICtrl::kOff;
    auto action = CDialogMIDIControl::kCancel;
    RunDialog({[&](CDialogMIDIControl& d)
               {
                   // These are right edges, not widths, so they add up: 30, then 30 + 80 = 110,
                   // then 110 + 100 = 210. The last edge is the list's own width of 468, which
                   // leaves 258 pixels for the parameter.
                   auto const& r = d.GetList().GetColumnRights();
                   for (NSVostrane::u32 i = 0; i < r.GetCount(); ++i)
                       rights.push_back(r[i]);
                   const NSVostrane::CLocalRect list = d.GetList().GetRect();
                   listWidth = static_cast<s16>(list.fRight - list.fLeft);
                   fDriver->Click(d.GetButton(CDialogMIDIControl::kCancelItem));
               }},
              ctrl, action);
    EXPECT_EQ(listWidth, 468);
    EXPECT_EQ(rights, (std::vector<s16>{30, 110, 210, static_cast<s16>(listWidth)}));
}

TEST_F(MIDIControlDialogTest, ModuleAndParameterComeFromTheTopPatchsPanelControls)
{
    Assign(Spec(kReverb, kTime), 20);
    Assign(Spec(kReverb, kBright), 119);
    // A module the patch lacks: no panel control, nothing shown.
    Assign(Spec(9, 0), 22);
    // A controller that no row shows, as a document may hold it.
    Assign(Spec(kReverb, kMix), 0);
    // The instrument's own volume assignment stays in the map.
    CParamSpec volume;
    // Makes sure controller 7 really is assigned. Otherwise its absence from the rows would say
    // nothing.
    ASSERT_TRUE(Map().FindParamFromCtrl(7, volume));

    struct SShown
    {
        unsigned char ctrl;
        NSVostrane::u8 param;
    };
    // Only these two assignments may show text. Those to controllers 22, 0 and 7 are in the map as
    // well but must leave no trace in the table.
    const SShown shown[] = {{20, kTime}, {119, kBright}};
    // Two strings for each controller: the module's name at twice its number and the parameter's
    // right after it. Controller 20 uses 40 and 41, and 119 uses the last two, 238 and 239.
    // Entries left empty demand empty cells.
    std::vector<std::string> expected(120 * 2);
    for (SShown const& s : shown)
    {
        CPnlControl* control = Control(s.param);
        ASSERT_NE(control, nullptr);
        control->GetModuleName(expected[s.ctrl * 2]);
        control->GetParamName(expected[s.ctrl * 2 + 1]);
        // With empty names the comparison below would also accept a table that shows nothing.
        EXPECT_FALSE(expected[s.ctrl * 2].empty());
        EXPECT_FALSE(expected[s.ctrl * 2 + 1].empty());
    }
    // The two names must differ, or a mix-up of the two rows would go unseen.
    EXPECT_NE(expected[20 * 2 + 1], expected[119 * 2 + 1]);

    TCtrl ctrl = MIDICtrl::kOff;
    auto action = CDialogMIDIControl::kCancel;
    RunDialog({[&](CDialogMIDIControl& d)
               {
                   NSVostrane::CStringMatrix const& table = d.GetTable();
                   ASSERT_EQ(table.GetHeight(), 109);
                   for (s16 row = 0; row < table.GetHeight(); ++row)
                   {
                       // The index into the expected names comes from the row's controller. Listed
                       // numbers end at 119, so it stays within the 240 strings.
                       const TCtrl c = d.GetCtrlFromRow(static_cast<u16>(row));
                       SCOPED_TRACE(int(c.fValue));
                       EXPECT_EQ(table.GetString(2, row), expected[c.fValue * 2]);
                       EXPECT_EQ(table.GetString(3, row), expected[c.fValue * 2 + 1]);
                   }
                   fDriver->Click(d.GetButton(CDialogMIDIControl::kCancelItem));
               }},
              ctrl, action);
}

TEST_F(MIDIControlDialogTest, TheProposedControllersRowIsSelectedAndTheListHasTheFocus)
{
    // Controller 20 has six left-out numbers below it, which gives row 14, and 119 has all eleven,
    // which gives row 108. 120, 7 and 0 have no row, so the selection falls back to the first.
    struct SCase
    {
        unsigned char proposed;
        s16 row;
    } const cases[] = {
        {2, 0}, {20, 14}, {119, 108}, {120, 0}, {7, 0}, {0, 0},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(int(c.proposed));
        TCtrl ctrl(c.proposed);
        auto action = CDialogMIDIControl::kCancel;
        RunDialog({[&](CDialogMIDIControl& d)
                   {
                       EXPECT_EQ(d.GetSelectedRow(), c.row);
                       // Walks every row, so a second selected row would be noticed too.
                       for (s16 row = 0; row < d.GetTable().GetHeight(); ++row)
                           EXPECT_EQ(d.GetList().IsSelected(row), row == c.row) << row;
                       EXPECT_EQ(d.GetFocusView(), &d.GetList());
                       fDriver->Click(d.GetButton(CDialogMIDIControl::kCancelItem));
                   }},
                  ctrl, action);
    }
}

TEST_F(MIDIControlDialogTest, EachButtonAnswersItsActionAndController)
{
    using D = CDialogMIDIControl;
    // The proposal is 5 throughout. Cancel still hands back the selected 20, so a caller has to go
    // by the action and not by a changed controller. Remove all is the one case that ignores the
    // selection and leaves the 5.
    struct SCase
    {
        const char* what;
        std::optional<unsigned char> select;
        D::EItem button;
        D::EAction action;
        unsigned char ctrl;
    } const cases[] = {
        {"assign the proposal", std::nullopt, D::kAssignItem, D::kAssign, 5},
        {"assign another row", 20, D::kAssignItem, D::kAssign, 20},
        {"cancel", 20, D::kCancelItem, D::kCancel, 20},
        {"remove", std::nullopt, D::kRemoveItem, D::kRemove, 5},
        {"remove after a selection", 119, D::kRemoveItem, D::kRemove, 119},
        {"remove all keeps the controller passed", 20, D::kRemoveAllItem, D::kRemoveAll, 5},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.what);
        TCtrl ctrl(5);
        D::EAction action = D::kCancel;
        std::vector<TStep> steps;
        // Without a selection the row of the proposed controller stays selected, and the button
        // answers with that.
        if (c.select)
            steps.push_back(SelectRow(*c.select));
        steps.push_back(Push(c.button));
        RunDialog(std::move(steps), ctrl, action);
        EXPECT_EQ(action, c.action);
        EXPECT_EQ(ctrl, TCtrl(c.ctrl));
    }
}

TEST_F(MIDIControlDialogTest, TheDialogIsDrawnWithTheAssignments)
{
    Assign(Spec(kReverb, kTime), 20);
    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/midi-controllers.png";
    // A picture left by an earlier run would satisfy the check for the file at the end.
    std::filesystem::remove(path);
    int darkPixels = 0;
    // Proposes the assigned controller, so that the row with the module and parameter names is the
    // selected one.
    TCtrl ctrl(20);
    auto action = CDialogMIDIControl::kCancel;
    RunDialog({[&](CDialogMIDIControl& d)
               {
                   // Draws what is still pending, so that the surface read next holds the finished
                   // dialog.
                   NSVostrane::CABCWindow::UpdateAll();
                   NSPlatform::CSurface const& surface = d.GetNative()->Surface();
                   NSPlatform::CPngWriter::Write(surface, path);
                   for (int y = 0; y < surface.Height(); ++y)
                       for (int x = 0; x < surface.Width(); ++x)
                       {
                           const NSPlatform::SColor p = surface.GetPixel(x, y);
                           // The condition counts as 1 or 0. A pixel is dark only if all three
                           // channels are below 96, so a strong blue of 0, 0, 200 does not count.
                           darkPixels +=
                               p.RedByte() < 96 && p.GreenByte() < 96 && p.BlueByte() < 96;
                       }
                   fDriver->Click(d.GetButton(CDialogMIDIControl::kCancelItem));
               }},
              ctrl, action);
    EXPECT_TRUE(std::filesystem::exists(path));
    // Rows of numbers and names, the titles and the four buttons.
    EXPECT_GT(darkPixels, 1000);
}

} // namespace
