/*
 * Ties a canvas to a window through a link, whose drawing state it borrows for as long as it
 * lives. The constructor takes the proxy from the link and the destructor detaches from it, so the
 * base class's drawing calls work in between. Coordinates are converted by the link's window, and
 * come back unchanged when there is no link.
 */
#include "Vostrane/Core/draw/CCanvas.h"

#include "Vostrane/Core/draw/CCanvasAttributeProxy.h"
#include "Vostrane/Core/draw/CCanvasToWindowLink.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/draw/CRegion.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/draw/CPort.h"
#include "platform/window/CNativeWindow.h"

namespace NSVostrane
{

CCanvas::CCanvas(CCanvasToWindowLink* link) : fLink(link)
{
    // fProxy belongs to the base class, so it can't be set in the initializer list.
    fProxy = link != nullptr ? link->GetProxy() : nullptr;
}

CCanvas::~CCanvas()
{
    if (fLink != nullptr)
        fLink->Detach();
}

void CCanvas::ShowDrawn(const CLocalRect& rect)
{
    CABCWindow* window = fLink != nullptr ? fLink->GetWindow() : nullptr;
    // A null link gives a null window, so the first test also guards the use of fLink after it.
    if (window == nullptr || fLink->GetOffscreenBitmap() != nullptr ||
        window->GetNative() == nullptr)
        return;
    NSPlatform::CBandRegion drawn(CRegion::ToPixelRect(rect));
    if (fProxy != nullptr)
        if (const NSPlatform::CPort* port = fProxy->GetSuperPort().GetPort())
        {
            // Rectangle and clip are both in the port's coordinates, so they are intersected
            // before the origin is taken off. With the origin at (10, 20), a corner at (15, 30) is
            // marked at (5, 10).
            drawn.Intersect(port->Clip());
            drawn.Offset(-port->OriginX(), -port->OriginY());
        }
    window->GetNative()->MarkDrawn(drawn);
}

CABCBitmap* CCanvas::GetDestBitmap()
{
    return fLink != nullptr ? fLink->GetOffscreenBitmap() : nullptr;
}

u8 CCanvas::GetBitDepth() const
{
    return CGraphicManager::GetMainScreenBitDepth();
}

void CCanvas::LocalToGlobal(s16 x, s16 y, s16* gx, s16* gy) const
{
    if (fProxy != nullptr)
        fProxy->MakePortCurrent();
    if (fLink == nullptr)
    {
        *gx = x;
        *gy = y;
        return;
    }
    fLink->GetWindow()->MacLocalToGlobal(x, y, gx, gy);
}

void CCanvas::GlobalToLocal(s16 x, s16 y, s16* lx, s16* ly) const
{
    if (fProxy != nullptr)
        fProxy->MakePortCurrent();
    if (fLink == nullptr)
    {
        *lx = x;
        *ly = y;
        return;
    }
    fLink->GetWindow()->MacGlobalToLocal(x, y, lx, ly);
}

void CCanvas::LocalToGlobal(const CLocalRect* local, CGlobalRect* global) const
{
    s16 left = 0, top = 0, right = 0, bottom = 0;
    // The two opposite corners are converted as plain points, the exclusive right and bottom
    // included.
    LocalToGlobal(local->fLeft, local->fTop, &left, &top);
    LocalToGlobal(local->fRight, local->fBottom, &right, &bottom);
    *global = CGlobalRect(left, top, right, bottom);
}

void CCanvas::GlobalToLocal(const CGlobalRect* global, CLocalRect* local) const
{
    s16 left = 0, top = 0, right = 0, bottom = 0;
    GlobalToLocal(global->fLeft, global->fTop, &left, &top);
    GlobalToLocal(global->fRight, global->fBottom, &right, &bottom);
    *local = CLocalRect(left, top, right, bottom);
}

} // namespace NSVostrane
