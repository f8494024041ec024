#include "Vostrane/Core/files/CVostraneFileVersion.h"

#include "Vostrane/Core/files/CFileVersion.h"

#include <cstdio>

namespace NSVostrane
{

namespace
{

constexpr std::size_t kTextRoom = 64;

} // namespace

CVostraneFileVersion::CVostraneFileVersion(u16 major, u16 minor) : fMajor(major), fMinor(minor) {}

CVostraneFileVersion::CVostraneFileVersion(u16 major, u16 minor, u16 revision)
    : fMajor(major), fMinor(minor), fRevision(revision)
{
}

CVostraneFileVersion::CVostraneFileVersion(u16 major, u16 minor, u16 revision, u16 internalStage,
                                           EStage stage)
    : fMajor(major), fMinor(minor), fRevision(revision), fInternalStage(internalStage),
      fStage(stage)
{
}

CVostraneFileVersion::CVostraneFileVersion(u16 major, u16 minor, u16 revision, u16 build,
                                           u16 internalStage, EStage stage)
    : fMajor(major), fMinor(minor), fRevision(revision), fInternalStage(internalStage),
      fStage(stage), fBuild(build)
{
}

CVostraneFileVersion::CVostraneFileVersion(const CFileVersion& other)
    : fMajor(other.GetMajor()), fMinor(other.GetMinor()), fRevision(other.GetRevision())
{
}

void CVostraneFileVersion::GetString(char* out) const
{
    const int length =
        FormatFileVersionText(out, kTextRoom, fMajor, fMinor, fRevision, fInternalStage, fStage);
    std::snprintf(out + length, kTextRoom - length, " build %d", fBuild);
}

bool CVostraneFileVersion::IsNewEnough(const CVostraneFileVersion& other) const
{
    return IsVersionNewer(fMajor, fMinor, fRevision, other.fMajor, other.fMinor, other.fRevision);
}

bool CVostraneFileVersion::IsCompatible(const CVostraneFileVersion& minimum,
                                        const CVostraneFileVersion& maximum) const
{
    const bool atLeastMinimum = !IsVersionNewer(minimum.fMajor, minimum.fMinor, minimum.fRevision,
                                                fMajor, fMinor, fRevision);
    return atLeastMinimum && fMajor <= maximum.fMajor;
}

bool CVostraneFileVersion::IsCompatible(const CVostraneFileVersion& other) const
{
    return fMajor == other.fMajor;
}

} // namespace NSVostrane
