/*
 * Narrows the result byte while it is read and hands the message to the synth.
 */
#include "messages/flash/CMFlashCommandResult.h"

#include "portable/Port/CSynth.h"

std::uint32_t CMFlashCommandResult::KnownResult(unsigned char result)
{
    // A 3 fails this test too and still comes out as 3.
    const bool known = result <= 2 || result == 4 || result == 5;
    return known ? result : 3;
}

void CMFlashCommandResult::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashCommandResult(*this);
}
