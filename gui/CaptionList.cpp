/*
 * Converts between comma-separated text and its pieces. Join undoes Split, but a list holding one
 * empty piece joins to empty text, which splits to no pieces.
 */
#include "gui/CaptionList.h"

namespace CaptionList
{

std::vector<std::string> Split(std::string const& text)
{
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string::npos)
        {
            // After a trailing comma start equals the length, so "a," ends with an empty piece.
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

std::string Join(std::vector<std::string> const& pieces)
{
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i)
    {
        if (i > 0)
            text += ',';
        text += pieces[i];
    }
    return text;
}

} // namespace CaptionList
