/*
 * Keeps a grid of renameable cell labels over a text radio control and carries them to and from
 * the module's custom data. fLabels is the master copy; joined with commas it becomes fGui's
 * caption, and fGui draws the cells and maps points to them. A click does not touch the shown
 * selection: it requests a parameter change from the container, and UpdateGraphics later copies
 * value, focus, morph group and labels into fGui. SetCustomData replaces fLabels without
 * redrawing, so new labels appear at the next UpdateGraphics.
 */
#include "portable/Panel/items/CPnlLabelRadioButton.h"

#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/StringFields.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Utility/XMStreamOverflow.h"
#include "portable/Utility/XPIncompleteData.h"

#include <algorithm>
#include <utility>

using NSVostrane::u8;

namespace
{

// A label as stored: up to its first zero byte.
std::string StoredLabel(std::string const& bytes)
{
    // A label that fills all 7 bytes has no zero; find then returns npos and substr keeps the
    // whole string.
    return bytes.substr(0, bytes.find('\0'));
}

} // namespace

CPnlLabelRadioButton::CPnlLabelRadioButton(NSVostrane::CGroupView* parent, int x, int y,
                                           int columns, int rows, std::string const& texts)
    : CPnlControl(parent, x, y), fLabels(explode(texts, ",")),
      fColumns(std::clamp(columns, 1, 255)), fRows(std::clamp(rows, 1, 255))
{
    // Exactly one label per cell from here on: WriteRecord's length byte and the indexing in
    // DoChangeName both rely on it.
    fLabels.resize(CellCount());
    fGui = std::make_unique<CTextRadioButtonGUI>(this, fColumns, fRows, kCellWidth, kCellHeight,
                                                 texts, CABCRadioButtonGUI::kTopDown);
    SetSize(fGui->GetTotalWidth(), fGui->GetTotalHeight());
    if (CControlContainerInterface* c = GetContainer())
        c->AddCustomDataItem(this);
    // fGui was built with the raw texts; this gives it the padded or cut list, the same string
    // UpdateGraphics compares against.
    fGui->SetCaption(implode(fLabels, ","));
}

CPnlLabelRadioButton::~CPnlLabelRadioButton() = default;

bool CPnlLabelRadioButton::GetCustomRequestedChange(NSFile_V7::CCustomData& data)
{
    WriteRecord(data, fRequestedLabels ? *fRequestedLabels : fLabels);
    return true;
}

void CPnlLabelRadioButton::GetCustomData(NSFile_V7::CCustomData& data) const
{
    WriteRecord(data, fLabels);
}

void CPnlLabelRadioButton::WriteRecord(NSFile_V7::CCustomData& data,
                                       std::vector<std::string> const& labels) const
{
    // Tested before the first write so that a refusal leaves data untouched. 36 cells give 7 x 36
    // + 1 = 253, which fits the length byte; 37 would give 260.
    if (CellCount() > kMaxCells)
        throw XMStreamOverflow();
    data.WriteCustomUBYTE(1);
    data.WriteCustomUBYTE(static_cast<u8>(kLabelLength * CellCount() + 1));
    data.WriteCustomUBYTE(GetParamSpec().fParamNumber);
    for (std::string const& label : labels)
        data.WriteCustomString(label, kLabelLength);
}

void CPnlLabelRadioButton::SetCustomData(NSFile_V7::CCustomData const& data)
{
    // Read into a local list first: a record that ends early leaves through the catch with fLabels
    // unchanged.
    std::vector<std::string> labels(CellCount());
    try
    {
        data.ReadCustomUBYTE();
        const u8 length = data.ReadCustomUBYTE();
        data.ReadCustomUBYTE();
        // A 2 x 2 grid expects 7 x 4 + 1 = 29 here.
        if (length != static_cast<u8>(kLabelLength * CellCount() + 1))
        {
            // A record made for another number of cells: passed over by its
            // own length so that the records after it stay in step.
            std::string rest;
            // The length also counts the parameter number, which is already read, so a length of
            // 15 leaves 14 bytes to pass over and a length of 1 leaves none.
            if (length > 1)
                data.ReadCustomString(rest, length - 1);
            return;
        }
        std::string bytes;
        for (std::string& label : labels)
        {
            data.ReadCustomString(bytes, kLabelLength);
            label = StoredLabel(bytes);
        }
    }
    catch (XPIncompleteData const&)
    {
        return;
    }
    fLabels = std::move(labels);
}

void CPnlLabelRadioButton::GetText(std::string& text) const
{
    text = implode(fLabels, ",");
}

u8 CPnlLabelRadioButton::MapToButton(short x, short y) const
{
    return fGui->MapToButton(x, y, GetRect());
}

