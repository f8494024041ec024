#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace NSPlatform
{

// The fonts the programs know by name and number, and the pinned font file
// behind each:
//   0 "Lucida Grande" (the system font)  -> DejaVu Sans
//   1 the application font, named "Geneva" -> DejaVu Sans
//   3 "Geneva"                            -> DejaVu Sans
//   4 "Monaco"                            -> DejaVu Sans Mono
//   21 "Arial"                            -> Liberation Sans
class CFontTable
{
public:
    static constexpr std::int16_t kSystemFont = 0;
    static constexpr std::int16_t kApplicationFont = 1;

    // The font's number; an unknown name gives the system font's number and
    // known (when given) false. Names are compared exactly.
    static std::int16_t NumberForName(std::string_view name, bool* known = nullptr);
    // The font's name; an empty string for an unknown number.
    static std::string NameForNumber(std::int16_t number);
    // The font file; the system font's file for an unknown number.
    static const char* FileForNumber(std::int16_t number);
};

} // namespace NSPlatform
