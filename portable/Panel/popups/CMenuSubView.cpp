/*
 * Places and paints one popup item through its face. The item's own rectangle is set from outside
 * first, and PositionSubViews then carries the face to it.
 */
#include "portable/Panel/popups/CMenuSubView.h"

#include "Vostrane/Core/draw/CCanvas.h"

using NSVostrane::CLocalRect;
using NSVostrane::s16;

CMenuSubView::CMenuSubView(NSVostrane::CGroupView* parent, NSVostrane::CBitmap32 const* picture,
                           std::string const&)
    : NSVostrane::CGroupView(parent), fFace(picture)
{
}

CMenuSubView::CMenuSubView(NSVostrane::CGroupView* parent, int bitmapID, std::string const&,
                           int width, int height)
    : NSVostrane::CGroupView(parent), fFace(static_cast<NSVostrane::u32>(bitmapID),
                                            static_cast<s16>(width), static_cast<s16>(height))
{
}

CMenuSubView::~CMenuSubView() = default;

void CMenuSubView::Draw()
{
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    fFace.Draw(canvas);
}

void CMenuSubView::PositionSubViews()
{
    const CLocalRect item = GetRect();
    const CLocalRect face = fFace.GetRect();
    // An item at (2, 22) with a 30 x 16 face puts the face at (2, 22) to (32, 38), whatever the
    // item's own size.
    const CLocalRect placed(item.fLeft, item.fTop, static_cast<s16>(item.fLeft + face.GetWidth()),
                            static_cast<s16>(item.fTop + face.GetHeight()));
    fFace.Position(&placed);
}

void CMenuSubView::Select(bool selected)
{
    // The menu's Idle calls this repeatedly, so an unchanged state returns before asking for a
    // redraw.
    if (selected == fSelected)
        return;
    fSelected = selected;
    fFace.SetSelected(selected);
    Invalidate(true);
}
