#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "platform/draw/SColor.h"

#include <cstdint>

namespace NSVostrane
{

// The colour value of the user interface: three 16-bit components, 0xFFFF is
// full intensity. A default colour is black.
class CRGBColor
{
public:
    CRGBColor() = default;
    CRGBColor(std::uint16_t red, std::uint16_t green, std::uint16_t blue)
        : fRed(red), fGreen(green), fBlue(blue)
    {
    }

    // From the platform's colour record.
    explicit CRGBColor(const NSPlatform::SColor& colour)
        : fRed(colour.red), fGreen(colour.green), fBlue(colour.blue)
    {
    }
    NSPlatform::SColor MacGetRGBColor() const { return NSPlatform::SColor{fRed, fGreen, fBlue}; }

    void Set(std::uint16_t red, std::uint16_t green, std::uint16_t blue)
    {
        fRed = red;
        fGreen = green;
        fBlue = blue;
    }
    bool IsEqual(CRGBColor other) const
    {
        return fRed == other.fRed && fGreen == other.fGreen && fBlue == other.fBlue;
    }

    // Lets the user pick a colour in a modal dialog (CColorPickerDialog)
    // showing the prompt (Mac Roman, may be null) and starting from this
    // colour. True when the user confirmed: this colour is then the picked
    // one; otherwise it is unchanged. False at once without a running
    // application, which the dialog's loop needs.
    bool LetUserPick(const char* prompt);

    static const CRGBColor kWhite;
    static const CRGBColor kBlack;
    static const CRGBColor kGray;
    static const CRGBColor kLightGray;
    static const CRGBColor kDarkGray;
    static const CRGBColor kMediumDarkGray;
    static const CRGBColor kVeryDarkGray;
    static const CRGBColor kDarkGreen;
    static const CRGBColor kGreen;
    static const CRGBColor kRed;
    static const CRGBColor kBlue;
    static const CRGBColor kLightGreen;

    // The metallic theme: highlight edge, background and shadow edge.
    static CRGBColor GetMetallicLight() { return CRGBColor(0xFFFF, 0xFFFF, 0xFFFF); }
    static CRGBColor GetMetallicBackground() { return CRGBColor(0xDE00, 0xDE00, 0xDE00); }
    static CRGBColor GetMetallicShadow() { return CRGBColor(0xAAAA, 0xAAAA, 0xAAAA); }
    static CRGBColor GetDocumentBackground() { return CRGBColor(0xFFFF, 0xFFFF, 0xFFFF); }

    // Colours of the appearance theme, asked for the main screen's depth.
    static CRGBColor GetHighLightColor();
    static CRGBColor MacGetAppearanceTextColor(s16 themeTextColorId);
    static CRGBColor MacGetAppearanceBrushColor(s16 themeBrushId);
    // Theme text colour 22.
    static CRGBColor GetListViewTextColor(bool unused);
    // 16 when not active; 17 when active and pressed; else 15.
    static CRGBColor GetBevelButtonTextColor(bool active, bool pressed);
    // Theme brushes 12, 9 and 10.
    static CRGBColor GetListViewSeparatorColor(bool unused);
    static CRGBColor GetListViewSortBackgroundColor(bool unused);
    static CRGBColor GetListViewBackgroundColor(bool unused);

    std::uint16_t fRed = 0;
    std::uint16_t fGreen = 0;
    std::uint16_t fBlue = 0;
};

} // namespace NSVostrane
