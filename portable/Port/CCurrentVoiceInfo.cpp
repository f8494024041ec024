/*
 * Keeps a voice count per slot, capped at 32, with 1 for slots that have no count of their own.
 */
#include "portable/Port/CCurrentVoiceInfo.h"

#include <algorithm>

CCurrentVoiceInfo::CCurrentVoiceInfo(std::uint8_t count) : fCount(count)
{
    fVoices.fill(1);
}

CCurrentVoiceInfo& CCurrentVoiceInfo::operator=(const CCurrentVoiceInfo& other)
{
    // Limits a larger source count to the array's four elements.
    const std::size_t copied = std::min<std::size_t>(other.fCount, kMaxSlots);
    for (std::size_t i = 0; i < kMaxSlots; ++i)
        fVoices[i] = i < copied ? other.fVoices[i] : 1;
    return *this;
}

void CCurrentVoiceInfo::SetNumber(TSlot slot, std::uint8_t voices)
{
    fVoices[slot.fValue] = std::min(voices, kMaxVoices);
}
