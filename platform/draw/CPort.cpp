#include "platform/draw/CPort.h"

namespace NSPlatform
{

namespace
{
CPort* gCurrentPort = nullptr;
}

CPort::CPort(CSurface* surface) : fSurface(surface), fClip(SPixelRect::Wide())
{
    SetSurface(surface);
}

CPort::~CPort()
{
    // A destroyed port can no longer be current.
    if (gCurrentPort == this)
        gCurrentPort = nullptr;
}

void CPort::SetSurface(CSurface* surface)
{
    fSurface = surface;
    if (surface)
        fVisible.SetRect(surface->Bounds());
    else
        fVisible.SetEmpty();
}

void CPort::SetOrigin(int x, int y)
{
    fOriginX = x;
    fOriginY = y;
}

SPixelRect CPort::PortRect() const
{
    if (!fSurface)
        return SPixelRect{};
    return fSurface->Bounds().Offset(fOriginX, fOriginY);
}

CBandRegion CPort::DrawableArea() const
{
    CBandRegion area = fClip;
    area.Offset(-fOriginX, -fOriginY);
    area.Intersect(fVisible);
    if (fSurface)
        area.Intersect(CBandRegion(fSurface->Bounds()));
    else
        area.SetEmpty();
    return area;
}

CPort* CPort::Current()
{
    return gCurrentPort;
}

void CPort::SetCurrent(CPort* port)
{
    gCurrentPort = port;
}

} // namespace NSPlatform
