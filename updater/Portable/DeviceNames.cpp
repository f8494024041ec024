/*
 * Turns the family and variant numbers of an instrument into a display name by searching a
 * constant table with one row for each known family.
 */
#include "updater/Portable/DeviceNames.h"

#include <array>
#include <span>

namespace
{
struct SFamily
{
    NSVostrane::u8 fFamily;
    // Views one of the static arrays below, so the span never outlives its names.
    std::span<const char* const> fVariants;
    const char* fUnknown;
};

constexpr std::array<const char*, 1> kFamily5 = {"Zarn Velorix Q1"};
constexpr std::array<const char*, 3> kFamily6 = {"Zarn Velorix", "Zarn Velorix Stallo",
                                                 "Zarn Velorix Minnel"};
constexpr std::array<const char*, 2> kFamily7 = {"Zarn Velorix Q2", "Zarn Velorix Q2 Rack"};
constexpr std::array<const char*, 1> kFamily8 = {"Zarn Velorix Q3"};
constexpr std::array<const char*, 2> kFamily9 = {"Zarn Velorix Q4", "Zarn Velorix Q4 Rack"};
constexpr std::array<const char*, 4> kFamily10 = {
    "Zarn Velorix Q5", "Zarn Velorix Q5X", "Zarn Velorix Q5 Stallo", "Zarn Velorix Q5 Korvet"};

const std::array<SFamily, 6> kFamilies = {{
    {5, kFamily5, "Unknown Zarn Velorix Q1"},
    {6, kFamily6, "Unknown Zarn Velorix"},
    {7, kFamily7, "Unknown Zarn Velorix Q2"},
    {8, kFamily8, "Unknown Zarn Velorix Q3"},
    {9, kFamily9, "Unknown Zarn Velorix Q4"},
    {10, kFamily10, "Unknown Zarn Velorix Q5"},
}};
} // namespace

const char* GetDeviceName(NSVostrane::u8 family, NSVostrane::u8 variant)
{
    // The variant indexes the row's own list, and its size is tested first: family 7 has two
    // names, so variant 1 picks the second and variant 2 falls back to fUnknown.
    for (const SFamily& entry : kFamilies)
        if (entry.fFamily == family)
            return variant < entry.fVariants.size() ? entry.fVariants[variant] : entry.fUnknown;
    return "";
}
