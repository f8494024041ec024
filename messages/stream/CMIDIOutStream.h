#pragma once

#include "messages/CMolecule.h"
#include "messages/stream/CBitStream.h"

#include <cstdint>

// The stream a molecule writes itself into: a bit stream that also carries
// the kind of the message and whether its bytes need converting to 7-bit
// bytes.
class CMIDIOutStream : public CBitStream
{
public:
    CMIDIOutStream(std::uint32_t size, unsigned char* buffer);

    // Stores the type and the usage (a command byte of 0x80 or above always
    // gives kMSBUsed), marks the stream initialised, stores the command byte
    // in the first byte of the buffer and advances by 8 bits. Called once, on
    // a fresh stream. Throws XMStreamOverflow on a buffer without room.
    void Initialize(unsigned char command, CMolecule::EMessageType type,
                    CMolecule::EMSBUsage usage);

    bool IsRealTime() const { return fMessageType == CMolecule::kRealTime; }
    bool IsRequest() const { return fMessageType == CMolecule::kRequest; }
    bool Need8To7Conversion() const { return fMSBUsage == CMolecule::kMSBUsed; }
    bool IsInitialized() const { return fInitialized; }

    // Record dumps set these directly and leave the stream uninitialised.
    CMolecule::EMessageType fMessageType = CMolecule::kOrdinary;
    CMolecule::EMSBUsage fMSBUsage = CMolecule::kMSBZero;

private:
    bool fInitialized = false;
};
