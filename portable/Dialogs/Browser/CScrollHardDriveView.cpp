/*
 * Joins the disk list, its scroll bar and a footer into one page. Clicks leave requests behind:
 * HandleChangeRequests collects the folder to enter and the bar's move, SetupState collects the
 * footer's value and then fits the bar to whatever the list has become. The list owns the scroll
 * offset, and fDimension is the copy of it that the bar is given.
 */
#include "portable/Dialogs/Browser/CScrollHardDriveView.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/DeferredAlert.h"
#include "Vostrane/Core/controls/CScrollBarView2.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "portable/Patch/document/GeneralErrorAlert.h"

#include <algorithm>
#include <limits>

using NSVostrane::CLocalRect;
using NSVostrane::s16;
using NSVostrane::s32;

namespace
{
constexpr s32 kRow = CListView::kRowHeight;
constexpr s16 kFooterHeight = 20;

} // namespace

CScrollHardDriveView::CScrollHardDriveView(NSVostrane::CGroupView* parent)
    : NSVostrane::CGroupView(parent), fScrollBar(std::make_unique<NSVostrane::CScrollBarView2>(
                                          this, NSVostrane::CScrollBarView2::kVertical)),
      fList(std::make_unique<CHardDriveView>(this)), fFooter(std::make_unique<CBrowserFooter>(this))
{
    fDimension.SetStepSize(kRow);
}

CScrollHardDriveView::~CScrollHardDriveView() = default;

s32 CScrollHardDriveView::MaxOffset() const
{
    return fList->GetMaxRowOffset();
}

void CScrollHardDriveView::GoUp()
{
    // Scrolled before the list moves, so when the list's own GoUp throws, the offset is already 0.
    fList->SetVerticalOffset(0);
    fList->GoUp();
}

void CScrollHardDriveView::Rescan()
{
    fList->SetVerticalOffset(0);
    fList->Rescan();
}

void CScrollHardDriveView::SetupState()
{
    NSVostrane::CGroupView::SetupState();
    bool showAll = false;
    // Taken before the height is read, so the range computed below fits the list with the new
    // setting.
    if (fFooter->GetRequestedChange(showAll))
        fList->ShowAll(showAll);
    const s32 height = fList->GetListHeight();
    if (fDimension.GetEnd() != height)
        fDimension.SetEnd(height);
    // Held at 0 for a view shorter than the footer, which would otherwise give a negative page.
    const s32 shown = std::max<s32>(0, GetRect().GetHeight() - kFooterHeight);
    s32 offset = fList->GetRowOffset();
    // With an offset of 200, 170 pixels shown and 238 left in the list, min(200, 68) gives 68, the
    // last full page. A list that fits whole goes to 0.
    if (height < fDimension.GetVisibleEnd() - kRow && offset != 0)
    {
        // The list shrank below what is shown: the last full page.
        offset = height <= shown ? 0 : std::min<s32>(offset, height - shown);
        fList->SetVerticalOffset(offset);
    }
    fDimension.SetVisibleRange(offset, offset + shown);
    fScrollBar->SetDimState(fDimension);
}

void CScrollHardDriveView::HandleChangeRequests()
{
    NSVostrane::CGroupView::HandleChangeRequests();
    if (fList->TakeStepIntoRequest())
    {
        try
        {
            // StepDown throws before the offset is reset, so a folder that cannot be entered keeps
            // the scroll position too.
            if (fList->StepDown())
                fList->SetVerticalOffset(0);
        }
        catch (const NSVostrane::XBase&)
        {
            // The folder went or became unreadable since it was listed;
            // the list stays as it was.
            NSVostrane::RequestDeferredAlert(kGeneralErrorAlertID);
        }
    }
    // Read after the folder change, so a bar move arriving in the same pass is clamped to the new
    // folder's length.
    NSVostrane::CDimensionState requested;
    if (fScrollBar->GetRequestedChange(requested))
        fList->SetVerticalOffset(std::clamp<s32>(requested.GetVisibleStart(), 0, MaxOffset()));
}

void CScrollHardDriveView::DoMouseWheel(NSVostrane::u16, s16 delta, const NSVostrane::CLocalPoint&)
{
    if (fList->ScrollByWheel(delta))
        NSVostrane::CApplication::ForceSetupIfRunning();
}

void CScrollHardDriveView::PositionSubViews()
{
    const CLocalRect r = GetRect();
    const CLocalRect bar(static_cast<s16>(r.fRight - 10), static_cast<s16>(r.fTop - 1),
                         static_cast<s16>(r.fRight + 1),
                         static_cast<s16>(r.fBottom - kFooterHeight));
    fScrollBar->Position(&bar);
    // With a bottom of 400 the bar ends and the footer starts at 380, while the list ends at 379;
    // the gap shows the white drawn by DrawExceptSubViews.
    const CLocalRect list(r.fLeft, r.fTop, bar.fLeft,
                          static_cast<s16>(r.fBottom - kFooterHeight - 1));
    fList->Position(&list);
    const CLocalRect footer(r.fLeft, static_cast<s16>(r.fBottom - kFooterHeight), r.fRight,
                            r.fBottom);
    fFooter->Position(&footer);
}

void CScrollHardDriveView::DrawExceptSubViews()
{
    const CLocalRect r = GetRect();
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    canvas.DrawRect(&r, NSVostrane::CRGBColor::kWhite);
}
