#pragma once

#include "Vostrane/Core/files/CVersion.h"
#include "Vostrane/Core/support/IntTypes.h"

// A 256-byte header of a code, a version and a text; all numbers big-endian:
// bytes 0-3 the code, 4-8 the version in its stored form, 9-137 the text (at
// most 128 characters, line feeds dropped, then zero bytes), 138-255 zero.
namespace NSVostrane
{

class CMedia;

class CFileBinary
{
public:
    static constexpr int kPackedSize = 256;
    static constexpr int kMaxPackedTextLength = 128;
    static constexpr int kMaxTextLength = 246;

    // Keeps at most 246 characters of the text.
    CFileBinary(u32 code, const CVersion* version, const char* text);
    explicit CFileBinary(const u8* packed);
    // Reads the 256 bytes from the stream.
    explicit CFileBinary(CMedia* media);

    void Pack(u8* out) const;
    // The code, the version (left as it is when its marker is wrong) and the
    // text up to a zero byte or 128 characters.
    void Unpack(const u8* in);
    void Write(CMedia* media) const;

private:
    u32 fCode = 0;
    CVersion fVersion;
    char fText[kMaxTextLength + 1] = {};
};

} // namespace NSVostrane
