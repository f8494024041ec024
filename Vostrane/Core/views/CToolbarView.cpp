/*
 * Lines up the toolbar's children by adding each one's width to a running left edge, so a child
 * that changes its width needs a new layout.
 */
#include "Vostrane/Core/views/CToolbarView.h"

#include "Vostrane/Core/dialogs/CDialogItemInfo.h"

namespace NSVostrane
{

CToolbarView::CToolbarView(CGroupView* parent) : CSolidColorGroupView(parent)
{
    *GetRectPtr() = CLocalRect(-400, -kHeight, 0, 0);
}

CToolbarView::CToolbarView(CGroupView* parent, const CDialogItemInfo* item)
    : CSolidColorGroupView(parent, item)
{
    // The item's left, top and right stay; its height is replaced.
    GetRectPtr()->fBottom = static_cast<s16>(GetRect().fTop + kHeight);
}

void CToolbarView::PositionSubViews()
{
    CSolidColorGroupView::PositionSubViews();
    const CLocalRect bar = GetRect();
    s16 x = static_cast<s16>(bar.fLeft + 3);
    for (std::size_t i = 0; i < CountSubViews(); ++i)
    {
        CView* child = GetSubView(i);
        const CLocalRect r = child->GetRect();
        // Half the spare height goes above: a child 20 high in a bar of 28 starts 4 below the top.
        const s16 top = static_cast<s16>(bar.fTop + (bar.GetHeight() - r.GetHeight()) / 2);
        child->PositionXY(x, top);
        x = static_cast<s16>(x + r.GetWidth());
    }
}

} // namespace NSVostrane
