/*
 * Limits a received flash usage to 1000 per mille and hands the stored value to the synth.
 */
#include "messages/flash/CMFlashUsageDump.h"

#include "portable/Port/CSynth.h"

#include <algorithm>

std::uint16_t CMFlashUsageDump::UsageOf(unsigned number)
{
    // The clamp comes before the narrowing cast: bytes 0x7F 0x7F give 16383, which is kept as
    // 1000.
    return static_cast<std::uint16_t>(std::min<unsigned>(number, CMFlashUsageDump::kMaxUsage));
}

void CMFlashUsageDump::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashUsageDump(fUsage);
}
