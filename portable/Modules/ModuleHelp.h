#pragma once

#include <string>

// Where the help of a module type is: its page of the help book and its
// context help ids.
namespace Utils
{

// The help page of a module type: "zvq5_ref_-_" + the type's name in the
// catalogue (CModuleFactory::gFactory) + ".htm"; "error.htm" for type 0 and
// for a type the catalogue does not hold (or without a catalogue).
std::string GetHelpURLForModule(unsigned char type);

// The alert shown when a help page cannot be opened; its variable ^0 is the
// cause (see NSVostrane::CMacHelp::OpenPageOrAlert).
inline constexpr long kHelpPageAlertID = 500128005;

// Context help ids of a module type: type × 100 + 1000; a parameter shares
// its module's id.
long GetContextHelpIDForModule(unsigned char type);
long GetContextHelpIDForParameter(unsigned char type, unsigned char parameter);

} // namespace Utils
