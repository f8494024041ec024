/*
 * Draws the small knob from one image and one scratch bitmap that all small knobs share, through
 * the base class's composed drawing.
 */
#include "portable/Panel/parts/CSmallKnobGUI.h"

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CTransparentBitmap.h"
#include "portable/Panel/parts/KnobComposition.h"
#include "portable/Panel/parts/KnobGUI.h"

using NSVostrane::s16;

std::unique_ptr<NSVostrane::CBitmap32> CSmallKnobGUI::fKnob;
std::unique_ptr<NSVostrane::CTransparentBitmap> CSmallKnobGUI::fScratchPad;

namespace
{

// With both morph points low, columns 0 to 11 of the 19 are scanned; with both high, 9 to 18.
constexpr KnobComposition::SLayout kLayout{19, 1, 5, 5, 11, 9, 9, true};
// The key colour is the plain layer's top-left pixel.
constexpr bool kKeyFromImage = true;
constexpr s16 kDrawnHeight = 19;

} // namespace

CSmallKnobGUI::CSmallKnobGUI(NSVostrane::CView* view) : CABCKnobGUI(view) {}

// The last group layer starts at column 2 * 19 + 7 * 19 = 171 and ends at 190, the required width.
void CSmallKnobGUI::InitBitmaps()
{
    // Mask, plain knob and eight group layers side by side.
    fKnob = KnobGUI::LoadImage(204, 10 * kLayout.fSquare, kLayout.fSquare);
    fScratchPad = MakeScratchPad(kWidth, kHeight);
}

void CSmallKnobGUI::DisposeBitmaps()
{
    fScratchPad.reset();
    fKnob.reset();
}

void CSmallKnobGUI::Draw(NSVostrane::CLocalRect const& r)
{
    DrawComposedKnob(r, kLayout, kKeyFromImage, fKnob.get(), fScratchPad.get(), kWidth,
                     kDrawnHeight, NSVostrane::CLocalRect(0, 14, 21, 23));
}
