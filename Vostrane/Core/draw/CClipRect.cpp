/*
 * Both constructors copy the window port's clip and set its intersection with the given rectangle
 * or region, so nested objects can only narrow it further. The destructor sets the copy again, so
 * nested objects must end in reverse order. A window without a port is left alone.
 */
#include "Vostrane/Core/draw/CClipRect.h"

#include "Vostrane/Core/draw/CRegion.h"
#include "platform/draw/CPort.h"

namespace NSVostrane
{

CABCWindow::CClipRect::CClipRect(CABCWindow* window, CLocalRect rect) : fWindow(window)
{
    NSPlatform::CPort* port = fWindow->MacGetPort();
    if (port == nullptr)
        return;
    fSavedClip = port->Clip();
    const NSPlatform::SPixelRect r{rect.fLeft, rect.fTop, rect.fRight, rect.fBottom};
    NSPlatform::CBandRegion clip;
    if (fSavedClip.IntersectsRect(r))
    {
        clip.SetRect(r);
        clip.Intersect(fSavedClip);
    }
    port->SetClip(clip);
}

CABCWindow::CClipRect::CClipRect(CABCWindow* window, const CRegion* region) : fWindow(window)
{
    NSPlatform::CPort* port = fWindow->MacGetPort();
    if (port == nullptr)
        return;
    fSavedClip = port->Clip();
    NSPlatform::CBandRegion clip = fSavedClip;
    // A region without a native one counts as empty, so nothing is drawn.
    if (region->GetNative() != nullptr)
        clip.Intersect(*region->GetNative());
    else
        clip.SetEmpty();
    port->SetClip(clip);
}

CABCWindow::CClipRect::~CClipRect()
{
    if (NSPlatform::CPort* port = fWindow->MacGetPort())
        port->SetClip(fSavedClip);
}

} // namespace NSVostrane
