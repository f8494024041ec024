#pragma once

#include "platform/draw/CBandRegion.h"
#include "platform/draw/CSurface.h"
#include "platform/draw/SPortState.h"

namespace NSPlatform
{

// A place to draw: a surface (observed, never owned), the local coordinates
// of its top-left pixel (the origin), a clip region in local coordinates, a
// visible region in surface coordinates (a window's uncovered part; the whole
// surface for off-screen ports) and the drawing settings. One port at a time
// is the program's current port, or none. Main thread only.
class CPort
{
public:
    explicit CPort(CSurface* surface);
    ~CPort();
    CPort(const CPort&) = delete;
    CPort& operator=(const CPort&) = delete;

    CSurface* Surface() const { return fSurface; }
    // Changes the surface; the visible region becomes the new surface's bounds.
    void SetSurface(CSurface* surface);

    // After SetOrigin(x, y) the surface's top-left pixel has local coordinates
    // (x, y). The clip region keeps its local coordinates.
    void SetOrigin(int x, int y);
    int OriginX() const { return fOriginX; }
    int OriginY() const { return fOriginY; }
    // The surface's bounds in local coordinates.
    SPixelRect PortRect() const;

    const CBandRegion& Clip() const { return fClip; }
    void SetClip(const CBandRegion& clip);
    void SetClipRect(const SPixelRect& rect);
    // The visible region, in surface coordinates.
    const CBandRegion& Visible() const { return fVisible; }
    void SetVisible(const CBandRegion& visible);

    // Where drawing may land, in surface coordinates: clip moved by the
    // origin, intersected with the visible region and the surface's bounds.
    // Worked out once and kept until the clip, the origin, the visible
    // region, the surface or the surface's size changes; the reference is
    // valid until then.
    const CBandRegion& DrawableArea() const;

    const SPortState& State() const { return fState; }
    void SetState(const SPortState& state) { fState = state; }
    void SetForeColor(SColor c) { fState.fore = c; }
    void SetBackColor(SColor c) { fState.back = c; }
    void SetPenMode(EPenMode m) { fState.penMode = m; }
    void SetTextMode(ETextMode m) { fState.textMode = m; }
    void SetFont(std::int16_t number) { fState.fontNumber = number; }
    void SetFace(std::uint8_t face) { fState.face = face; }
    void SetTextSize(int size) { fState.size = size; }

    // The program's current port; none at start and after SetCurrent(nullptr).
    static CPort* Current();
    static void SetCurrent(CPort* port);

private:
    CSurface* fSurface;
    int fOriginX = 0;
    int fOriginY = 0;
    CBandRegion fClip;
    CBandRegion fVisible;
    SPortState fState;
    // DrawableArea as last worked out, for a surface of fDrawableFor's size.
    mutable CBandRegion fDrawable;
    mutable SPixelRect fDrawableFor;
    mutable bool fDrawableKnown = false;
};

} // namespace NSPlatform
