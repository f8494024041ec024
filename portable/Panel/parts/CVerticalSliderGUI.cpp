/*
 * Draws the slider's rail and handle, then the two step buttons over their lower end, all clipped
 * to the part's own area.
 */
#include "portable/Panel/parts/CVerticalSliderGUI.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/views/CView.h"
#include "portable/Panel/parts/SliderRail.h"

#include <optional>

CVerticalSliderGUI::CVerticalSliderGUI(NSVostrane::CView* view) : CABCKnobGUI(view) {}

void CVerticalSliderGUI::Draw(NSVostrane::CLocalRect const& r)
{
    NSVostrane::CCanvas canvas(fView->GetCanvasSpec());
    const NSVostrane::CLocalRect part(r.fLeft, r.fTop,
                                      static_cast<NSVostrane::s16>(r.fLeft + kWidth),
                                      static_cast<NSVostrane::s16>(r.fTop + kHeight));
    std::optional<NSVostrane::CABCWindow::CClipRect> clip;
    if (NSVostrane::CABCWindow* window = fView->GetMotherWindow())
        clip.emplace(window, part);
    // Position 0 puts the handle on rows 42 to 46 and the rail below it on rows 47 and 48.
    SliderRail::Draw(canvas, r, {fValue, fMorphStart, fMorphEnd, fMorphGroup, 42, 47});
    const NSVostrane::CLocalRect buttons(r.fLeft, static_cast<NSVostrane::s16>(r.fTop + 46),
                                         static_cast<NSVostrane::s16>(r.fLeft + 11),
                                         static_cast<NSVostrane::s16>(r.fTop + 63));
    // Comes after the rail, whose lowest rows reach into the buttons' rows 46 to 62.
    DrawSliderUpDowns(canvas, buttons);
}
