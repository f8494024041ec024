#pragma once

#include "Vostrane/Core/files/CVersionParts.h"
#include "Vostrane/Core/support/IntTypes.h"

// A file version with a build number: what the application reports as the
// program's own version.
namespace NSVostrane
{

class CFileVersion;

class CVostraneFileVersion : public CVersionParts<u16>
{
public:
    // (major, minor), (major, minor, revision) and (major, minor, revision,
    // internal stage, stage), each with build 0.
    using CVersionParts::CVersionParts;
    CVostraneFileVersion() = default;
    CVostraneFileVersion(u16 major, u16 minor, u16 revision, u16 build, u16 internalStage,
                         EStage stage);
    // Major, minor and revision of the other; internal stage 0, release, build 0.
    explicit CVostraneFileVersion(const CFileVersion& other);
    virtual ~CVostraneFileVersion() = default;
    CVostraneFileVersion(const CVostraneFileVersion&) = default;
    CVostraneFileVersion& operator=(const CVostraneFileVersion&) = default;

    using CVersionParts::GetInternalStage;
    using CVersionParts::GetStage;
    u16 GetBuild() const { return fBuild; }
    // The text of CFileVersion::GetString, then " build N" (64 bytes suffice).
    void GetString(char* out) const;
    bool IsNewEnough(const CVostraneFileVersion& other) const { return IsNewerThan(other); }
    bool IsCompatible(const CVostraneFileVersion& minimum,
                      const CVostraneFileVersion& maximum) const
    {
        return IsWithin(minimum, maximum);
    }
    bool IsCompatible(const CVostraneFileVersion& other) const { return HasSameMajor(other); }

private:
    u16 fBuild = 0;
};

} // namespace NSVostrane
