/*
 * Reserves a width in the toolbar's row: CToolbarView::PositionSubViews moves the view but keeps
 * the size set here.
 */
#include "Vostrane/Core/views/CToolbarSpaceView.h"

#include "Vostrane/Core/views/CToolbarView.h"

namespace NSVostrane
{

CToolbarSpaceView::CToolbarSpaceView(CGroupView* parent, s16 width) : CView(parent)
{
    *GetRectPtr() = CLocalRect(static_cast<s16>(-width), -CToolbarView::kHeight, 0, 0);
    SetTransparentMode(kViewRectAllTransparent);
}

} // namespace NSVostrane
