/*
 * Loads the shared bitmaps of four drawing parts in turn and frees them in the reverse order, so
 * that a failed start leaves nothing loaded.
 */
#include "portable/Panel/parts/KnobGUI.h"

#include "Vostrane/Core/app/ApplicationResources.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CBMPUtils.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "portable/Panel/parts/CABCKnobGUI.h"
#include "portable/Panel/parts/CKnobGUI.h"
#include "portable/Panel/parts/CSeqSliderGUI.h"
#include "portable/Panel/parts/SliderRail.h"

namespace KnobGUI
{

std::unique_ptr<NSVostrane::CBitmap32> LoadImage(NSVostrane::s16 id, int minWidth, int minHeight)
{
    std::unique_ptr<NSVostrane::CBitmap32> image;
    {
        // The resource data lives only to the end of this block; the bitmap outlives it.
        std::unique_ptr<NSVostrane::CMemoryMedia> media =
            NSVostrane::ReadApplicationResource("CBMP", id);
        image = NSVostrane::CBMPUtils::UnpackBMPTo32Bit(media.get());
    }
    if (image->GetWidth() < minWidth || image->GetHeight() < minHeight)
        throw NSVostrane::XBadFormat();
    return image;
}

void InitBitmaps()
{
    try
    {
        CABCKnobGUI::InitBitmaps();
        CKnobGUI::InitBitmaps();
        SliderRail::InitBitmaps();
        CSeqSliderGUI::InitBitmaps();
    }
    catch (...)
    {
        // Also covers parts that were not reached: resetting a null pointer, as the slider rail
        // then does, has no effect. The bare throw passes on the same exception.
        DisposeBitmaps();
        throw;
    }
}

void DisposeBitmaps()
{
    CSeqSliderGUI::DisposeBitmaps();
    SliderRail::DisposeBitmaps();
    CKnobGUI::DisposeBitmaps();
    CABCKnobGUI::DisposeBitmaps();
}

} // namespace KnobGUI
