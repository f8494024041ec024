#include "Vostrane/Core/files/CFileVersion.h"

#include <cstdio>

namespace NSVostrane
{

namespace
{

constexpr std::size_t kTextRoom = 64;

} // namespace

CFileVersion::CFileVersion(u16 major, u16 minor) : fMajor(major), fMinor(minor) {}

CFileVersion::CFileVersion(u16 major, u16 minor, u16 revision)
    : fMajor(major), fMinor(minor), fRevision(revision)
{
}

CFileVersion::CFileVersion(u16 major, u16 minor, u16 revision, u16 internalStage, EStage stage)
    : fMajor(major), fMinor(minor), fRevision(revision), fInternalStage(internalStage),
      fStage(stage)
{
}

void CFileVersion::GetString(char* out) const
{
    FormatFileVersionText(out, kTextRoom, fMajor, fMinor, fRevision, fInternalStage, fStage);
}

bool CFileVersion::IsNewEnough(const CFileVersion& other) const
{
    return IsVersionNewer(fMajor, fMinor, fRevision, other.fMajor, other.fMinor, other.fRevision);
}

bool CFileVersion::IsCompatible(const CFileVersion& minimum, const CFileVersion& maximum) const
{
    const bool atLeastMinimum = !IsVersionNewer(minimum.fMajor, minimum.fMinor, minimum.fRevision,
                                                fMajor, fMinor, fRevision);
    return atLeastMinimum && fMajor <= maximum.fMajor;
}

bool CFileVersion::IsCompatible(const CFileVersion& other) const
{
    return fMajor == other.fMajor;
}

int FormatFileVersionText(char* out, std::size_t room, u16 major, u16 minor, u16 revision,
                          u16 internalStage, EStage stage)
{
    int length = std::snprintf(out, room, "%d.%d", major, minor);
    if (revision != 0)
        length += std::snprintf(out + length, room - length, ".%d", revision);
    const char* prefix = stage == EStage::kAlpha         ? "a"
                         : stage == EStage::kBeta        ? "b"
                         : stage == EStage::kDevelopment ? "Dev"
                                                         : nullptr;
    if (prefix != nullptr)
        length += std::snprintf(out + length, room - length, "%s%d", prefix, internalStage);
    return length;
}

bool IsVersionNewer(u16 major, u16 minor, u16 revision, u16 otherMajor, u16 otherMinor,
                    u16 otherRevision)
{
    if (major != otherMajor)
        return major > otherMajor;
    if (minor != otherMinor)
        return minor > otherMinor;
    return revision > otherRevision;
}

} // namespace NSVostrane
