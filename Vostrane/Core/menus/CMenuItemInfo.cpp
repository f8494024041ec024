/*
 * Stores an item's text in its record's fixed buffer, reading at most 64 characters of the source.
 */
#include "Vostrane/Core/menus/CMenuItemInfo.h"

#include <cstring>

namespace NSVostrane
{

void CMenuItemInfo::SetName(const char* text)
{
    const std::size_t n = text ? strnlen(text, kMaxNameLength) : 0;
    std::memcpy(fName, text ? text : "", n);
    fName[n] = '\0';
}

} // namespace NSVostrane
