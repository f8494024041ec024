#pragma once

#include <string>

namespace NSVostrane
{
class CLocalPoint;
class CLocalRect;
} // namespace NSVostrane

// The view's small shared helpers: the centre of a rectangle and number
// texts.
namespace Utils
{

// ((left + right) / 2, (top + bottom) / 2), each rounded toward zero.
NSVostrane::CLocalPoint GetRectCenter(NSVostrane::CLocalRect const& rect);

std::string IntToStr(long number);
// Fixed notation with that many decimals.
std::string FloatToStr(double number, unsigned char decimals);

} // namespace Utils
