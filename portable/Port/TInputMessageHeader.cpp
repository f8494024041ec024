/*
 * Converts a received message's header to and from its 12-byte form. Write and Read go byte by
 * byte through PutU32 and GetU32, so host byte order and struct padding play no part; their
 * offsets must stay the same.
 */
#include "portable/Port/TInputMessageHeader.h"

namespace
{
void PutU32(unsigned char* p, std::uint32_t v)
{
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

std::uint32_t GetU32(const unsigned char* p)
{
    // Each byte is widened first, as a plain byte would promote to int and shifting by 24 could
    // reach the sign bit.
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
           std::uint32_t{p[3]};
}
} // namespace

void TInputMessageHeader::Write(std::span<unsigned char, kHeaderSize> out) const
{
    PutU32(out.data(), fSize);
    out[4] = fSlot;
    out[5] = fSession;
    out[6] = fResponse;
    out[7] = fKind;
    PutU32(out.data() + 8, fReserved);
}

TInputMessageHeader TInputMessageHeader::Read(std::span<const unsigned char, kHeaderSize> in)
{
    TInputMessageHeader header;
    header.fSize = GetU32(in.data());
    header.fSlot = in[4];
    header.fSession = in[5];
    header.fResponse = in[6];
    header.fKind = in[7];
    header.fReserved = GetU32(in.data() + 8);
    return header;
}
