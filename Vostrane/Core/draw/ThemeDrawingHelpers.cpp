/*
 * Draws platform theme parts on a canvas. Each public function wraps one CThemeParts call in a
 * lambda and hands it to DrawPart, which makes the canvas's port current, saves the drawing state,
 * runs the lambda and puts the state back. A new part should go through DrawPart in the same way.
 */
#include "Vostrane/Core/draw/ThemeDrawingHelpers.h"

#include "Vostrane/Core/draw/CABCCanvas.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/draw/CMacGrafPortState.h"
#include "Vostrane/Core/draw/CRegion.h"
#include "platform/draw/CThemeParts.h"

namespace NSVostrane
{
namespace
{

// Draws a theme part with the canvas's port current, its state saved around.
template <class TDraw> void DrawPart(CABCCanvas& canvas, TDraw draw)
{
    const CMacSuperPort port = canvas.MacGetMacPort();
    if (port.GetPort() == nullptr)
        return;
    CGraphicManager::MakeCurrent(port);
    // GetState is given no port, so MakeCurrent has to come first to settle whose state is meant.
    CMacGrafPortState saved = CMacGrafPortState::GetState();
    draw(*port.GetPort());
    saved.SetState(saved);
}

} // namespace

void MacDrawPrimaryGroup(CABCCanvas& canvas, const CLocalRect& rect, bool active)
{
    DrawPart(
        canvas, [&](NSPlatform::CPort& port)
        { NSPlatform::CThemeParts::DrawPrimaryGroup(port, CRegion::ToPixelRect(rect), active); });
}

void MacDrawListBoxFrame(CABCCanvas& canvas, const CLocalRect& rect, bool active)
{
    DrawPart(
        canvas, [&](NSPlatform::CPort& port)
        { NSPlatform::CThemeParts::DrawListBoxFrame(port, CRegion::ToPixelRect(rect), active); });
}

void MacDrawFocusRing(CABCCanvas& canvas, const CLocalRect& rect, bool on,
                      const CRGBColor& backColour)
{
    DrawPart(canvas,
             [&](NSPlatform::CPort& port)
             {
                 // Set before the ring is drawn, because erasing (on is false) uses the back
                 // colour. Inside the lambda the change comes after DrawPart has saved the state.
                 port.SetBackColor(
                     NSPlatform::SColor{backColour.fRed, backColour.fGreen, backColour.fBlue});
                 NSPlatform::CThemeParts::DrawFocusRing(port, CRegion::ToPixelRect(rect), on);
             });
}

void MacDrawListHeaderCell(CABCCanvas& canvas, const CLocalRect& rect, bool active)
{
    DrawPart(
        canvas, [&](NSPlatform::CPort& port)
        { NSPlatform::CThemeParts::DrawListHeaderCell(port, CRegion::ToPixelRect(rect), active); });
}

void MacDrawSystemIcon(CABCCanvas& canvas, const CLocalRect& rect,
                       NSPlatform::CThemeParts::ESystemIcon icon, bool selected)
{
    DrawPart(canvas,
             [&](NSPlatform::CPort& port)
             {
                 NSPlatform::CThemeParts::DrawSystemIcon(port, CRegion::ToPixelRect(rect), icon,
                                                         selected);
             });
}

} // namespace NSVostrane
