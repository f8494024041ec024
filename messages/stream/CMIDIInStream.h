#pragma once

#include "messages/stream/CBitStream.h"

#include <cstdint>

// The stream a molecule reads itself from: received bytes that start with
// the molecule's command byte.
class CMIDIInStream : public CBitStream
{
public:
    CMIDIInStream(std::uint32_t size, unsigned char* buffer);

    // Marks the command byte as consumed, moves past it and returns it. The
    // factory already chose the class by that byte, so `id` is not compared.
    // Throws XMStreamOverflow on an empty stream.
    unsigned char CheckId(unsigned char id);

    bool IsIdChecked() const { return fIdChecked; }

private:
    bool fIdChecked = false;
};
