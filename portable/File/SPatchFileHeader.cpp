/*
 * Reads and writes a patch file head with notes; the layouts differ, so Read cannot take back what
 * Write puts.
 */
#include "portable/File/SPatchFileHeader.h"

#include "portable/File/CFileByteStream.h"

namespace
{
constexpr std::uint32_t kSkippedBytes = 32;
constexpr std::size_t kMaxNotesLength = 65536;
} // namespace

std::uint32_t SPatchFileHeader::Read(CFileByteStream& stream)
{
    std::string line;
    stream.GetLine(&line);
    fHeadByte = stream.GetUByte();
    stream.SkipBytes(kSkippedBytes);
    const unsigned short length = stream.GetUWord();
    fNotes = stream.GetString(length);
    return stream.GetUsedBytes();
}

std::uint32_t SPatchFileHeader::Write(CFileByteStream& stream) const
{
    stream.PutLine("Format=Zarn Velorix patch 3.1");
    stream.PutLine("Version=11");
    // Notes too long for the 16-bit word are dropped whole, not cut: 65,535 characters are
    // written, 65,536 give length 0.
    const auto length =
        static_cast<unsigned short>(fNotes.size() <= kMaxNotesLength ? fNotes.size() : 0);
    stream.PutUWord(length);
    stream.PutString(fNotes, length);
    return stream.GetUsedBytes();
}
