/*
 * Reads the head of a patch dump strictly front to back, so each field is found only because the
 * steps before it consumed their exact byte counts.
 */
#include "portable/File/CHeaderSyxFile_0.h"

#include "portable/File/CFileByteStream.h"

namespace
{
constexpr std::uint32_t kDroppedBytes = 2;
constexpr std::uint32_t kSkippedBytes = 16;
constexpr unsigned char kOneVariantByte = 0x20;
constexpr unsigned char kTwoVariantBytes = 0x21;
} // namespace

unsigned char CHeaderSyxFile_0::Read(CFileByteStream& stream)
{
    stream.SkipBytes(kDroppedBytes);
    for (unsigned char& kept : fKept)
    {
        kept = stream.GetUByte();
    }
    // With 0x20 or 0x21 the name starts 8 bytes into the head, otherwise 6 bytes in.
    if (fKept[2] == kOneVariantByte)
    {
        fVariant1 = stream.GetUByte();
        stream.GetUByte();
    }
    else if (fKept[2] == kTwoVariantBytes)
    {
        fVariant1 = stream.GetUByte();
        fVariant2 = stream.GetUByte();
    }
    fName = stream.GetStringFixLength(kNameLength);
    stream.SkipBytes(kSkippedBytes);
    fClosing = stream.GetUByte();
    return fClosing;
}
