/*
 * Fetches resource strings through a fixed local buffer; the returning overload delegates to the
 * one that fills the caller's string.
 */
#include "portable/File/ResourceText.h"

#include "Vostrane/Core/resources/ResourceStrings.h"

#include <array>

namespace
{
constexpr NSVostrane::s32 kMaxResourceStringLength = 100;
} // namespace

namespace Utils
{

std::string GetResourceString(long id)
{
    std::string text;
    GetResourceString(id, text);
    return text;
}

void GetResourceString(long id, std::string& text)
{
    // The extra zeroed byte leaves room for a terminator after a text of the full 100 characters.
    std::array<char, kMaxResourceStringLength + 1> buffer{};
    NSVostrane::GetMaxedResourceString(static_cast<NSVostrane::s32>(id), buffer.data(),
                                       kMaxResourceStringLength);
    text = buffer.data();
}

} // namespace Utils
