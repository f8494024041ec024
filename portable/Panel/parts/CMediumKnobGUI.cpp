/*
 * Draws the 23 by 25 knob from one image and one scratch bitmap shared by all its instances.
 * InitBitmaps makes both, and Draw passes them to DrawComposedKnob with fixed numbers. Both
 * pointers are null until then and again after DisposeBitmaps.
 */
#include "portable/Panel/parts/CMediumKnobGUI.h"

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CTransparentBitmap.h"
#include "portable/Panel/parts/KnobComposition.h"
#include "portable/Panel/parts/KnobGUI.h"

using NSVostrane::s16;

std::unique_ptr<NSVostrane::CBitmap32> CMediumKnobGUI::fKnob;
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
    fScratchPad = MakeScratchPad(kWidth, kHeight);
}

void CMediumKnobGUI::DisposeBitmaps()
{
    fScratchPad.reset();
    fKnob.reset();
}

void CMediumKnobGUI::Draw(NSVostrane::CLocalRect const& r)
{
    // The 21 drawn rows reach into the step buttons, which start at row 16: the two overlap in
    // rows 16 to 20.
    DrawComposedKnob(r, kLayout, kKeyFromImage, fKnob.get(), fScratchPad.get(), kWidth,
                     kDrawnHeight, NSVostrane::CLocalRect(1, 16, 22, 25));
}
