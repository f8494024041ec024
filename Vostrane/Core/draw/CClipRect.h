#pragma once

#include "Vostrane/Core/windows/CABCWindow.h"

#include "platform/draw/CBandRegion.h"

// Narrows the clip of a window's port for one scope and puts the old clip
// back at its end. A rectangle outside the current clip makes the clip empty,
// so that nothing is drawn.
namespace NSVostrane
{

class CABCWindow::CClipRect
{
public:
    CClipRect(CABCWindow* window, CLocalRect rect);
    CClipRect(CABCWindow* window, const CRegion* region);
    ~CClipRect();
    CClipRect(const CClipRect&) = delete;
    CClipRect& operator=(const CClipRect&) = delete;

private:
    CABCWindow* fWindow;
    NSPlatform::CBandRegion fSavedClip;
};

} // namespace NSVostrane
