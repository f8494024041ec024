/*
 * Couples a bank list to a scroll bar and remembers one scroll position per port. Requests from
 * the bar and the wheel change only the list's offset; SetupState then reads that offset and the
 * list's height back and hands the bar a fresh range. Both SetupState and HandleChangeRequests
 * first bring the list to the focused port, so the offset they work on belongs to that port.
 */
#include "portable/Dialogs/Browser/CScrollFlashListView.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/controls/CScrollBarView2.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CRGBColor.h"

#include <algorithm>
#include <limits>

using NSVostrane::CLocalRect;
using NSVostrane::s16;
using NSVostrane::s32;

namespace
{
constexpr s32 kRow = CListView::kRowHeight;

bool IsSlotFocused()
{
    const CPortManager* manager = CPortManager::gManager;
    return manager != nullptr && manager->DoesSlotFocusExist();
}
} // namespace

CScrollFlashListView::CScrollFlashListView(NSVostrane::CGroupView* parent, EFlashFileType type)
    : NSVostrane::CGroupView(parent), fScrollBar(std::make_unique<NSVostrane::CScrollBarView2>(
                                          this, NSVostrane::CScrollBarView2::kVertical)),
      fList(std::make_unique<CFlashListView>(this, type))
{
    fDimension.SetStepSize(kRow);
}

CScrollFlashListView::~CScrollFlashListView() = default;

s32 CScrollFlashListView::MaxOffset() const
{
    return fList->GetMaxRowOffset();
}

void CScrollFlashListView::SwitchToFocusedPort()
{
    const int port = CPortManager::gManager->GetFocusedPort().fValue;
    if (port == fCurrentPort)
        return;
    // Saved under the old index before fCurrentPort changes, or the old port's position would land
    // in the new port's slot. At the first switch the index is -1 and there is nothing to save.
    if (fCurrentPort >= 0)
        fOffsets[static_cast<std::size_t>(fCurrentPort)] = fList->GetRowOffset();
    fCurrentPort = port;
    fList->SetVerticalOffset(fOffsets[static_cast<std::size_t>(port)]);
}

void CScrollFlashListView::SetupState()
{
    NSVostrane::CGroupView::SetupState();
    if (IsSlotFocused())
    {
        SwitchToFocusedPort();
        const s32 height = fList->GetListHeight();
        if (fDimension.GetEnd() != height)
            fDimension.SetEnd(height);
        const s32 shown = fList->GetRect().GetHeight();
        s32 offset = fList->GetRowOffset();
        // A shortfall of up to one row is let stand. Past that, with 340 pixels of rows, 170 shown
        // and bank 3 open, min(51, 170) puts that bank's header at the top; with bank 12 open,
        // min(204, 170) stops at the last full page.
        if (height < fDimension.GetVisibleEnd() - kRow && offset != 0)
        {
            // The list shrank below what is shown: the open bank's header
            // at the top, or the last full page.
            offset =
                height <= shown ? 0 : std::min<s32>(fList->GetOpenBank() * kRow, height - shown);
            fList->SetVerticalOffset(offset);
        }
        fDimension.SetVisibleRange(offset, offset + shown);
    }
    else
    {
        // An empty range for the bar while no slot has the focus; the offsets kept per port are
        // not touched.
        fDimension.SetEnd(0);
        fDimension.SetVisibleRange(0, 0);
    }
    fScrollBar->SetDimState(fDimension);
}

void CScrollFlashListView::HandleChangeRequests()
{
    NSVostrane::CGroupView::HandleChangeRequests();
    if (IsSlotFocused())
        SwitchToFocusedPort();
    NSVostrane::CDimensionState requested;
    // The upper bound must not be below the lower one for std::clamp, which holds because
    // MaxOffset is never negative.
    if (fScrollBar->GetRequestedChange(requested))
        fList->SetVerticalOffset(std::clamp<s32>(requested.GetVisibleStart(), 0, MaxOffset()));
}

void CScrollFlashListView::DoMouseWheel(NSVostrane::u16, s16 delta, const NSVostrane::CLocalPoint&)
{
    if (fList->ScrollByWheel(delta))
        NSVostrane::CApplication::ForceSetupIfRunning();
}

void CScrollFlashListView::PositionSubViews()
{
    const CLocalRect r = GetRect();
    const CLocalRect bar(static_cast<s16>(r.fRight - 10), static_cast<s16>(r.fTop - 1),
                         static_cast<s16>(r.fRight + 1), static_cast<s16>(r.fBottom - 9));
    fScrollBar->Position(&bar);
    const CLocalRect list(r.fLeft, r.fTop, bar.fLeft, r.fBottom);
    fList->Position(&list);
}

void CScrollFlashListView::DrawExceptSubViews()
{
    const CLocalRect r = GetRect();
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    canvas.DrawRect(&r, NSVostrane::CRGBColor::kWhite);
}
