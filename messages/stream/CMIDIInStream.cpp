/*
 * Takes the command from the buffer's first byte, whatever the position, then moves 8 bits on from
 * that position.
 */
#include "messages/stream/CMIDIInStream.h"

CMIDIInStream::CMIDIInStream(std::uint32_t size, unsigned char* buffer) : CBitStream(size, buffer)
{
}

unsigned char CMIDIInStream::CheckId(unsigned char)
{
    fIdChecked = true;
    const std::uint64_t pos = GetPos();
    ResetIndex();
    const unsigned char command = PeekUByte();
    SetPos(pos + 8);
    return command;
}
