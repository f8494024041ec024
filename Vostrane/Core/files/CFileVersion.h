#pragma once

#include "Vostrane/Core/files/EStage.h"
#include "Vostrane/Core/support/IntTypes.h"

// A version of 16-bit parts as read from a file's version resource.
namespace NSVostrane
{

class CFileVersion
{
public:
    // The shared stages, under the names the class has always given them.
    using EStage = NSVostrane::EStage;
    using enum NSVostrane::EStage;

    CFileVersion() = default;
    CFileVersion(u16 major, u16 minor);
    CFileVersion(u16 major, u16 minor, u16 revision);
    CFileVersion(u16 major, u16 minor, u16 revision, u16 internalStage, EStage stage);
    virtual ~CFileVersion() = default;
    CFileVersion(const CFileVersion&) = default;
    CFileVersion& operator=(const CFileVersion&) = default;

    u16 GetMajor() const { return fMajor; }
    u16 GetMinor() const { return fMinor; }
    u16 GetRevision() const { return fRevision; }
    u16 GetInternalStage() const { return fInternalStage; }
    EStage GetStage() const { return fStage; }
    // "M.m", ".r" when r is not 0, then "a", "b" or "Dev" with the internal
    // stage for the alpha, beta and development stages (64 bytes suffice).
    void GetString(char* out) const;
    // Strictly newer: by major, then minor, then revision.
    bool IsNewEnough(const CFileVersion& other) const;
    // At least the minimum, and a major no greater than the maximum's.
    bool IsCompatible(const CFileVersion& minimum, const CFileVersion& maximum) const;
    // The majors are equal.
    bool IsCompatible(const CFileVersion& other) const;

private:
    u16 fMajor = 0;
    u16 fMinor = 0;
    u16 fRevision = 0;
    u16 fInternalStage = 0;
    EStage fStage = EStage::kRelease;
};

// The text of CFileVersion::GetString from its parts; answers its length.
int FormatFileVersionText(char* out, std::size_t room, u16 major, u16 minor, u16 revision,
                          u16 internalStage, EStage stage);
// Strictly newer by major, then minor, then revision.
bool IsVersionNewer(u16 major, u16 minor, u16 revision, u16 otherMajor, u16 otherMinor,
                    u16 otherRevision);

} // namespace NSVostrane
