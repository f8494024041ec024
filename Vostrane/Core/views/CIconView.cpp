/*
 * Draws the alert icon chosen by a stored value directly into the platform port behind the view's
 * canvas.
 */
#include "Vostrane/Core/views/CIconView.h"

#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/draw/CRegion.h"
#include "platform/draw/CThemeParts.h"

namespace NSVostrane
{

CIconView::CIconView(CGroupView* parent, const CDialogItemInfo* item) : CView(parent, item)
{
    SetTransparentMode(kViewRectAllTransparent);
}

void CIconView::Draw()
{
    using NSPlatform::CThemeParts;
    if (fIcon == kNone)
        return;
    // Stop is the starting value, so a number outside the enumeration still shows an icon.
    CThemeParts::EAlertIcon icon = CThemeParts::EAlertIcon::kStop;
    if (fIcon == kNote)
        icon = CThemeParts::EAlertIcon::kNote;
    else if (fIcon == kCaution)
        icon = CThemeParts::EAlertIcon::kCaution;
    CCanvas canvas(GetCanvasSpec());
    const CMacSuperPort port = canvas.MacGetMacPort();
    // Without a port there is nothing to draw on, and the dereference below needs one.
    if (port.GetPort() == nullptr)
        return;
    // The port is made current before the theme call draws into it.
    CGraphicManager::MakeCurrent(port);
    CThemeParts::DrawAlertIcon(*port.GetPort(), CRegion::ToPixelRect(GetRect()), icon);
}

} // namespace NSVostrane
