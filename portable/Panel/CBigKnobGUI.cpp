/*
 * Draws the big knob by composing its layers in an off-screen bitmap and copying that to the view
 * with a transparent key colour. The knob image and the scratch bitmap are static and shared by
 * the knobs of this class. InitBitmaps must run before Draw can show anything; after
 * DisposeBitmaps, Draw returns without drawing.
 */
#include "portable/Panel/CBigKnobGUI.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CTransparentBitmap.h"
#include "Vostrane/Core/views/CView.h"
#include "portable/Panel/KnobComposition.h"
#include "portable/Panel/KnobGUI.h"

using NSVostrane::s16;

std::unique_ptr<NSVostrane::CBitmap32> CBigKnobGUI::fKnob;
std::unique_ptr<NSVostrane::CTransparentBitmap> CBigKnobGUI::fScratchPad;

namespace
{

constexpr KnobComposition::SLayout kLayout{23, 0, 3, 4, 13, 10, 11, false};
// The key colour is the plain layer's top-left pixel.
constexpr bool kKeyFromImage = true;
constexpr s16 kDrawnHeight = 27;

} // namespace

CBigKnobGUI::CBigKnobGUI(NSVostrane::CView* view) : CABCKnobGUI(view) {}

void CBigKnobGUI::InitBitmaps()
{
    // Mask, plain knob and eight group layers side by side.
    fKnob = KnobGUI::LoadImage(199, 10 * kLayout.fSquare, kLayout.fSquare);
    const NSVostrane::CBitmap32 blank(kWidth, kHeight);
    fScratchPad = std::make_unique<NSVostrane::CTransparentBitmap>(&blank, 0, 0, kWidth, kHeight);
}

void CBigKnobGUI::DisposeBitmaps()
{
    fScratchPad.reset();
    fKnob.reset();
}

void CBigKnobGUI::Draw(NSVostrane::CLocalRect const& r)
{
    NSVostrane::CBitmap32 const* strip = GetSequence();
    // Covers a missing sequence as well as drawing before InitBitmaps or after DisposeBitmaps.
    if (strip == nullptr || !fKnob || !fScratchPad)
        return;
    KnobComposition::Compose(kLayout, {fValue, fMorphStart, fMorphEnd, fMorphGroup, fMorphState},
                             *strip, *fKnob, *fScratchPad->GetBitmap(), kKeyFromImage);
    // The key is the scratch's bottom-left pixel, never composed.
    fScratchPad->PrepareAndBuildMask();
    // The mask has to be rebuilt after each composition, since the scratch may still hold another
    // knob's mask.
    NSVostrane::CCanvas canvas(fView->GetCanvasSpec());
    canvas.DrawTransparentBitmap(r.fLeft, r.fTop, fScratchPad.get(), 0, 0, kWidth, kDrawnHeight);
    if (!fHover && !fFocused)
        return;
    // Given relative to the knob's corner, then moved to its place in the view; drawn last so that
    // the buttons lie over the knob.
    NSVostrane::CLocalRect buttons(1, 18, 22, 27);
    buttons.Offset(r.fLeft, r.fTop);
    DrawKnobUpDowns(canvas, buttons);
}
