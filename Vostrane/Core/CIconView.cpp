/*
 * Draws a system alert icon in a dialog item's rectangle by mapping fIcon to a theme icon and
 * making the port of this view's canvas current before the drawing call.
 */
#include "Vostrane/Core/CIconView.h"

#include "Vostrane/Core/CCanvas.h"
#include "Vostrane/Core/CDialogItemInfo.h"
#include "Vostrane/Core/CGraphicManager.h"
#include "Vostrane/Core/CRegion.h"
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
    // Values other than kNone, kNote and kCaution end up with the stop icon.
    CThemeParts::EAlertIcon icon = CThemeParts::EAlertIcon::kStop;
    if (fIcon == kNote)
        icon = CThemeParts::EAlertIcon::kNote;
    else if (fIcon == kCaution)
        icon = CThemeParts::EAlertIcon::kCaution;
    CCanvas canvas(GetCanvasSpec());
    const CMacSuperPort port = canvas.MacGetMacPort();
    if (port.GetPort() == nullptr)
        return;
    CGraphicManager::MakeCurrent(port);
    CThemeParts::DrawAlertIcon(*port.GetPort(), CRegion::ToPixelRect(GetRect()), icon);
}

} // namespace NSVostrane
