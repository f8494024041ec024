/*
 * Draws a medium knob in two steps: the layers are composed into a scratch bitmap, which is then
 * copied to the view without its key colour. Both bitmaps are static and shared by all medium
 * knobs, so InitBitmaps has to run before a knob can show; before it, and after DisposeBitmaps,
 * Draw does nothing.
 */
#include "portable/Panel/CMediumKnobGUI.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CTransparentBitmap.h"
#include "Vostrane/Core/views/CView.h"
#include "portable/Panel/KnobComposition.h"
#include "portable/Panel/KnobGUI.h"

using NSVostrane::s16;

std::unique_ptr<NSVostrane::CBitmap32> CMediumKnobGUI::fKnob;
// Overwritten by each Draw, so two knobs must not draw at the same time.
std::unique_ptr<NSVostrane::CTransparentBitmap> CMediumKnobGUI::fScratchPad;

namespace
{

constexpr KnobComposition::SLayout kLayout{21, 1, 4, 4, 12, 10, 10, true};
// The key colour is pure green.
constexpr bool kKeyFromImage = false;
constexpr s16 kDrawnHeight = 21;

} // namespace

CMediumKnobGUI::CMediumKnobGUI(NSVostrane::CView* view) : CABCKnobGUI(view) {}

void CMediumKnobGUI::InitBitmaps()
{
    // Mask, plain knob and eight group layers side by side.
    fKnob = KnobGUI::LoadImage(205, 10 * kLayout.fSquare, kLayout.fSquare);
    const NSVostrane::CBitmap32 blank(kWidth, kHeight);
    fScratchPad = std::make_unique<NSVostrane::CTransparentBitmap>(&blank, 0, 0, kWidth, kHeight);
}

void CMediumKnobGUI::DisposeBitmaps()
{
    fScratchPad.reset();
    fKnob.reset();
}

void CMediumKnobGUI::Draw(NSVostrane::CLocalRect const& r)
{
    NSVostrane::CBitmap32 const* strip = GetSequence();
    if (strip == nullptr || !fKnob || !fScratchPad)
        return;
    // Writes into the scratch's own bitmap, so it has to come before the mask is built from those
    // pixels.
    KnobComposition::Compose(kLayout, {fValue, fMorphStart, fMorphEnd, fMorphGroup, fMorphState},
                             *strip, *fKnob, *fScratchPad->GetBitmap(), kKeyFromImage);
    // The key is the scratch's bottom-left pixel, never composed.
    fScratchPad->PrepareAndBuildMask();
    NSVostrane::CCanvas canvas(fView->GetCanvasSpec());
    canvas.DrawTransparentBitmap(r.fLeft, r.fTop, fScratchPad.get(), 0, 0, kWidth, kDrawnHeight);
    if (!fHover && !fFocused)
        return;
    // Given relative to the knob, then moved by r's corner so that the buttons follow the knob.
    NSVostrane::CLocalRect buttons(1, 16, 22, 25);
    buttons.Offset(r.fLeft, r.fTop);
    DrawKnobUpDowns(canvas, buttons);
}
