/*
 * Combines a port's clip, visible region and surface bounds into the area that may be drawn, and
 * keeps track of the current port. Each setter marks the combined area as out of date, and
 * DrawableArea rebuilds it when next asked.
 */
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

// Resets the visible region to the whole surface, so a narrower one must be set after this call.
void CPort::SetSurface(CSurface* surface)
{
    fDrawableKnown = false;
    fSurface = surface;
    if (surface)
        fVisible.SetRect(surface->Bounds());
    else
        fVisible.SetEmpty();
}

void CPort::SetOrigin(int x, int y)
{
    fDrawableKnown = false;
    fOriginX = x;
    fOriginY = y;
}

void CPort::SetClip(const CBandRegion& clip)
{
    fDrawableKnown = false;
    fClip = clip;
}

void CPort::SetClipRect(const SPixelRect& rect)
{
    fDrawableKnown = false;
    fClip.SetRect(rect);
}

void CPort::SetVisible(const CBandRegion& visible)
{
    fDrawableKnown = false;
    fVisible = visible;
}

SPixelRect CPort::PortRect() const
{
    if (!fSurface)
        return SPixelRect{};
    return fSurface->Bounds().Offset(fOriginX, fOriginY);
}

const CBandRegion& CPort::DrawableArea() const
{
    const SPixelRect bounds = fSurface ? fSurface->Bounds() : SPixelRect{};
    // The bounds are compared too, because the surface can change without a setter of this port
    // being called.
    if (fDrawableKnown && bounds == fDrawableFor)
        return fDrawable;
    fDrawable = fClip;
    // The clip is in port coordinates, the other two in the surface's: with an x origin of 10, a
    // clip edge at 30 falls on 20.
    fDrawable.Offset(-fOriginX, -fOriginY);
    fDrawable.Intersect(fVisible);
    if (fSurface)
        fDrawable.Intersect(CBandRegion(bounds));
    else
        fDrawable.SetEmpty();
    fDrawableFor = bounds;
    fDrawableKnown = true;
    return fDrawable;
}

CPort* CPort::Current()
{
    return gCurrentPort;
}

// Takes no ownership. Null leaves no port current.
void CPort::SetCurrent(CPort* port)
{
    gCurrentPort = port;
}

} // namespace NSPlatform
