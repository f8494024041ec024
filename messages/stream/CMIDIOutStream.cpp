#include "messages/stream/CMIDIOutStream.h"

#include "portable/Utility/XMStreamOverflow.h"

CMIDIOutStream::CMIDIOutStream(std::uint32_t size, unsigned char* buffer) : CBitStream(size, buffer)
{
}

void CMIDIOutStream::Initialize(unsigned char command, CMolecule::EMessageType type,
                                CMolecule::EMSBUsage usage)
{
    fMessageType = type;
    fMSBUsage = command >= 0x80 ? CMolecule::kMSBUsed : usage;
    fInitialized = true;
    // The command byte always goes into the first byte of the buffer.
    const std::uint64_t pos = GetPos();
    ResetIndex();
    PutUByte(command);
    SetPos(pos + 8);
}
