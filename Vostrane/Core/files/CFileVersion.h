#pragma once

#include "Vostrane/Core/files/CVersionParts.h"
#include "Vostrane/Core/support/IntTypes.h"

// A version of 16-bit parts as read from a file's version resource.
namespace NSVostrane
{

class CFileVersion : public CVersionParts<u16>
{
public:
    // (major, minor), (major, minor, revision) and (major, minor, revision,
    // internal stage, stage).
    using CVersionParts::CVersionParts;
    CFileVersion() = default;
    virtual ~CFileVersion() = default;
    CFileVersion(const CFileVersion&) = default;
    CFileVersion& operator=(const CFileVersion&) = default;

    using CVersionParts::GetInternalStage;
    using CVersionParts::GetStage;
    // "M.m", ".r" when r is not 0, then "a", "b" or "Dev" with the internal
    // stage for the alpha, beta and development stages (64 bytes suffice).
    void GetString(char* out) const;
    // Strictly newer: by major, then minor, then revision.
    bool IsNewEnough(const CFileVersion& other) const { return IsNewerThan(other); }
    // At least the minimum, and a major no greater than the maximum's.
    bool IsCompatible(const CFileVersion& minimum, const CFileVersion& maximum) const
    {
        return IsWithin(minimum, maximum);
    }
    // The majors are equal.
    bool IsCompatible(const CFileVersion& other) const { return HasSameMajor(other); }
};

} // namespace NSVostrane
