#pragma once

#include "Vostrane/Core/draw/CFontSpec.h"

// The editor's fonts, all of the family "Arial" (the platform maps it to a
// pinned metric-compatible font).
namespace Font
{

extern const NSVostrane::CFontSpec kSplashFont1;
extern const NSVostrane::CFontSpec kSplashFont2;
extern const NSVostrane::CFontSpec kTBWindowFont;
extern const NSVostrane::CFontSpec kTBWindowFontSml;
extern const NSVostrane::CFontSpec kPanelName;
extern const NSVostrane::CFontSpec kSmallButton;
extern const NSVostrane::CFontSpec kTextViewFont;
extern const NSVostrane::CFontSpec kSmallTextViewFont;
extern const NSVostrane::CFontSpec kKnobFloaterModuleName;
extern const NSVostrane::CFontSpec kKnobFloaterParamName;

} // namespace Font
