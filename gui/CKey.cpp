/*
 * Gives CKey the strict ordering that sorted containers such as std::map need.
 */
#include "gui/CKey.h"

#include <tuple>

bool CKey::operator<(CKey const& other) const
{
    return std::tie(fVirtualKey, fState, fModifier) <
           std::tie(other.fVirtualKey, other.fState, other.fModifier);
}
