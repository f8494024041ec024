/*
 * Defines the shared named colours with 16-bit red, green and blue components, from 0 for none to
 * 0xFFFF for full.
 */
#include "Vostrane/Core/CRGBColor.h"

namespace NSVostrane
{

const CRGBColor CRGBColor::kWhite(0xFFFF, 0xFFFF, 0xFFFF);
const CRGBColor CRGBColor::kBlack(0, 0, 0);
const CRGBColor CRGBColor::kGray(0xCCCC, 0xCCCC, 0xCCCC);
const CRGBColor CRGBColor::kLightGray(0xEEEE, 0xEEEE, 0xEEEE);
const CRGBColor CRGBColor::kDarkGray(0x7777, 0x7777, 0x7777);
// Lighter than kDarkGray in spite of its name: 0xA221 lies between 0x7777 and kGray's 0xCCCC.
const CRGBColor CRGBColor::kMediumDarkGray(0xA221, 0xA221, 0xA221);
const CRGBColor CRGBColor::kVeryDarkGray(0x3BBB, 0x3BBB, 0x3BBB);
const CRGBColor CRGBColor::kDarkGreen(0, 0x7777, 0);
const CRGBColor CRGBColor::kGreen(0, 0xCCCC, 0);
const CRGBColor CRGBColor::kRed(0xFFFF, 0, 0);
const CRGBColor CRGBColor::kBlue(0, 0, 0xFFFF);
const CRGBColor CRGBColor::kLightGreen(0xAE09, 0xFFFF, 0xB9DE);

} // namespace NSVostrane
