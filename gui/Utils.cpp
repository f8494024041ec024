/*
 * Computes a rectangle's midpoint and formats numbers as text.
 */
#include "gui/Utils.h"

#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/geometry/CLocalRect.h"

#include <cstdio>

namespace Utils
{

NSVostrane::CLocalPoint GetRectCenter(NSVostrane::CLocalRect const& rect)
{
    // Integer division drops the fraction: edges -3 and 0 give -1.
    return NSVostrane::CLocalPoint(static_cast<NSVostrane::s16>((rect.fLeft + rect.fRight) / 2),
                                   static_cast<NSVostrane::s16>((rect.fTop + rect.fBottom) / 2));
}

std::string IntToStr(long number)
{
    return std::to_string(number);
}

std::string FloatToStr(double number, unsigned char decimals)
{
    // This first pass only measures: 3.14159 with 2 decimals gives 4.
    int const length = std::snprintf(nullptr, 0, "%.*f", int{decimals}, number);
    // One extra byte holds snprintf's terminator, which the resize below removes.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", int{decimals}, number);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

} // namespace Utils
