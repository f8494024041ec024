#pragma once

#include <cstdint>
#include <string>

// Linux files carry no type or creator code: the program registers at start
// which extension stands for which four-character type and creator, and a
// file's codes are then looked up from its name. Extensions keep their dot and
// compare without case; a later registration of an extension replaces the
// earlier one. Safe from any thread.
namespace NSPlatform
{

class CFileTypeTable
{
public:
    static void Register(const std::string& extension, std::uint32_t type, std::uint32_t creator);
    // The codes for the name's extension (the text from its last '.', at most
    // 8 characters); false, and both 0, for an unregistered extension.
    static bool Lookup(const std::string& name, std::uint32_t& type, std::uint32_t& creator);
    // Forgets every registration (tests start from an empty table).
    static void Clear();
};

} // namespace NSPlatform
