/*
 * Draws the simple slider by handing the value, the morph points and the group to the shared
 * slider rail, clipped to the part's own area.
 */
#include "portable/Panel/parts/CSimpleSliderGUI.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/views/CView.h"
#include "portable/Panel/parts/SliderRail.h"

#include <optional>

CSimpleSliderGUI::CSimpleSliderGUI(NSVostrane::CView* view) : CABCKnobGUI(view) {}

void CSimpleSliderGUI::Draw(NSVostrane::CLocalRect const& r)
{
    NSVostrane::CCanvas canvas(fView->GetCanvasSpec());
    // The rail's lowest rows reach past the part near position 0.
    const NSVostrane::CLocalRect part(r.fLeft, r.fTop,
                                      static_cast<NSVostrane::s16>(r.fLeft + kWidth),
                                      static_cast<NSVostrane::s16>(r.fTop + kHeight));
    std::optional<NSVostrane::CABCWindow::CClipRect> clip;
    if (NSVostrane::CABCWindow* window = fView->GetMotherWindow())
        clip.emplace(window, part);
    // The handle's row is counted from base 43 and the rail below it from base 46: position 0 puts
    // the handle at row 43, position 63 at row 1.
    SliderRail::Draw(canvas, r, {fValue, fMorphStart, fMorphEnd, fMorphGroup, 43, 46});
}
