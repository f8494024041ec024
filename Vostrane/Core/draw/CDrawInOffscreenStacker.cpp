/*
 * Gives the window a bitmap to draw into, then copies that bitmap back at the area's place. The
 * attached flag lets Blast and the destructor share one detach, which takes effect only once.
 */
#include "Vostrane/Core/draw/CDrawInOffscreenStacker.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/images/CABCBitmap.h"
#include "Vostrane/Core/images/CBitmapDest.h"
#include "Vostrane/Core/images/CBitmapUtils.h"
#include "Vostrane/Core/windows/CABCWindow.h"

namespace NSVostrane
{

CDrawInOffscreenStacker::CDrawInOffscreenStacker(CABCWindow* window, CLocalRect rect)
    : fRect(rect), fWindow(window)
{
    const CBitmapDest dest;
    fBitmap = CBitmapUtils::CreateBitmap(rect.GetWidth(), rect.GetHeight(), &dest);
    // Window coordinates now fit the bitmap: an area starting at (100, 50) has that point at its
    // corner.
    fBitmap->SetOriginPos(rect.fLeft, rect.fTop);
    fBitmap->DrawRect(&fRect, fWindow->GetBackgroundColor());
    fWindow->AttachOffscreen(fBitmap.get());
    fAttached = true;
}

CDrawInOffscreenStacker::~CDrawInOffscreenStacker()
{
    Detach();
}

void CDrawInOffscreenStacker::Detach()
{
    if (!fAttached)
        return;
    fAttached = false;
    fWindow->DetachOffscreen();
}

void CDrawInOffscreenStacker::Blast()
{
    fBitmap->SetOriginPos(0, 0);
    // Detaching first makes the new canvas draw into the window, not the bitmap.
    Detach();
    CCanvas canvas(fWindow->GetCanvasSpec());
    canvas.DrawBitmap(fRect.fLeft, fRect.fTop, fBitmap.get());
}

} // namespace NSVostrane
