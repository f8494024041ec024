#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"

// The colours of the patch mutator's window: each box kind's fill and figure
// lines, and the dark of the decoration lines and the variations band.
namespace MutaColors
{
// Children after a one-parent generator, and the mother.
inline const NSVostrane::CRGBColor kSingleBackColor{0, 0, 32768};
inline const NSVostrane::CRGBColor kSingleLineColor{0, 65280, 65280};
// Children after a two-parent generator, and the father.
inline const NSVostrane::CRGBColor kCoupleBackColor{32768, 32768, 0};
inline const NSVostrane::CRGBColor kCoupleLineColor{65280, 65280, 0};
// The storage.
inline const NSVostrane::CRGBColor kGeneBankBackColor{0, 32768, 32768};
inline const NSVostrane::CRGBColor kGeneBankLineColor{0, 65280, 0};
// The variations.
inline const NSVostrane::CRGBColor kVariationBackColor{56832, 56832, 56832};
inline const NSVostrane::CRGBColor kVariationLineColor{0, 0, 0};
// Decoration lines and the variations band.
inline const NSVostrane::CRGBColor kDarkBack{29440, 29440, 29440};
} // namespace MutaColors
