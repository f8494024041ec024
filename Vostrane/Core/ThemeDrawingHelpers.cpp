/*
 * Draws the themed primary group box on a canvas's Mac port, and does nothing when the canvas has
 * no port.
 */
#include "Vostrane/Core/ThemeDrawingHelpers.h"

#include "Vostrane/Core/CABCCanvas.h"
#include "Vostrane/Core/CGraphicManager.h"
#include "Vostrane/Core/CMacGrafPortState.h"
#include "Vostrane/Core/CRegion.h"
#include "platform/draw/CThemeParts.h"

namespace NSVostrane
{

void MacDrawPrimaryGroup(CABCCanvas& canvas, const CLocalRect& rect, bool active)
{
    const CMacSuperPort port = canvas.MacGetMacPort();
    if (port.GetPort() == nullptr)
        return;
    CGraphicManager::MakeCurrent(port);
    // Captured before the theme drawing and put back after it.
    CMacGrafPortState saved = CMacGrafPortState::GetState();
    NSPlatform::CThemeParts::DrawPrimaryGroup(*port.GetPort(), CRegion::ToPixelRect(rect), active);
    saved.SetState(saved);
}

} // namespace NSVostrane
