#pragma once

#include "Vostrane/Core/support/IntTypes.h"

namespace NSVostrane
{

// A font description: name (at most 64 characters, case-sensitive), size in
// pixels and style. Two specs are equal when name, size and the three style
// flags are; fMagic takes no part and is always 0.
class CFontSpec
{
public:
    static constexpr int kMaxNameLength = 64;

    CFontSpec();
    // A longer name is cut to 64 characters; a null name is empty.
    CFontSpec(const char* name, u8 size, bool bold = false, bool italic = false,
              bool underlined = false);

    bool IsEqual(const CFontSpec& other) const;
    u32 CalcMagic() const { return 0; }
    // The style as the sum bold 1, italic 2, underlined 4.
    u8 GetStyle() const;

    // The appearance theme's font of the id: name, size and style bits 0 to 2.
    static CFontSpec MacGetAppearanceFont(s16 themeFontId);
    static CFontSpec GetSystemFont() { return MacGetAppearanceFont(0); }
    static CFontSpec GetSmallSystemFont() { return MacGetAppearanceFont(1); }
    static CFontSpec GetSmallEmphasizedSystemFont() { return MacGetAppearanceFont(2); }
    static CFontSpec GetViewsFont() { return MacGetAppearanceFont(3); }
    // The theme's font of small labels, smaller than the small system font.
    static CFontSpec GetLabelFont() { return MacGetAppearanceFont(6); }

    char fName[kMaxNameLength + 1];
    u8 fSize = 12;
    bool fBold = false;
    bool fItalic = false;
    bool fUnderlined = false;
    u32 fMagic = 0;
};

} // namespace NSVostrane
