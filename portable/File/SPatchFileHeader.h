#pragma once

#include <cstdint>
#include <string>

class CFileByteStream;

// A variant of the format 3.1 head that carries a notes text. The two
// directions differ: Write puts the format line "Format=Zarn Velorix patch
// 3.1", the line "Version=11", the notes' length (an unsigned 16-bit word,
// 0 for more than 65,536 characters) and that many characters; Read takes
// one line (not examined), a byte into fHeadByte, 32 bytes skipped, the
// length word and a text of at most that length ending early at a zero
// byte. Both return the bytes of the stream used so far. Stream errors pass
// through.
struct SPatchFileHeader
{
    unsigned char fHeadByte = 0;
    std::string fNotes;

    SPatchFileHeader() = default;
    explicit SPatchFileHeader(CFileByteStream& stream) { Read(stream); }

    std::uint32_t Read(CFileByteStream& stream);
    std::uint32_t Write(CFileByteStream& stream) const;
    bool Verify() const { return true; }
    void SetNotes(const std::string& notes) { fNotes = notes; }
};
