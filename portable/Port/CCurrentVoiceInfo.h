#pragma once

#include "portable/Utility/CRange.h"

#include <array>
#include <cstdint>

// How many voices each slot A..D plays, as the instrument reports it. The
// slot count is the instrument's (1..4).
class CCurrentVoiceInfo
{
public:
    using TSlot = CRange<unsigned char, (unsigned char)0, 3, TagSlotNumber>;
    static constexpr std::size_t kMaxSlots = 4;
    static constexpr std::uint8_t kMaxVoices = 32;

    // The count is stored as given; every voice count 1.
    explicit CCurrentVoiceInfo(std::uint8_t count);
    CCurrentVoiceInfo(const CCurrentVoiceInfo&) = default;
    // Copies the voice counts of the first (source count) slots and sets the
    // rest to 1; the own count stays.
    CCurrentVoiceInfo& operator=(const CCurrentVoiceInfo& other);

    std::uint8_t GetSlotCount() const { return fCount; }
    // A number above 32 is stored as 32.
    void SetNumber(TSlot slot, std::uint8_t voices);
    std::uint8_t GetNumber(TSlot slot) const { return fVoices[slot.fValue]; }

private:
    std::uint8_t fCount;
    std::array<std::uint8_t, kMaxSlots> fVoices;
};
