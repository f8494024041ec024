/*
 * Formats the version as text through the inherited FormatText.
 */
#include "Vostrane/Core/files/CFileVersion.h"

namespace NSVostrane
{

void CFileVersion::GetString(char* out) const
{
    // The bare pointer carries no size, so the room is fixed here.
    constexpr std::size_t kTextRoom = 64;
    FormatText(out, kTextRoom);
}

} // namespace NSVostrane
