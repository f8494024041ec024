/*
 * Turns a menu script into a title, two menu values and a list of items, all within the
 * constructor. It cuts views of the caller's text at the semicolons, lets the helpers pick marked
 * values out of a part, and copies what it keeps into strings, so the script may go once the
 * constructor returns.
 */
#include "Vostrane/Core/menus/CMenuScript.h"

#include "Vostrane/Core/support/NumberTextHelpers.h"

#include <cstring>
#include <string_view>

namespace NSVostrane
{

namespace
{

// The number after the first occurrence of mark in the part; 0 without the
// mark or without a digit.
u32 NumberAfter(std::string_view part, char mark)
{
    const std::size_t at = part.find(mark);
    if (at == std::string_view::npos)
        return 0;
    // StringToLong takes a zero-terminated string, and the copy also stops the reading at the
    // part's end. A negative number wraps in the final cast: "=-1" gives 0xFFFFFFFF.
    const std::string rest(part.substr(at + 1));
    s32 value = 0;
    if (!StringToLong(rest.c_str(), &value))
        return 0;
    return static_cast<u32>(value);
}

// The character after the first occurrence of mark in the part; 0 without
// the mark or at the part's end.
char CharacterAfter(std::string_view part, char mark)
{
    const std::size_t at = part.find(mark);
    if (at == std::string_view::npos || at + 1 >= part.size())
        return 0;
    return part[at + 1];
}

std::string_view WithoutLeadingSpaces(std::string_view part)
{
    while (!part.empty() && part.front() == ' ')
        part.remove_prefix(1);
    return part;
}

} // namespace

CMenuScript::CMenuScript(const char* script)
{
    const std::string_view text = script == nullptr
                                      ? std::string_view()
                                      : std::string_view(script, strnlen(script, kMaxScriptLength));

    std::size_t partEnd = text.find(';');
    const std::string_view menuPart = text.substr(0, partEnd);
    fTitle = std::string(text.substr(0, text.find_first_of("?;~")).substr(0, kMaxTitleLength));
    const std::string_view examined = WithoutLeadingSpaces(menuPart);
    fHelpID = NumberAfter(examined, '?');
    fNavigationKey = CharacterAfter(examined, '~');

    // After a final ';' start equals the text's length, which substr still accepts, giving the
    // empty last item.
    while (partEnd != std::string_view::npos)
    {
        const std::size_t start = partEnd + 1;
        partEnd = text.find(';', start);
        const std::string_view part = WithoutLeadingSpaces(text.substr(
            start, partEnd == std::string_view::npos ? std::string_view::npos : partEnd - start));
        SItem item;
        const std::string_view itemText = part.substr(0, part.find_first_of("#=?~"));
        // Marks behind a divider are not read: "-=5" keeps command 0.
        if (itemText == "-")
        {
            item.fDivider = true;
            item.fDisabled = false;
            item.fText = "-";
        }
        else
        {
            item.fText = std::string(itemText.substr(0, kMaxItemTextLength));
            // Marks may come in a different order, since each search begins at the part's start:
            // "Quit#Q=199" and "Quit=199#Q" give the same item.
            item.fShortCutKey = CharacterAfter(part, '#');
            item.fCommandID = NumberAfter(part, '=');
            item.fHelpID = NumberAfter(part, '?');
            item.fNavigationKey = CharacterAfter(part, '~');
        }
        fItems.push_back(std::move(item));
    }
}

} // namespace NSVostrane
