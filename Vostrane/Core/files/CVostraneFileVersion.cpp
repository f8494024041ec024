/*
 * Adds a build number to the shared version parts and appends it to their text.
 */
#include "Vostrane/Core/files/CVostraneFileVersion.h"

#include "Vostrane/Core/files/CFileVersion.h"

#include <cstdio>

namespace NSVostrane
{

CVostraneFileVersion::CVostraneFileVersion(u16 major, u16 minor, u16 revision, u16 build,
                                           u16 internalStage, EStage stage)
    : CVersionParts(major, minor, revision, internalStage, stage), fBuild(build)
{
}

CVostraneFileVersion::CVostraneFileVersion(const CFileVersion& other)
    : CVersionParts(other.GetMajor(), other.GetMinor(), other.GetRevision())
{
}

void CVostraneFileVersion::GetString(char* out) const
{
    constexpr std::size_t kTextRoom = 64;
    const int length = FormatText(out, kTextRoom);
    // Continues over the NUL of the first part, so length must be the number of characters already
    // stored, below 64; the room shrinks by as much.
    std::snprintf(out + length, kTextRoom - length, " build %d", fBuild);
}

} // namespace NSVostrane
