/*
 * Builds a list of controllers, marks in it what a given map drives in the top patch, and hands
 * the user's choice back through two pointers kept by InitDialog. The constructor fixes the rows
 * once and notes in fRows which row each controller got; later steps translate between controllers
 * and rows through that array. The change pass copies a requested selection into fSelectedRow, and
 * a button press turns that row into the answer and asks the window to close. InitDialog has to
 * come before a button press, or there is nowhere to put the answer.
 */
#include "portable/Dialogs/CDialogMIDIControl.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/views/CListBoxView.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CStringMatrix.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/maps/CCtrlMap.h"

#include <algorithm>
#include <string>

using NSVostrane::CPushButtonView;
using NSVostrane::s16;
using NSVostrane::u16;

namespace
{
enum EColumn : s16
{
    kNumberColumn = 0,
    kNameColumn = 1,
    kModuleColumn = 2,
    kParamColumn = 3
};
} // namespace

CDialogMIDIControl::CDialogMIDIControl()
    : CModalDialog(NSVostrane::CApplication::Get(), kMovableModalStyle, kDialogID)
{
    // Entries start at kNoRow because 0 is a real row: a controller skipped below would otherwise
    // seem to own the first one.
    fRows.fill(kNoRow);
    fTable = std::make_unique<NSVostrane::CStringMatrix>(kColumns, 0);
    fTable->SetColumnTitle(kNameColumn, "MIDI Ctrl");
    fTable->SetColumnTitle(kModuleColumn, "Module");
    fTable->SetColumnTitle(kParamColumn, "Parameter");
    for (unsigned char number = 0; number < TCtrl::kNone; ++number)
    {
        const TCtrl ctrl(number);
        if (!MIDICtrl::IsValid(ctrl) || MIDICtrl::IsPreAssigned(ctrl))
            continue;
        // The height before the append is the new row's index: with 7 rows present, the next
        // controller gets row 7.
        const s16 row = fTable->GetHeight();
        fTable->AppendRows(1);
        fTable->SetString(kNumberColumn, row, std::to_string(number));
        if (MIDICtrl::HasDescriptiveName(ctrl))
            fTable->SetString(kNameColumn, row, MIDICtrl::GetName(ctrl));
        fRows[number] = static_cast<u16>(row);
    }

    fBackground = std::make_unique<NSVostrane::CSolidColorGroupView>(GetRootView());
    fBackground->SetBackgroundColor(GetBackgroundColor());
    const NSVostrane::CLocalRect inner = GetInnerRect();
    fBackground->Position(&inner);
    NSVostrane::CGroupView* root = fBackground.get();
    fList = std::make_unique<NSVostrane::CListBoxView>(root, GetDialogItemInfo(kListItem),
                                                       fTable.get());
    fAssign = std::make_unique<CPushButtonView>(root, GetDialogItemInfo(kAssignItem));
    fCancel = std::make_unique<CPushButtonView>(root, GetDialogItemInfo(kCancelItem));
    fRemove = std::make_unique<CPushButtonView>(root, GetDialogItemInfo(kRemoveItem));
    fRemoveAll = std::make_unique<CPushButtonView>(root, GetDialogItemInfo(kRemoveAllItem));
    SetCenterPositionRecommendedByClass();

    fAssign->AddToEndOfTabOrder();
    fCancel->AddToEndOfTabOrder();
    fRemove->AddToEndOfTabOrder();
    fRemoveAll->AddToEndOfTabOrder();
    SetDefaultItem(fAssign.get());
    SetCancelItem(fCancel.get());
    PositionSubViews();
}

CDialogMIDIControl::~CDialogMIDIControl()
{
    // The views go while the dialog is whole, and the window keeps no
    // pointer to them; the list before its table.
    SetDefaultItem(nullptr);
    SetCancelItem(nullptr);
    SetFocusViewPtr(nullptr);
    fRemoveAll.reset();
    fRemove.reset();
    fCancel.reset();
    fAssign.reset();
    fList.reset();
    fBackground.reset();
    fTable.reset();
}

void CDialogMIDIControl::InitDialog(CCtrlMap const& map, TCtrl& current, EAction& action)
{
    fCtrl = &current;
    fAction = &action;
    CPatch* top =
        CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
    for (NSFile_V11::CCtrlMapData_11::CParamIterator it(map); top != nullptr && !it.IsAtEnd(); ++it)
    {
        // The map comes from documents and the instrument: a controller
        // the list leaves out has no row to write into.
        const TCtrl ctrl(it.GetAssignment());
        // The test for kOff has to come first: its value is 120, and fRows ends at 119.
        if (ctrl == MIDICtrl::kOff || fRows[ctrl.fValue] == kNoRow)
            continue;
        CPnlControl const* control = top->GetControllerFromParamSpec(*it);
        if (control == nullptr)
            continue;
        const s16 row = static_cast<s16>(fRows[ctrl.fValue]);
        std::string text;
        control->GetModuleName(text);
        fTable->SetString(kModuleColumn, row, text);
        text.clear();
        control->GetParamName(text);
        fTable->SetString(kParamColumn, row, text);
    }
    // The names went straight into the table, so the list is told once, after the loop.
    fList->MatrixChanged();
    const u16 row = current == MIDICtrl::kOff || fRows[current.fValue] == kNoRow
                        ? u16(0)
                        : fRows[current.fValue];
    fList->SelectRow(static_cast<s16>(row));
    // HandleChangeRequests records only selections the user asks for, so this first one is
    // recorded by hand; Assign pressed at once then answers with this row's controller.
    fSelectedRow = row;
    fListFocused = true;
}

