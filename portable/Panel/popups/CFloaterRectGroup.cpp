/*
 * Fills a rectangle and then paints one image over it at the top-left corner. The constructor used
 * decides the image source: Draw takes the picture pointer when it is not null and the stored id
 * otherwise.
 */
#include "portable/Panel/popups/CFloaterRectGroup.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "gui/Color.h"

using NSVostrane::s16;

// A null picture gives an empty 0 x 0 rectangle, and Draw then falls back to image id 0.
CFloaterRectGroup::CFloaterRectGroup(NSVostrane::CBitmap32 const* picture)
    : fPicture(picture), fRect(0, 0, picture != nullptr ? picture->GetWidth() : s16{0},
                               picture != nullptr ? picture->GetHeight() : s16{0})
{
}

CFloaterRectGroup::CFloaterRectGroup(NSVostrane::u32 bitmapID, s16 width, s16 height)
    : fBitmapID(bitmapID), fRect(0, 0, width, height)
{
}

void CFloaterRectGroup::PositionXY(short dx, short dy)
{
    fRect.Offset(dx, dy);
}

void CFloaterRectGroup::Position(NSVostrane::CLocalRect const* rect)
{
    fRect = *rect;
}

void CFloaterRectGroup::Draw(NSVostrane::CCanvas& canvas) const
{
    canvas.DrawRect(&fRect,
                    fSelected ? Color::kMenuFloaterSelected : Color::kMenuFloaterBackground);
    if (fPicture != nullptr)
        canvas.DrawTransparentBitmap(fRect.fLeft, fRect.fTop, fPicture);
    else
        canvas.DrawBitmap(fRect.fLeft, fRect.fTop, NSVostrane::TBitmapID(fBitmapID, 0));
}
