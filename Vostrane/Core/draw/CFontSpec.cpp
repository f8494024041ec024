/*
 * Builds, compares and converts font descriptions; the name is held in the object itself, so a
 * copy stands alone.
 */
#include "Vostrane/Core/draw/CFontSpec.h"

#include "platform/draw/CThemeFonts.h"

#include <cstring>

namespace NSVostrane
{

CFontSpec::CFontSpec()
{
    fName[0] = 0;
}

CFontSpec::CFontSpec(const char* name, u8 size, bool bold, bool italic, bool underlined)
    : fSize(size), fBold(bold), fItalic(italic), fUnderlined(underlined)
{
    // n stops at 64 at most, the last index of the 65-byte array, so the closing zero always fits.
    std::size_t n = 0;
    if (name)
        while (n < kMaxNameLength && name[n])
            ++n;
    std::memcpy(fName, name ? name : "", n);
    fName[n] = 0;
}

bool CFontSpec::IsEqual(const CFontSpec& other) const
{
    return std::strcmp(fName, other.fName) == 0 && fSize == other.fSize && fBold == other.fBold &&
           fItalic == other.fItalic && fUnderlined == other.fUnderlined;
}

u8 CFontSpec::GetStyle() const
{
    // Bold and underlined give 1 + 4 = 5; MacGetAppearanceFont reads the same bits back from a
    // theme's face.
    return static_cast<u8>((fBold ? 1 : 0) | (fItalic ? 2 : 0) | (fUnderlined ? 4 : 0));
}

CFontSpec CFontSpec::MacGetAppearanceFont(s16 themeFontId)
{
    const NSPlatform::CThemeFonts::SThemeFont f = NSPlatform::CThemeFonts::Get(themeFontId);
    return CFontSpec(f.name.c_str(), static_cast<u8>(f.size), (f.face & 1) != 0, (f.face & 2) != 0,
                     (f.face & 4) != 0);
}

} // namespace NSVostrane