void CDialogMIDIControl::PrimeAtPos(const NSVostrane::CGlobalRect* frame)
{
    CModalDialog::PrimeAtPos(frame);
    if (fListFocused)
        SetFocusView(fList.get());
    else
        SetFocusView(fAssign.get());
}

void CDialogMIDIControl::Run(CCtrlMap const& map, TCtrl& current, EAction& action)
{
    auto made = std::make_unique<CDialogMIDIControl>();
    // Taken before the move: made is null once RunCentred owns the dialog, and the callback still
    // has to reach it.
    CDialogMIDIControl* dialog = made.get();
    RunCentred(std::move(made), [&] { dialog->InitDialog(map, current, action); });
}

CDialogMIDIControl::TCtrl CDialogMIDIControl::Proposal(CCtrlMap const& map,
                                                       NSFile_V7::CParamSpec const& spec)
{
    unsigned char assigned = MIDICtrl::kOff.fValue;
    if (map.FindCtrlFromParam(spec, assigned) && TCtrl(assigned) != MIDICtrl::kOff)
        return TCtrl(assigned);
    // The loop applies the same test as the constructor, so what it returns has a row in the list.
    // A controller found in the map may have none, and InitDialog then selects row 0.
    for (unsigned char number = 0; number < TCtrl::kNone; ++number)
    {
        const TCtrl ctrl(number);
        if (MIDICtrl::IsValid(ctrl) && !MIDICtrl::IsPreAssigned(ctrl))
            return ctrl;
    }
    return MIDICtrl::kOff;
}

void CDialogMIDIControl::AddAnswer(CUndoRedoPair& pair, CCtrlMap const& map,
                                   NSFile_V7::CParamSpec const& spec, TCtrl ctrl, EAction action)
{
    switch (action)
    {
    case kAssign:
        map.GetAssignCtrlToParamMolecules(pair, spec, ctrl);
        return;
    case kRemove:
        // Taking a controller away is an assignment to kOff; ctrl plays no part, whatever row was
        // selected.
        map.GetAssignCtrlToParamMolecules(pair, spec, MIDICtrl::kOff);
        return;
    case kRemoveAll:
        map.GetRemoveAllCtrlMolecules(pair);
        return;
    case kCancel:
        return;
    }
}

CDialogMIDIControl::TCtrl CDialogMIDIControl::GetCtrlFromRow(u16 row) const
{
    // Skipped controllers hold kNoRow in fRows, so without this test the search would return the
    // first of them.
    if (row == kNoRow)
        return MIDICtrl::kOff;
    for (unsigned char number = 0; number < TCtrl::kNone; ++number)
        if (fRows[number] == row)
            return TCtrl(number);
    return MIDICtrl::kOff;
}

CPushButtonView& CDialogMIDIControl::GetButton(EItem item) const
{
    switch (item)
    {
    case kAssignItem:
        return *fAssign;
    case kCancelItem:
        return *fCancel;
    case kRemoveItem:
        return *fRemove;
    case kListItem:
    case kRemoveAllItem:
        break;
    }
    return *fRemoveAll;
}

void CDialogMIDIControl::Answer(EAction action, bool keepCtrl)
{
    if (fAction != nullptr)
        *fAction = action;
    // Cancel stores the selected row's controller too, so a caller has to look at the action
    // before using it.
    if (fCtrl != nullptr && !keepCtrl)
        *fCtrl = GetCtrlFromRow(fSelectedRow);
    TryClosing();
}

void CDialogMIDIControl::HandleChangeRequests()
{
    s16 row = 0;
    // The selection is read before the buttons, so a row chosen in the same pass counts in the
    // answer.
    if (fList->GetRequestedSelection(&row))
    {
        fList->SelectRow(row);
        // A negative row means no selection; it becomes kNoRow, which GetCtrlFromRow answers with
        // kOff.
        fSelectedRow = row < 0 ? kNoRow : static_cast<u16>(row);
    }
    if (fAssign->IsActionRequested())
        Answer(kAssign, false);
    if (fCancel->IsActionRequested())
        Answer(kCancel, false);
    if (fRemove->IsActionRequested())
        Answer(kRemove, false);
    // Remove All concerns no single controller, so the caller's one is left as it was.
    if (fRemoveAll->IsActionRequested())
        Answer(kRemoveAll, true);
    CModalDialog::HandleChangeRequests();
}

void CDialogMIDIControl::PositionSubViews()
{
    CModalDialog::PositionSubViews();
    if (fList == nullptr)
        return;
    for (s16 col = 0; col < 3; ++col)
        fList->SetColumnWidth(col, kColumnWidths[col]);
    const NSVostrane::CLocalRect inner = fList->GetInnerRect();
    // The 210 is the sum of the fixed widths, 30 + 80 + 100. An inner width of 400 leaves 190 for
    // the parameter column; one of 200 would give -10, which is raised to 0.
    const s16 rest = static_cast<s16>(std::max(0, inner.fRight - inner.fLeft - 210));
    fList->SetColumnWidth(kParamColumn, rest);
}
