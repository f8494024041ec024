#pragma once

#include "Vostrane/Core/files/EStage.h"
#include "Vostrane/Core/support/IntTypes.h"

// A file version with a build number: what the application reports as the
// program's own version.
namespace NSVostrane
{

class CFileVersion;

class CVostraneFileVersion
{
public:
    // The shared stages, under the names the class has always given them.
    using EStage = NSVostrane::EStage;
    using enum NSVostrane::EStage;

    CVostraneFileVersion() = default;
    CVostraneFileVersion(u16 major, u16 minor);
    CVostraneFileVersion(u16 major, u16 minor, u16 revision);
    CVostraneFileVersion(u16 major, u16 minor, u16 revision, u16 internalStage, EStage stage);
    CVostraneFileVersion(u16 major, u16 minor, u16 revision, u16 build, u16 internalStage,
                         EStage stage);
    // Major, minor and revision of the other; internal stage 0, release, build 0.
    explicit CVostraneFileVersion(const CFileVersion& other);
    virtual ~CVostraneFileVersion() = default;
    CVostraneFileVersion(const CVostraneFileVersion&) = default;
    CVostraneFileVersion& operator=(const CVostraneFileVersion&) = default;

    u16 GetMajor() const { return fMajor; }
    u16 GetMinor() const { return fMinor; }
    u16 GetRevision() const { return fRevision; }
    u16 GetInternalStage() const { return fInternalStage; }
    EStage GetStage() const { return fStage; }
    u16 GetBuild() const { return fBuild; }
    // The text of CFileVersion::GetString, then " build N" (64 bytes suffice).
    void GetString(char* out) const;
    bool IsNewEnough(const CVostraneFileVersion& other) const;
    bool IsCompatible(const CVostraneFileVersion& minimum,
                      const CVostraneFileVersion& maximum) const;
    bool IsCompatible(const CVostraneFileVersion& other) const;

private:
    u16 fMajor = 0;
    u16 fMinor = 0;
    u16 fRevision = 0;
    u16 fInternalStage = 0;
    EStage fStage = EStage::kRelease;
    u16 fBuild = 0;
};

} // namespace NSVostrane
