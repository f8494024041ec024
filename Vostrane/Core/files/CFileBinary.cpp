/*
 * Converts a code, a version and a text to and from one fixed-size record, in memory or through a
 * media stream. The stream paths go through a stack buffer and share Pack and Unpack, so the
 * layout is handled in those two alone. The text kept in memory may be longer than its stored
 * form, so a round trip can shorten it.
 */
#include "Vostrane/Core/files/CFileBinary.h"

#include "Vostrane/Core/files/CMedia.h"

#include <cstring>

namespace NSVostrane
{

namespace
{

constexpr int kTextOffset = 9;

} // namespace

CFileBinary::CFileBinary(u32 code, const CVersion* version, const char* text)
    : fCode(code), fVersion(*version)
{
    if (text != nullptr)
        std::strncpy(fText, text, kMaxTextLength);
}

CFileBinary::CFileBinary(const u8* packed)
{
    Unpack(packed);
}

CFileBinary::CFileBinary(CMedia* media)
{
    u8 packed[kPackedSize];
    media->Read(kPackedSize, packed);
    Unpack(packed);
}

void CFileBinary::Pack(u8* out) const
{
    std::memset(out, 0, kPackedSize);
    out[0] = static_cast<u8>(fCode >> 24);
    out[1] = static_cast<u8>(fCode >> 16);
    out[2] = static_cast<u8>(fCode >> 8);
    out[3] = static_cast<u8>(fCode);
    fVersion.Pack(out + 4);
    int written = 0;
    // The limit counts characters written, not read, so dropped line feeds take no room: "a\nb" is
    // stored as "ab".
    for (const char* c = fText; *c != 0 && written < kMaxPackedTextLength; ++c)
        if (*c != '\n')
            out[kTextOffset + written++] = static_cast<u8>(*c);
}

void CFileBinary::Unpack(const u8* in)
{
    fCode = (static_cast<u32>(in[0]) << 24) | (static_cast<u32>(in[1]) << 16) |
            (static_cast<u32>(in[2]) << 8) | in[3];
    fVersion.Unpack(in + 4);
    std::memset(fText, 0, sizeof fText);
    for (int i = 0; i < kMaxPackedTextLength && in[kTextOffset + i] != 0; ++i)
        fText[i] = static_cast<char>(in[kTextOffset + i]);
}

void CFileBinary::Write(CMedia* media) const
{
    u8 packed[kPackedSize];
    Pack(packed);
    media->Write(kPackedSize, packed);
}

} // namespace NSVostrane
