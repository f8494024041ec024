/*
 * Shows one sub view at a time as a page. The selected page gets the group's full rectangle while
 * the others are parked at kParkedPosition, and drawing, idling, updates, requests, setup and
 * clicks go to the selected page alone. With no page selected these calls do nothing.
 */
#include "Vostrane/Core/views/CPagedGroupView.h"

namespace NSVostrane
{

void CPagedGroupView::SelectSubView(CView* view)
{
    // Set before the layout, which decides by this pointer which page to park.
    fSelectedSubView = view;
    PositionSubViews();
}

void CPagedGroupView::SelectSubViewIndex(u16 index)
{
    // An index without a page leaves the selection as it is.
    if (CView* page = GetSubView(index))
        SelectSubView(page);
}

void CPagedGroupView::PositionSubViews()
{
    const CLocalRect own = GetRect();
    for (std::size_t i = 0; i < CountSubViews(); ++i)
    {
        CView* page = GetSubView(i);
        CLocalRect r = own;
        if (page != fSelectedSubView)
            r.Position(kParkedPosition, kParkedPosition);
        page->Position(&r);
    }
}

void CPagedGroupView::RemoveSubView(CView* view)
{
    // Cleared first, so that no later call is forwarded to a removed page.
    if (view == fSelectedSubView)
        fSelectedSubView = nullptr;
    CGroupView::RemoveSubView(view);
}

void CPagedGroupView::Draw()
{
    if (fSelectedSubView != nullptr)
        fSelectedSubView->Draw();
}

void CPagedGroupView::Idle()
{
    if (fSelectedSubView != nullptr)
        fSelectedSubView->Idle();
}

void CPagedGroupView::UpdateGraphics()
{
    if (fSelectedSubView != nullptr)
        fSelectedSubView->UpdateGraphics();
}

void CPagedGroupView::HandleChangeRequests()
{
    if (fSelectedSubView != nullptr)
        fSelectedSubView->HandleChangeRequests();
}

void CPagedGroupView::SetupState()
{
    if (fSelectedSubView != nullptr)
        fSelectedSubView->SetupState();
}

void CPagedGroupView::Click(const CClickSpec& spec)
{
    if (IsPointInView(spec.GetX(), spec.GetY()) && fSelectedSubView != nullptr &&
        fSelectedSubView->IsPointInView(spec.GetX(), spec.GetY()) && fSelectedSubView->IsEnabled())
        fSelectedSubView->Click(spec);
}

} // namespace NSVostrane
