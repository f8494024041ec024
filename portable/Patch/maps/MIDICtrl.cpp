/*
 * Answers questions about a controller number from three constant tables: numbers reserved,
 * numbers refused and numbers with names. The tables are independent, so a controller can have a
 * name and still be refused, as 64 is. A number missing from the name table gets a name built from
 * its digits.
 */
#include "portable/Patch/maps/MIDICtrl.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace MIDICtrl
{
namespace
{
constexpr std::array<unsigned char, 2> gPreAssigned = {7, 17};
constexpr std::array<unsigned char, 9> gNonValid = {0, 1, 11, 18, 32, 64, 70, 96, 97};

struct SName
{
    unsigned char fCtrl;
    std::string_view fName;
};

// Lookup is a linear search by number, so the order is free, but a number entered twice would only
// ever show its first name.
constexpr auto gNames = std::to_array<SName>({
    {1, "Mod. wheel"},
    {2, "Breath"},
    {4, "Foot ctrl"},
    {5, "Port. time"},
    {6, "Data MSB"},
    {7, "Volume"},
    {8, "Balance"},
    {10, "Pan"},
    {11, "Expression"},
    {17, "Octave shift"},
    {38, "Data LSB"},
    {64, "Sustain pedal"},
    {65, "Port. On/Off"},
    {66, "Sostenuto"},
    {67, "Soft pedal"},
    {68, "Legato footsw."},
    {69, "Hold 2"},
    {70, "Sound variation"},
    {84, "Port. Control"},
    {91, "Effect 1 Depth"},
    {92, "Effect 2 Depth"},
    {93, "Effect 3 Depth"},
    {94, "Effect 4 Depth"},
    {95, "Effect 5 Depth"},
    {96, "Q5X Global Wheel 1"},
    {97, "Q5X Global Wheel 2"},
    {98, "NRPN LSB"},
    {99, "NRPN MSB"},
    {100, "RPN LSB"},
    {101, "RPN MSB"},
    {TCtrl::kNone, "None"},
});

template <std::size_t N> bool Holds(std::array<unsigned char, N> const& table, unsigned char ctrl)
{
    return std::find(table.begin(), table.end(), ctrl) != table.end();
}

SName const* FindName(TCtrl ctrl)
{
    auto const found =
        std::find_if(gNames.begin(), gNames.end(),
                     [ctrl](SName const& entry) { return entry.fCtrl == ctrl.fValue; });
    // The pointer leads into a constant table that lives as long as the program, so callers may
    // keep it.
    return found != gNames.end() ? &*found : nullptr;
}
} // namespace

bool IsValid(TCtrl ctrl)
{
    // None needs its own test because 120 is not in the refused table.
    return ctrl != kOff && !Holds(gNonValid, ctrl.fValue);
}

bool IsPreAssigned(TCtrl ctrl)
{
    return Holds(gPreAssigned, ctrl.fValue);
}

bool HasDescriptiveName(TCtrl ctrl)
{
    return FindName(ctrl) != nullptr;
}

std::string GetName(TCtrl ctrl)
{
    if (SName const* entry = FindName(ctrl))
        return std::string(entry->fName);
    return GetNonDescriptiveName(ctrl);
}

std::string GetNonDescriptiveName(TCtrl ctrl)
{
    // Controller 7 gives "Ctrl 7" here, while GetName gives "Volume".
    return "Ctrl " + std::to_string(ctrl.fValue);
}
} // namespace MIDICtrl
