#include "Vostrane/Core/draw/CCanvas.h"

#include "Vostrane/Core/draw/CCanvasAttributeProxy.h"
#include "Vostrane/Core/draw/CCanvasToWindowLink.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/windows/CABCWindow.h"

namespace NSVostrane
{

CCanvas::CCanvas(CCanvasToWindowLink* link) : fLink(link)
{
    fProxy = link != nullptr ? link->GetProxy() : nullptr;
}

CCanvas::~CCanvas()
{
    if (fLink != nullptr)
        fLink->Detach();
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
