/*
 * Draws a knob in one of three sizes from bitmaps shared by all knobs of that size. InitBitmaps
 * fills the table slot by slot; Draw looks up its slot and passes the bitmaps with the size's
 * numbers to DrawComposedKnob. The table holds null pointers before InitBitmaps and after
 * DisposeBitmaps.
 */
#include "portable/Panel/parts/CKnobGUI.h"

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CTransparentBitmap.h"
#include "portable/Panel/parts/KnobGUI.h"

std::array<CKnobGUI::SBitmaps, CKnobGUI::kSizeCount> CKnobGUI::fBitmaps;

namespace
{

constexpr std::array<CKnobGUI::SSize, CKnobGUI::kSizeCount> kSizes{
    CKnobGUI::kBig, CKnobGUI::kMedium, CKnobGUI::kSmall};

} // namespace

CKnobGUI::CKnobGUI(NSVostrane::CView* view, SSize const& size) : CABCKnobGUI(view), fSize(size) {}

void CKnobGUI::InitBitmaps()
{
    for (SSize const& size : kSizes)
    {
        SBitmaps& bitmaps = fBitmaps[static_cast<std::size_t>(size.fSlot)];
        // Ten squares side by side: the big size asks for 230 by 23 pixels, the small one for 190
        // by 19.
        bitmaps.fKnob =
            KnobGUI::LoadImage(size.fImageID, 10 * size.fLayout.fSquare, size.fLayout.fSquare);
        bitmaps.fScratchPad = MakeScratchPad(size.fWidth, size.fHeight);
    }
}

void CKnobGUI::DisposeBitmaps()
{
    for (SBitmaps& bitmaps : fBitmaps)
    {
        bitmaps.fScratchPad.reset();
        bitmaps.fKnob.reset();
    }
}

void CKnobGUI::Draw(NSVostrane::CLocalRect const& r)
{
    SBitmaps const& bitmaps = fBitmaps[static_cast<std::size_t>(fSize.fSlot)];
    DrawComposedKnob(r, fSize.fLayout, fSize.fKeyFromImage, bitmaps.fKnob.get(),
                     bitmaps.fScratchPad.get(), fSize.fWidth, fSize.fDrawnHeight,
                     NSVostrane::CLocalRect(fSize.fButtonsLeft, fSize.fButtonsTop,
                                            fSize.fButtonsRight, fSize.fButtonsBottom));
}
