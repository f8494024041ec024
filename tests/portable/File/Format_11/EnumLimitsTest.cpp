/*
 * Checks through one table that the enumeration limits of Format_11 return their argument
 * unchanged, even for values beyond the named ones, and that Limit_TMIDIChannel keeps only the low
 * 8 bits. None of these functions therefore clamps or reports a value that is out of range.
 */
#include "portable/File/Format_11/EnumLimits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace
{
// Casts to the enumeration and back, so that limits over different enumerations share the integer
// signature of the table.
template <class TEnum> std::int64_t Through(TEnum (*limit)(TEnum), std::int64_t value)
{
    return static_cast<std::int64_t>(limit(static_cast<TEnum>(value)));
}
} // namespace

TEST(EnumLimits, EnumerationsPassUnchangedAndTheChannelKeepsItsLowByte)
{
    using namespace Format_11;
    // The channel rows show a cut rather than a clamp: 0x1234 gives 0x34, and 256 gives 0 instead
    // of 255.
    const struct
    {
        const char* what;
        std::function<std::int64_t(std::int64_t)> limit;
        std::int64_t value;
        std::int64_t limited;
    } cases[] = {
        {"cable colour", [](std::int64_t v) { return Through(Limit_ECableColor, v); }, 6, 6},
        {"cable colour beyond its names",
         [](std::int64_t v) { return Through(Limit_ECableColor, v); }, 9, 9},
        {"module colour", [](std::int64_t v) { return Through(Limit_EModuleColor, v); }, 24, 24},
        {"assign type", [](std::int64_t v) { return Through(Limit_EDeviceAssignType, v); }, 3, 3},
        {"category", [](std::int64_t v) { return Through(Limit_ECategory, v); }, 200, 200},
        {"clock state", [](std::int64_t v) { return Through(Limit_EMIDIClockState, v); }, -1, -1},
        {"band width", [](std::int64_t v) { return Through(Limit_EModuleBandWidth, v); }, 1, 1},
        {"band width beyond its names",
         [](std::int64_t v) { return Through(Limit_EModuleBandWidth, v); }, 5, 5},
        {"MIDI channel", [](std::int64_t v) { return std::int64_t{Limit_TMIDIChannel(v)}; }, 15,
         15},
        {"MIDI channel above a byte",
         [](std::int64_t v) { return std::int64_t{Limit_TMIDIChannel(v)}; }, 0x1234, 0x34},
        {"MIDI channel 256", [](std::int64_t v) { return std::int64_t{Limit_TMIDIChannel(v)}; },
         256, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.limit(c.value), c.limited) << c.what;
    // This also requires Limit_TMIDIChannel to stay usable in constant expressions.
    static_assert(Limit_TMIDIChannel(0x1FF) == 0xFF);
}
