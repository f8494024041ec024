#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"

#include <memory>

// Draws a window area out of sight and copies it in one go. Order of use:
// construct (a bitmap of the area in the screen's format, filled with the
// window's background colour and attached to the window), let the views
// draw, Blast (detach and copy into the window), destroy. A stacker destroyed
// without Blast detaches its bitmap first, so the window never keeps a
// bitmap that is gone.
namespace NSVostrane
{

class CABCBitmap;
class CABCWindow;

class CDrawInOffscreenStacker
{
public:
    CDrawInOffscreenStacker(CABCWindow* window, CLocalRect rect);
    ~CDrawInOffscreenStacker();
    CDrawInOffscreenStacker(const CDrawInOffscreenStacker&) = delete;
    CDrawInOffscreenStacker& operator=(const CDrawInOffscreenStacker&) = delete;

    void Blast();
    CABCBitmap* GetBitmap() const { return fBitmap.get(); }

private:
    void Detach();

    CLocalRect fRect;
    CABCWindow* fWindow;
    std::unique_ptr<CABCBitmap> fBitmap;
    bool fAttached = false;
};

} // namespace NSVostrane
