/*
 * Registration feeds two separate lists, one of type codes and one of extensions, and a lookup
 * searches the codes first. The pairing of a code with its extension is not kept, so any
 * registered extension serves any file coded as text.
 */
#include "portable/Dialogs/Browser/CRegisteredFileTypes.h"

#include "Vostrane/Core/support/Exceptions.h"

#include <algorithm>

using NSVostrane::u32;

namespace
{

constexpr u32 kTextType = 0x54455854; // "TEXT"

u32 TypeCode(const std::string& text)
{
    if (text.size() != 4)
        throw NSVostrane::XBadFormat();
    u32 code = 0;
    // "TEXT" builds up as 0x54, 0x5445, 0x544558, 0x54455854. The unsigned cast keeps a character
    // above 0x7F from sign-extending over the bytes already placed.
    for (const char c : text)
        code = (code << 8) | static_cast<unsigned char>(c);
    return code;
}

} // namespace

void CRegisteredFileTypes::RegisterType(const std::string& type, const std::string& extension)
{
    const u32 code = TypeCode(type);
    fTypes.emplace_back(code);
    fExtensions.emplace_back(extension);
}

bool CRegisteredFileTypes::IsRegistered(const CPortFileType& type, const std::string& name) const
{
    const u32 code = type.GetType();
    if (code != 0 && std::any_of(fTypes.begin(), fTypes.end(),
                                 [code](const CPortFileType& t) { return t.GetType() == code; }))
        return true;
    if (code != kTextType)
        return false;
    const auto dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? "." : name.substr(dot);
    return std::any_of(fExtensions.begin(), fExtensions.end(),
                       [&extension](const CPortFileType& e)
                       { return e.GetExtension() == extension; });
}
