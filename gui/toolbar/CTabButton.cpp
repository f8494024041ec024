#include "gui/toolbar/CTabButton.h"

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "gui/Color.h"
#include "gui/toolbar/CTabButtonBar.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/SModuleResourceSpec.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/popups/CToolFloater.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/CPatchSelection.h"
#include "portable/Patch/document/FailedEditAlert.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <algorithm>
#include <memory>

using NSVostrane::s16;
using NSVostrane::u8;

namespace
{

// Where a module inserted at once goes: column 0, row 0 without a selection
// in an area; else in the rightmost column of the selection, just under the
// lowest selected module of that column.
void PlaceUnderSelection(CPatch const& patch, CModule& module)
{
    CPatchSelection const& selection = patch.GetSelection();
    // A selection lies in one area; its modules tell which.
    CModule const* first =
        selection.IsEmpty() ? nullptr : selection.GetPanels().front()->GetModule();
    if (first == nullptr || first->GetContext() == NSFile_V7::kPatchSettings)
    {
        module.SetQuantPos(0, 0);
        return;
    }
    int column = -1;
    for (CPanel const* panel : selection.GetPanels())
        if (CModule const* selected = panel->GetModule())
            column = std::max(column, int(selected->GetColumn()));
    int row = 0;
    for (CPanel const* panel : selection.GetPanels())
        if (CModule const* selected = panel->GetModule();
            selected != nullptr && selected->GetColumn() == column)
            row = std::max(row, selected->GetRow() + selected->GetHeight());
    module.SetQuantPos(static_cast<u8>(std::max(column, 0)), static_cast<u8>(row));
}

} // namespace

CTabButton::CTabButton(CTabButtonBar* bar, u8 id, std::string const& caption)
    : CControlView(bar), fBar(bar), fID(id), fCaption(caption)
{
    SetSize(kSize, kSize);
}

CTabButton::~CTabButton()
{
    EnableModuleTooltip(false);
}

void CTabButton::Idle()
{
    if (fTooltipShown && !IsMouseInsideView())
        MouseExited();
    else if (fTooltipDue && NSVostrane::CTimer::GetSystemMS() - *fTooltipDue >= 0)
    {
        fTooltipDue.reset();
        EnableModuleTooltip(true);
    }
    CControlView::Idle();
}

void CTabButton::Click(NSVostrane::CClickSpec const& spec)
{
    if (spec.IsDoubleClick())
    {
        Action();
        return;
    }
    fPressed = true;
    fTooltipDue.reset();
    EnableModuleTooltip(false);
    fBar->ButtonClicked(this);
    // A drag that started holds the mouse and tells the button of the
    // mouse-up; without one the button takes the mouse itself, so that the
    // release still reaches it.
    if (GetMouseCaptureOwner() == nullptr)
        BeginMouseCapture();
    fBar->SetFocusedButton(this);
    Invalidate(true);
}

void CTabButton::Release()
{
    fPressed = false;
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    Invalidate(true);
}

void CTabButton::MouseEntered()
{
    fTooltipDue = NSVostrane::CTimer::GetSystemMS() + kTooltipDelay;
    fMouseOver = true;
    Invalidate(true);
}

void CTabButton::MouseExited()
{
    fTooltipDue.reset();
    EnableModuleTooltip(false);
    fMouseOver = false;
    Invalidate(true);
}

void CTabButton::CaptureLost()
{
    MouseExited();
}

