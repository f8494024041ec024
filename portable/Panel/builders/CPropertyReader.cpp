/*
 * Strips the quotes from a property's value.
 */
#include "portable/Panel/builders/CPropertyReader.h"

std::string CPropertyReader::GetQuotedProperty(std::string const& key,
                                               std::string const& defaultValue) const
{
    std::string value = GetProperty(key, std::string());
    if (value.empty())
        return defaultValue;
    // A written pair of quotes is a value, so it gives the empty text and not the default.
    if (value.size() <= 2)
        return {};
    return value.substr(1, value.size() - 2);
}