void CPnlLabelRadioButton::DoChangeName(NSVostrane::CLocalPoint const& point)
{
    auto const* panel = dynamic_cast<CPanel const*>(GetSuperView());
    NSVostrane::CABCWindow* window = GetMotherWindow();
    const u8 n = MapToButton(point.fX, point.fY);
    // n indexes fLabels below, so a value at or past the cell count has to stop here.
    if (panel == nullptr || window == nullptr || n >= CellCount())
        return;
    const NSVostrane::CLocalRect r = GetRect();
    TPixel position;
    window->MacLocalToGlobal(r.fLeft, r.fTop, &position.x, &position.y);
    // Cells are numbered along the rows: with 3 columns, button 4 is column 1 of row 1, so the
    // dialog opens 43 pixels right of and 14 below the control's corner.
    position.x = static_cast<NSVostrane::s16>(position.x + (n % fColumns) * kCellWidth);
    position.y = static_cast<NSVostrane::s16>(position.y + (n / fColumns) * kCellHeight);
    std::string label = fLabels[n];
    if (!panel->AskParamName(label, position) || label == fLabels[n])
        return;
    std::vector<std::string> labels = fLabels;
    // Cut to the 7 bytes a record holds, so that the label shown now equals the one read back
    // later.
    labels[n] = label.substr(0, kLabelLength);
    // The change is asked while the control still holds the old labels: the
    // container takes the undo record from what the items hold, and the
    // wished one from what they request.
    if (CControlContainerInterface* c = GetContainer())
    {
        fRequestedLabels = labels;
        // Clears the request on leaving the block, also by an exception from the container;
        // otherwise GetCustomRequestedChange would go on answering with these labels instead of
        // fLabels.
        const NSVostrane::CScopeExit asked([this] { fRequestedLabels.reset(); });
        c->CustomDataItemRequestChange();
    }
    fLabels = std::move(labels);
    fGui->SetCaption(implode(fLabels, ","));
    Invalidate(true);
}

bool CPnlLabelRadioButton::OnClick(short x, short y)
{
    CControlContainerInterface* c = GetContainer();
    c->CtrlClick(this);
    // The capture is asked for before the maximum is tested, so a control whose maximum is 0 still
    // takes the mouse and reports its click; it just requests no value.
    if (!BeginMouseCapture() || GetMaxVal() == 0)
        return true;
    const u8 n = MapToButton(x, y);
    if (NSVostrane::CModifierKeyStatus::GetCurrentStatus().IsDragCopyKeyDown())
    {
        // With the copy key held, the click assigns a morph with the control's maximum as its
        // amount and leaves the parameter's value alone, whichever cell was hit.
        c->CtrlAutoAssignMorph(this, static_cast<char>(static_cast<NSVostrane::s8>(GetMaxVal())));
        return true;
    }
    // A click on the cell already selected requests nothing.
    if (n != c->CtrlGetParamValue(this))
        c->CtrlRequestParamChange(this, n);
    return true;
}

bool CPnlLabelRadioButton::OnSecondClick(short x, short y)
{
    // The second click of a double click selects like the first, so quick clicks on two cells both
    // count.
    return OnClick(x, y);
}

void CPnlLabelRadioButton::OnRelease()
{
    // OnClick carries on to its return when the capture is refused, so it may not be held here;
    // CtrlRelease is sent either way to match CtrlClick.
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    GetContainer()->CtrlRelease(this);
}

void CPnlLabelRadioButton::MouseEntered()
{
    CPnlControl::MouseEntered();
    fGui->SetActive(true);
    Invalidate(true);
}

void CPnlLabelRadioButton::MouseExited()
{
    CPnlControl::MouseExited();
    fGui->SetActive(false);
    Invalidate(true);
}

void CPnlLabelRadioButton::Draw()
{
    fGui->Draw(GetRect());
}

void CPnlLabelRadioButton::UpdateGraphics()
{
    CControlContainerInterface* c = GetContainer();
    const u8 value = c->CtrlGetParamValue(this);
    const bool focus = c->CtrlGetFocus(this);
    const PanelTypes::TMorphGroup group = c->CtrlGetMorphGroup(this);
    std::string text;
    GetText(text);
    // Repaints only on a difference; the caption test is what picks up labels replaced by
    // SetCustomData.
    if (fGui->GetSelected() == value && fGui->IsFocused() == focus &&
        fGui->GetMorphGroup() == group && fGui->GetCaption() == text)
        return;
    fGui->SetSelected(value);
    fGui->SetFocused(focus);
    fGui->SetMorphGroup(group);
    fGui->SetCaption(text);
    Invalidate(true);
}
