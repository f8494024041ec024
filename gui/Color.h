#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"

// The editor's interface colours. All are fixed but the two button faces of
// parameters in no morph group, which follow the colour mode. Main thread
// only (SetColorMode invalidates windows).
namespace Color
{

extern const NSVostrane::CRGBColor kFocus;
extern const NSVostrane::CRGBColor kToolbarBack;
extern const NSVostrane::CRGBColor kToolbarFace;
extern const NSVostrane::CRGBColor kTabLight;
extern const NSVostrane::CRGBColor kModuleBack;
extern const NSVostrane::CRGBColor kModuleFocus;
extern const NSVostrane::CRGBColor kBtnFrame;
extern const NSVostrane::CRGBColor kBtnFrameFocused;
extern const NSVostrane::CRGBColor kBtnFaceFocused;
// The faces of a parameter in no morph group, released and pressed: set by
// SetColorMode.
extern NSVostrane::CRGBColor kBtnFaceNoGroupUp;
extern NSVostrane::CRGBColor kBtnFaceNoGroupDn;
extern const NSVostrane::CRGBColor kBtnFaceMulti;
extern const NSVostrane::CRGBColor kBtnFaceGroup1;
extern const NSVostrane::CRGBColor kBtnFaceGroup2;
extern const NSVostrane::CRGBColor kBtnFaceGroup3;
extern const NSVostrane::CRGBColor kBtnFaceGroup4;
extern const NSVostrane::CRGBColor kBtnFaceGroup5;
extern const NSVostrane::CRGBColor kBtnFaceGroup6;
extern const NSVostrane::CRGBColor kBtnFaceGroup7;
extern const NSVostrane::CRGBColor kBtnFaceGroup8;
extern const NSVostrane::CRGBColor kPartSelectorFace;
extern const NSVostrane::CRGBColor kMenuFloaterBackground;
extern const NSVostrane::CRGBColor kMenuFloaterSelected;
extern const NSVostrane::CRGBColor kTextViewBackColor;
extern const NSVostrane::CRGBColor kTextViewTextColor;
extern const NSVostrane::CRGBColor kTextViewFocusedTextColor;
extern const NSVostrane::CRGBColor kTextViewFocusColor;
extern const NSVostrane::CRGBColor kTextViewLineColor1;
extern const NSVostrane::CRGBColor kTextViewLineColor2;
extern const NSVostrane::CRGBColor kTextViewLineColor3;
extern const NSVostrane::CRGBColor kTextViewLineColor4;
extern const NSVostrane::CRGBColor kTextViewLineColor5;
extern const NSVostrane::CRGBColor kTextViewLineColor6;
extern const NSVostrane::CRGBColor kTextViewLineColor7;
extern const NSVostrane::CRGBColor kLedRedOff;
extern const NSVostrane::CRGBColor kLedRedOn;
extern const NSVostrane::CRGBColor kLedYellowOff;
extern const NSVostrane::CRGBColor kLedYellowOn;
extern const NSVostrane::CRGBColor kLedGreenOff;
extern const NSVostrane::CRGBColor kLedGreenOn;
extern const NSVostrane::CRGBColor kGraphFrame;
extern const NSVostrane::CRGBColor kModuleBackColor00;
extern const NSVostrane::CRGBColor kModuleBackColor01;
extern const NSVostrane::CRGBColor kModuleBackColor02;
extern const NSVostrane::CRGBColor kModuleBackColor03;
extern const NSVostrane::CRGBColor kModuleBackColor04;
extern const NSVostrane::CRGBColor kModuleBackColor05;
extern const NSVostrane::CRGBColor kModuleBackColor06;
extern const NSVostrane::CRGBColor kModuleBackColor07;
extern const NSVostrane::CRGBColor kModuleBackColor08;
extern const NSVostrane::CRGBColor kModuleBackColor09;
extern const NSVostrane::CRGBColor kModuleBackColor10;
extern const NSVostrane::CRGBColor kModuleBackColor11;
extern const NSVostrane::CRGBColor kModuleBackColor12;
extern const NSVostrane::CRGBColor kModuleBackColor13;
extern const NSVostrane::CRGBColor kModuleBackColor14;
extern const NSVostrane::CRGBColor kModuleBackColor15;
extern const NSVostrane::CRGBColor kModuleBackColor16;
extern const NSVostrane::CRGBColor kModuleBackColor17;
extern const NSVostrane::CRGBColor kModuleBackColor18;
extern const NSVostrane::CRGBColor kModuleBackColor19;
extern const NSVostrane::CRGBColor kModuleBackColor20;
extern const NSVostrane::CRGBColor kModuleBackColor21;
extern const NSVostrane::CRGBColor kModuleBackColor22;
extern const NSVostrane::CRGBColor kModuleBackColor23;
extern const NSVostrane::CRGBColor kModuleBackColor24;

// Mode 0 gives the start-up faces, any other mode the grey pair; then every
// window is invalidated, from the last in the window list to the first.
void SetColorMode(short mode);

} // namespace Color
