/*
 * Decodes a received version record into an SVersionMessage. Decode checks the length, caps the
 * bytes at 64 and reads each field at its fixed offset through CRecordReader, which checks the
 * bounds and joins the big-endian bytes.
 */
#include "portable/Port/SVersionMessage.h"

namespace
{
// A bounded reader over the bytes that arrived: a field that does not lie
// wholly inside them reads as 0.
class CRecordReader
{
public:
    explicit CRecordReader(std::span<const unsigned char> bytes) : fBytes(bytes) {}

    std::uint8_t U8(std::size_t at) const { return at < fBytes.size() ? fBytes[at] : 0; }
    std::uint16_t U16(std::size_t at) const
    {
        if (at + 2 > fBytes.size())
            return 0;
        return static_cast<std::uint16_t>(fBytes[at] << 8 | fBytes[at + 1]);
    }
    std::uint32_t U32(std::size_t at) const
    {
        // A field cut short reads as 0 as a whole: with 28 bytes, U32(26) is 0, not its upper
        // half.
        if (at + 4 > fBytes.size())
            return 0;
        return std::uint32_t{U16(at)} << 16 | U16(at + 2);
    }

private:
    std::span<const unsigned char> fBytes;
};
} // namespace

SVersionMessage SVersionMessage::Decode(std::span<const unsigned char> bytes)
{
    SVersionMessage record;
    if (bytes.size() < kMinimumLength)
        return record;
    // A 12-byte record fills the fields up to fProtocol and leaves fDword26 and fBuild 0.
    const CRecordReader reader(bytes.first(bytes.size() < kLength ? bytes.size() : kLength));
    record.fType = reader.U8(0);
    record.fFamily = reader.U8(1);
    record.fVariant = reader.U8(2);
    record.fMode = reader.U8(3);
    record.fWord4 = reader.U16(4);
    record.fOsVersion = reader.U16(6);
    record.fProtocol = reader.U16(8);
    record.fDword26 = reader.U32(26);
    record.fBuild = reader.U16(32);
    return record;
}
