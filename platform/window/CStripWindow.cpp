/*
 * Shows a strip by marking areas of its host drawn, so that the host composes and presents them.
 * Without a host these calls do nothing.
 */
#include "platform/window/CStripWindow.h"

namespace NSPlatform
{

CStripWindow::CStripWindow(CWindowSystem& system, const SWindowSpec& spec)
    : CNativeWindow(system, spec), fPlacedArea(AreaInHost())
{
}

void CStripWindow::PlatformShow(bool)
{
    if (Host() != nullptr)
        Host()->MarkDrawn(CBandRegion(AreaInHost()));
}

void CStripWindow::PlatformSetBounds(const SRect&)
{
    if (Host() == nullptr)
        return;
    // What the strip left shows the host's own content again.
    CBandRegion uncovered(fPlacedArea);
    // The old area is taken before this line replaces it, so that both places are redrawn.
    fPlacedArea = AreaInHost();
    uncovered.Union(CBandRegion(fPlacedArea));
    if (IsShown())
        Host()->MarkDrawn(uncovered);
}

void CStripWindow::PlatformPresent(const CBandRegion& area)
{
    CNativeWindow* host = Host();
    if (host == nullptr)
        return;
    const SPixelRect at = AreaInHost();
    CBandRegion inHost = area;
    // For a strip 30 below the host's top, row 5 becomes row 35.
    inHost.Offset(at.left, at.top);
    host->MarkDrawn(inHost);
    host->Present();
}

} // namespace NSPlatform
