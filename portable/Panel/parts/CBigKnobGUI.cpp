/*
 * Supplies one knob size to the shared drawing code: a layout, an image and a scratch bitmap, the
 * last two shared by every part of this size. InitBitmaps here does not load the position strip,
 * so the base's own must run as well before Draw shows anything.
 */
#include "portable/Panel/parts/CBigKnobGUI.h"

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CTransparentBitmap.h"
#include "portable/Panel/parts/KnobComposition.h"
#include "portable/Panel/parts/KnobGUI.h"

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
    fScratchPad = MakeScratchPad(kWidth, kHeight);
}

void CBigKnobGUI::DisposeBitmaps()
{
    fScratchPad.reset();
    fKnob.reset();
}

void CBigKnobGUI::Draw(NSVostrane::CLocalRect const& r)
{
    // The step buttons take rows 18 to 26, the last nine drawn. Their width of 21 splits into two
    // buttons of 11 sharing one column.
    DrawComposedKnob(r, kLayout, kKeyFromImage, fKnob.get(), fScratchPad.get(), kWidth,
                     kDrawnHeight, NSVostrane::CLocalRect(1, 18, 22, 27));
}
