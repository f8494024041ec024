/*
 * Shows the arrow image or, while the dependency is not 0, a filled rectangle in the same place.
 * Draw reads the dependency itself, so UpdateGraphics has only to invalidate and keeps no copy of
 * the value.
 */
#include "portable/Panel/customs/CPnlTrigArrow.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "gui/Color.h"
#include "portable/Panel/CPanel.h"

#include <exception>

CPnlTrigArrow::CPnlTrigArrow(CPanel* panel, int x, int y) : CPnlCustom(panel, x, y, 1)
{
    SetSize(kWidth, kHeight);
}

CPnlTrigArrow::~CPnlTrigArrow() = default;

void CPnlTrigArrow::Draw()
{
    const NSVostrane::CLocalRect r = GetRect();
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    if (GetDependencyValue(0) != 0)
    {
        canvas.DrawRect(&r, Color::kModuleBack);
        return;
    }
    try
    {
        canvas.DrawBitmap(r.fLeft, r.fTop, NSVostrane::TBitmapID(kArrowImage, 1));
    }
    catch (std::exception const&)
    {
        // A missing image leaves the place as it is.
    }
}

void CPnlTrigArrow::UpdateGraphics()
{
    if (fUpdateRequest || IsDirtyDependencies())
        Invalidate(true);
    // Reset on each call, so that one change or request leads to one invalidation.
    fUpdateRequest = false;
    CleanDirtyDependencies();
}
