#include "Vostrane/Core/draw/ThemeDrawingHelpers.h"

#include "Vostrane/Core/draw/CABCCanvas.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/draw/CMacGrafPortState.h"
#include "Vostrane/Core/draw/CRegion.h"
#include "platform/draw/CThemeParts.h"

namespace NSVostrane
{

void MacDrawPrimaryGroup(CABCCanvas& canvas, const CLocalRect& rect, bool active)
{
    const CMacSuperPort port = canvas.MacGetMacPort();
    if (port.GetPort() == nullptr)
        return;
    CGraphicManager::MakeCurrent(port);
    CMacGrafPortState saved = CMacGrafPortState::GetState();
    NSPlatform::CThemeParts::DrawPrimaryGroup(*port.GetPort(), CRegion::ToPixelRect(rect), active);
    saved.SetState(saved);
}

} // namespace NSVostrane
