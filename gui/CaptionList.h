#pragma once

#include <string>
#include <vector>

// Comma-separated caption lists of the buttons and radio grids.
namespace CaptionList
{

// The pieces between the commas, empty ones kept; the empty text gives the
// empty list.
std::vector<std::string> Split(std::string const& text);
// The pieces joined with commas.
std::string Join(std::vector<std::string> const& pieces);

} // namespace CaptionList
