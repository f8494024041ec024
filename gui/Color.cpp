/*
 * Holds the single definition of each interface colour and switches the two that depend on the
 * colour mode. Drawing code reads these shared objects directly; SetColorMode overwrites the two
 * changeable ones in place and then invalidates the windows, so that their next redraw picks up
 * the new values.
 */
#include "gui/Color.h"

#include "Vostrane/Core/windows/CABCWindow.h"
#include "portable/File/EColorMode.h"

namespace Color
{

// Constants at namespace scope are private to their source file by default; the extern
// declarations in Color.h, included above, make these visible to the linker. Channels are 16 bits
// wide with the 8-bit level in the high byte: 0xCD00 is level 205, stored as 52480.
const NSVostrane::CRGBColor kFocus(0xFF00, 0xFF00, 0xFF00);
const NSVostrane::CRGBColor kToolbarBack(0xCD00, 0xCD00, 0xCD00);
const NSVostrane::CRGBColor kToolbarFace(0xD400, 0xD400, 0xD400);
const NSVostrane::CRGBColor kTabLight(0xF600, 0xF600, 0xF600);
const NSVostrane::CRGBColor kModuleBack(0xBF00, 0xBF00, 0xBF00);
const NSVostrane::CRGBColor kModuleFocus(0xFF00, 0xFF00, 0xFF00);
const NSVostrane::CRGBColor kBtnFrame(0x6400, 0x6400, 0x6400);
const NSVostrane::CRGBColor kBtnFrameFocused(0xFF00, 0xFF00, 0xFF00);
const NSVostrane::CRGBColor kBtnFaceFocused(0xFF00, 0xFF00, 0xFF00);
// Not const, because SetColorMode rewrites this and the next one. The start-up values repeat its
// kColorModeStandard branch; keep both places equal, or switching the mode away and back would
// give other colours than a fresh start.
NSVostrane::CRGBColor kBtnFaceNoGroupUp(0xCA00, 0xCA00, 0xCA00);
NSVostrane::CRGBColor kBtnFaceNoGroupDn(0x0000, 0xFF00, 0xDE00);
const NSVostrane::CRGBColor kBtnFaceMulti(0xDE00, 0xDE00, 0xDE00);
// The eight group faces differ in hue, while kBtnFaceMulti above is a neutral grey, so it cannot
// be mistaken for one of the groups.
const NSVostrane::CRGBColor kBtnFaceGroup1(0xBA00, 0x7900, 0x7900);
const NSVostrane::CRGBColor kBtnFaceGroup2(0x8400, 0xB200, 0x8400);
const NSVostrane::CRGBColor kBtnFaceGroup3(0x8300, 0x8400, 0xB400);
const NSVostrane::CRGBColor kBtnFaceGroup4(0xBC00, 0xB200, 0x7E00);
const NSVostrane::CRGBColor kBtnFaceGroup5(0xD800, 0x7000, 0x9300);
const NSVostrane::CRGBColor kBtnFaceGroup6(0x7500, 0x8E00, 0x4000);
const NSVostrane::CRGBColor kBtnFaceGroup7(0x8800, 0xCC00, 0xCC00);
const NSVostrane::CRGBColor kBtnFaceGroup8(0xF200, 0x9600, 0x6400);
const NSVostrane::CRGBColor kPartSelectorFace(0xDE00, 0xDE00, 0xDE00);
const NSVostrane::CRGBColor kMenuFloaterBackground(0xDE00, 0xDE00, 0xDE00);
const NSVostrane::CRGBColor kMenuFloaterSelected(0xC000, 0xC000, 0xC000);
// The unfocused pair is light on dark and the focused pair dark on light; change the two colours
// of a pair together to keep the text readable.
const NSVostrane::CRGBColor kTextViewBackColor(0x6400, 0x6400, 0x6400);
const NSVostrane::CRGBColor kTextViewTextColor(0xFF00, 0xFF00, 0xFF00);
const NSVostrane::CRGBColor kTextViewFocusedTextColor(0x0000, 0x0000, 0x0000);
const NSVostrane::CRGBColor kTextViewFocusColor(0xFF00, 0xFF00, 0xFF00);
const NSVostrane::CRGBColor kTextViewLineColor1(0xA800, 0xA800, 0xA800);
const NSVostrane::CRGBColor kTextViewLineColor2(0x9000, 0x9000, 0x9000);
const NSVostrane::CRGBColor kTextViewLineColor3(0xBB00, 0xBB00, 0xBB00);
const NSVostrane::CRGBColor kTextViewLineColor4(0x9000, 0x9000, 0x9000);
const NSVostrane::CRGBColor kTextViewLineColor5(0xBB00, 0xBB00, 0xBB00);
const NSVostrane::CRGBColor kTextViewLineColor6(0xF000, 0xF000, 0xF000);
const NSVostrane::CRGBColor kTextViewLineColor7(0xF000, 0xF000, 0xF000);
// Each off colour uses the same channels as its on colour, at level 0x60 instead of 0xFF, so a
// lamp changes brightness but not hue.
const NSVostrane::CRGBColor kLedRedOff(0x6000, 0x0000, 0x0000);
const NSVostrane::CRGBColor kLedRedOn(0xFF00, 0x0000, 0x0000);
const NSVostrane::CRGBColor kLedYellowOff(0x6000, 0x6000, 0x0000);
const NSVostrane::CRGBColor kLedYellowOn(0xFF00, 0xFF00, 0x0000);
const NSVostrane::CRGBColor kLedGreenOff(0x0000, 0x6000, 0x0000);
const NSVostrane::CRGBColor kLedGreenOn(0x0000, 0xFF00, 0x0000);
const NSVostrane::CRGBColor kGraphFrame(0x6400, 0x6400, 0x6400);
const NSVostrane::CRGBColor kModuleBackColor00(0xC000, 0xC000, 0xC000);
const NSVostrane::CRGBColor kModuleBackColor01(0xCC00, 0xBA00, 0xBA00);
const NSVostrane::CRGBColor kModuleBackColor02(0xBA00, 0xCC00, 0xBA00);
const NSVostrane::CRGBColor kModuleBackColor03(0xB000, 0xBA00, 0xCC00);
const NSVostrane::CRGBColor kModuleBackColor04(0xD000, 0xCB00, 0xAA00);
const NSVostrane::CRGBColor kModuleBackColor05(0x7400, 0xA000, 0xD400);
const NSVostrane::CRGBColor kModuleBackColor06(0xE500, 0x7700, 0x7A00);
const NSVostrane::CRGBColor kModuleBackColor07(0x7B00, 0xC100, 0xBD00);
const NSVostrane::CRGBColor kModuleBackColor08(0x8200, 0xB900, 0x8000);
const NSVostrane::CRGBColor kModuleBackColor09(0xE700, 0xD100, 0x4B00);
const NSVostrane::CRGBColor kModuleBackColor10(0x9300, 0xD100, 0x6200);
const NSVostrane::CRGBColor kModuleBackColor11(0xDE00, 0xC700, 0x7D00);
const NSVostrane::CRGBColor kModuleBackColor12(0x8F00, 0x9A00, 0xC200);
const NSVostrane::CRGBColor kModuleBackColor13(0xBA00, 0x7D00, 0x8100);
const NSVostrane::CRGBColor kModuleBackColor14(0xCA00, 0x8D00, 0x8D00);
const NSVostrane::CRGBColor kModuleBackColor15(0xDE00, 0xD100, 0xA500);
const NSVostrane::CRGBColor kModuleBackColor16(0x9400, 0xCF00, 0x9C00);
const NSVostrane::CRGBColor kModuleBackColor17(0x6900, 0xD600, 0xC700);
const NSVostrane::CRGBColor kModuleBackColor18(0xA000, 0xD200, 0xC800);
const NSVostrane::CRGBColor kModuleBackColor19(0xBE00, 0xD200, 0xD200);
const NSVostrane::CRGBColor kModuleBackColor20(0x8000, 0x8C00, 0xC000);
const NSVostrane::CRGBColor kModuleBackColor21(0xD600, 0x7300, 0xC700);
const NSVostrane::CRGBColor kModuleBackColor22(0xBE00, 0x8200, 0xBE00);
const NSVostrane::CRGBColor kModuleBackColor23(0xCD00, 0xA000, 0xD200);
const NSVostrane::CRGBColor kModuleBackColor24(0xD200, 0xBE00, 0xD200);

// Changes the two objects in place: references to them see the new colour, while code that copied
// a value earlier keeps the old one.
void SetColorMode(short mode)
{
    if (mode == kColorModeStandard)
    {
        kBtnFaceNoGroupUp.Set(0xCA00, 0xCA00, 0xCA00);
        kBtnFaceNoGroupDn.Set(0x0000, 0xFF00, 0xDE00);
    }
    else
    {
        kBtnFaceNoGroupUp.Set(0xC000, 0xC000, 0xC000);
        kBtnFaceNoGroupDn.Set(0xF200, 0xF200, 0xF200);
    }
    // The colours must be set before this loop, since it asks for the redraw that shows them. The
    // counter is unsigned, so it stops at 0 and the index is i - 1: three windows give 2, 1, 0,
    // and no windows give no pass. An index without a window is skipped.
    for (NSVostrane::u16 i = NSVostrane::CABCWindow::CountWindows(); i > 0; --i)
        if (NSVostrane::CABCWindow* w =
                NSVostrane::CABCWindow::GetEnumWindow(static_cast<NSVostrane::u16>(i - 1)))
            w->Invalidate();
}

} // namespace Color
