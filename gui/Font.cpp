/*
 * Defines the shared fonts once, in sizes from 9 to 20.
 */
#include "gui/Font.h"

namespace Font
{

// The extern declarations in Font.h give these constants external linkage; without that include
// they would be private to this source file.
const NSVostrane::CFontSpec kSplashFont1("Arial", 20, true);
const NSVostrane::CFontSpec kSplashFont2("Arial", 16, false, true);
const NSVostrane::CFontSpec kTBWindowFont("Arial", 11);
const NSVostrane::CFontSpec kTBWindowFontSml("Arial", 9);
const NSVostrane::CFontSpec kPanelName("Arial", 11, true);
const NSVostrane::CFontSpec kSmallButton("Arial", 9);
const NSVostrane::CFontSpec kTextViewFont("Arial", 12);
const NSVostrane::CFontSpec kSmallTextViewFont("Arial", 11);
const NSVostrane::CFontSpec kKnobFloaterModuleName("Arial", 11);
const NSVostrane::CFontSpec kKnobFloaterParamName("Arial", 11);

} // namespace Font
