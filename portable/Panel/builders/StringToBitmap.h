#pragma once

#include "Vostrane/Core/images/CBitmap32.h"

#include <memory>
#include <string>

// The bitmap of a layout's pixel text: seven characters per pixel, the first
// six three two-digit hexadecimal numbers (red, green, blue), the seventh a
// separator that is not looked at; rows of `width` pixels. The row count is
// (length / 7) / width; none for an empty text, a width below 1 or no whole
// row. A pixel whose characters do not read stays as the new bitmap has it.
std::unique_ptr<NSVostrane::CBitmap32> StringToBitmap(std::string const& text, int width);