void CTabButton::Draw()
{
    const NSVostrane::CLocalRect r = GetRect();
    if (r.GetWidth() <= 0 || r.GetHeight() <= 0)
        return;
    NSVostrane::CBitmap32 face(kSize, kSize);
    const NSVostrane::CLocalRect all(0, 0, kSize, kSize);
    face.DrawRect(&all, Color::kToolbarFace);
    constexpr s16 kLast = kSize - 1;
    if (fPressed)
        face.DrawFrame(&all, NSVostrane::CRGBColor::kDarkGray);
    else if (fMouseOver)
    {
        face.DrawHorizontalLine(0, 0, kLast, NSVostrane::CRGBColor::kWhite);
        face.DrawVerticalLine(0, 0, kLast, NSVostrane::CRGBColor::kWhite);
        face.DrawHorizontalLine(0, kLast, kLast, NSVostrane::CRGBColor::kBlack);
        face.DrawVerticalLine(kLast, 0, kLast, NSVostrane::CRGBColor::kBlack);
    }
    else if (fBar->IsButtonFocused(this))
        face.DrawFrame(&all, Color::kBtnFrameFocused);
    else
        face.DrawFrame(&all, NSVostrane::CRGBColor::kDarkGray);
    fBar->DrawModuleIcon(&face, 1, 1, fID);
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    canvas.DrawBitmap(r.fLeft, r.fTop, &face);
}

void CTabButton::EnableModuleTooltip(bool enable)
{
    if (enable && !fTooltipShown)
    {
        const NSVostrane::CMouse::CGlobalState mouse = NSVostrane::CMouse::GetState();
        // A failure below deletes the half-made floater with the pointer.
        auto floater = std::make_unique<CToolFloater>(fID);
        floater->SetInfoText(fCaption);
        const NSVostrane::CLocalRect root = floater->GetRootView()->GetRect();
        const auto top = static_cast<s16>(mouse.fY + kTooltipDrop);
        const NSVostrane::CGlobalRect at(mouse.fX, top,
                                         static_cast<s16>(mouse.fX + root.GetWidth()),
                                         static_cast<s16>(top + root.GetHeight()));
        floater->PrimeAtPos(&at);
        fTooltip = std::move(floater);
        fTooltipShown = true;
        BeginMouseCapture();
    }
    else if (!enable && fTooltipShown)
    {
        fTooltip->Hide();
        // The window list frees it in its next closing pass.
        CToolFloater* closing = NSVostrane::CABCWindow::Adopt(std::move(fTooltip));
        closing->MarkForClosing();
        fTooltipShown = false;
        if (DoesViewHaveMouseCapture())
            EndMouseCapture();
    }
}

void CTabButton::Action()
{
    CPatch* patch =
        CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
    if (patch == nullptr || patch->IsLocked() || CModuleFactory::gFactory == nullptr)
        return;
    std::unique_ptr<CModule> module;
    try
    {
        module = CModuleFactory::gFactory->CreateModuleFromType(fID);
    }
    catch (...)
    {
        // A type the catalogue cannot make inserts nothing; the user sees no
        // module appear and can go on.
        return;
    }
    if (!module)
        return;
    if (SModuleResourceSpec const* spec = module->GetModuleResourceSpec();
        spec != nullptr && spec->ram > patch->GetFreeDynamicRam())
        return;
    PlaceUnderSelection(*patch, *module);

    try
    {
        CPatchData incoming(CPatchData::kOwnsModules, NSFile_V7::kVoiceArea);
        incoming.push_back(std::move(module));
        CPatchData const& area = patch->GetPatchData(patch->GetContextFocus());
        incoming.CutForMergingWith(area);
        if (incoming.empty())
            return;
        incoming.AdaptForMergingWith(area, nullptr);
        incoming.AdjustModuleNamesFor(area);
        auto pair = std::make_unique<CUndoRedoPair>(false);
        area.GetMakeRoomForMolecules(*pair, incoming);
        incoming.GetNewModulesMolecules(*pair, *patch);
        patch->ClearSelection();
        patch->UndoUserBubbleOutput(std::move(pair));
    }
    catch (...)
    {
        // Nothing was inserted (a failed commit puts the patch back); the
        // user is told why on the next idle pass: no room left in the area,
        // no id left, no memory.
        ReportFailedEdit(std::current_exception());
    }
}
