#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// A four-character type code (or a text of up to 8 characters). Texts compare
// without the case of letters. As a 32-bit code the first character is the
// most significant byte; a code made from a 32-bit value has four characters.
namespace NSVostrane
{

class CUnknownFileType
{
public:
    static constexpr int kMaxLength = 8;

    // Copies at most 8 characters of the text.
    explicit CUnknownFileType(const char* text);
    explicit CUnknownFileType(u32 code);
    CUnknownFileType(const CUnknownFileType&) = default;
    CUnknownFileType& operator=(const CUnknownFileType&) = default;
    virtual ~CUnknownFileType() = default;

    // Copies the text into out (9 bytes suffice).
    void Get(char* out) const;
    void Set(const char* text);
    // The code of the first four characters (missing characters count as 0).
    u32 MacGet() const;
    void MacSet(u32 code);
    bool IsEqual(const char* text) const;
    bool IsEqual(const CUnknownFileType* other) const;

private:
    char fFileTypeString[kMaxLength + 1] = {};
};

} // namespace NSVostrane
