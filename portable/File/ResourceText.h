#pragma once

#include <string>

// Texts of the editor's resource file, by text id (see
// Vostrane/Core/resources/ResourceStrings.h for the id's parts). Main thread
// only.
namespace Utils
{

// The string resource with that text id, cut to 100 characters; the string
// manager's failures pass through.
std::string GetResourceString(long id);
void GetResourceString(long id, std::string& text);

} // namespace Utils
