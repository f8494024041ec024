/*
 * Splits text at separator characters and joins it again; GetNthString indexes the result of
 * explode, so both follow one rule for empty fields.
 */
#include "gui/StringFields.h"

std::string GetNthString(std::size_t n, std::string const& text, std::string const& separators)
{
    std::vector<std::string> const fields = explode(text, separators);
    return n < fields.size() ? fields[n] : std::string();
}

std::vector<std::string> explode(std::string const& text, std::string const& separators)
{
    std::vector<std::string> fields;
    if (text.empty())
        return fields;
    std::size_t begin = 0;
    for (;;)
    {
        std::size_t const end = text.find_first_of(separators, begin);
        if (end == std::string::npos)
        {
            // When the text ends in a separator, begin equals text.size() and substr yields an
            // empty last field: "a," gives "a" and "".
            fields.push_back(text.substr(begin));
            return fields;
        }
        fields.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

std::string implode(std::vector<std::string> const& fields, std::string const& separator)
{
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        if (i != 0)
            text += separator;
        text += fields[i];
    }
    return text;
}
