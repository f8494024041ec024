/*
 * Holds the text and ordering rules once, on u16 parts, for every width the CVersionParts template
 * is used with.
 */
#include "Vostrane/Core/files/CVersionParts.h"

#include <cstdio>

namespace NSVostrane
{

int FormatFileVersionText(char* out, std::size_t room, u16 major, u16 minor, u16 revision,
                          u16 internalStage, EStage stage)
{
    int length = std::snprintf(out, room, "%d.%d", major, minor);
    // length marks where the next piece starts, over the previous terminator. Version 1.2.3 at
    // beta 4 becomes 1.2.3b4, and a release 1.2.0 becomes 1.2.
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
    // A lower part counts only when the higher ones tie: 2.0.0 is newer than 1.9.9. Equal versions
    // answer false.
    if (major != otherMajor)
        return major > otherMajor;
    if (minor != otherMinor)
        return minor > otherMinor;
    return revision > otherRevision;
}

} // namespace NSVostrane
