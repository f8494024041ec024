/*
 * Translates between synth messages and MIDI SysEx bytes in both directions. PackSysex sizes an
 * outgoing COutputMessage with GetSysexLength, then writes head, data and checksum, sending the
 * data through Convert8To7 when NeedsPacking says so. For incoming bytes, Layout finds where the
 * data end, and IsBlinkSysex, IsMIDICheckSumOK, GetHeaderFromSysex and UnpackSysex build on its
 * result. ConvertSysex runs these in turn and writes header and data as one block. No state is
 * kept between calls.
 */
#include "portable/Port/SysexCodec.h"

#include "messages/stream/CRC.h"
#include "portable/Port/COutputMessage.h"
#include "portable/Utility/XMStreamOverflow.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace SysexCodec
{
namespace
{
constexpr std::size_t kBlockHeaderSize = TInputMessageHeader::kHeaderSize;

// Where the parts of a whole received message lie.
struct SLayout
{
    bool fVersion = false;
    bool fPacked = false;
    bool fCheckSum = false;
    std::size_t fDataEnd = kHeadLength; // the data are bytes kHeadLength .. fDataEnd - 1
};

bool IsWhole(std::span<const std::uint8_t> sysex)
{
    return sysex.size() >= kMinimumLength && sysex.front() == kMidiSysex &&
           sysex.back() == kMidiEofSysex;
}

bool IsOurs(std::span<const std::uint8_t> sysex)
{
    // The length test comes first so that bytes 1 to 4 exist; callers read bytes 2 and 4 on the
    // strength of it.
    return sysex.size() > 4 && sysex[1] == kMidiDrovak && sysex[3] == kMidiVelorixId;
}

// A whole Velorix message or version reply whose head and checksum fit;
// none for anything else.
std::optional<SLayout> Layout(std::span<const std::uint8_t> sysex)
{
    // The checksum runs over a count of int.
    if (!IsWhole(sysex) || sysex.size() > static_cast<std::size_t>(INT32_MAX))
        return std::nullopt;
    SLayout layout;
    if (IsVersionSysex(sysex))
    {
        layout.fVersion = true;
        layout.fDataEnd = sysex.size() - 1;
        return layout;
    }
    if (!IsVelorixSysex(sysex))
        return std::nullopt;
    layout.fPacked = (sysex[2] & kSysex8To7Flag) != 0;
    layout.fCheckSum = (sysex[2] & kSysexCheckSumFlag) != 0;
    // The tail is the 0xF7 plus two checksum bytes if flagged, so a flagged message needs at least
    // 8 bytes. This keeps fDataEnd at kHeadLength or above, and the subtraction in DataLength
    // cannot wrap.
    const std::size_t tail = 1 + (layout.fCheckSum ? kCheckSumLength : 0);
    if (sysex.size() < kHeadLength + tail)
        return std::nullopt;
    layout.fDataEnd = sysex.size() - tail;
    return layout;
}

std::size_t DataLength(const SLayout& layout)
{
    const std::size_t n = layout.fDataEnd - kHeadLength;
    if (layout.fVersion)
        return kVersionDataLength;
    return layout.fPacked ? GetUnpackedSysexSize(n) : n;
}

// GetSysexLength and PackSysex both ask this, so the computed length and the bytes written agree.
bool NeedsPacking(const COutputMessage& message, std::span<const std::uint8_t> data)
{
    return message.Need8to7Conversion() ||
           std::any_of(data.begin(), data.end(), [](std::uint8_t b) { return (b & 0x80) != 0; });
}

std::span<const std::uint8_t> DataOf(const COutputMessage& message)
{
    // The size is signed, so it is tested before the cast; a negative one would turn into a huge
    // count.
    if (message.GetData() == nullptr || message.GetSize() <= 0)
        return {};
    return {message.GetData(), static_cast<std::size_t>(message.GetSize())};
}

std::uint16_t Crc(std::span<const std::uint8_t> bytes)
{
    return CRC_Get16(bytes.data(), static_cast<int>(bytes.size()), 0);
}
} // namespace

std::size_t GetPackedSysexSize(std::size_t n)
{
    // Rounds up: 7 bytes give 62 / 7 = 8, and 1 byte gives 14 / 7 = 2.
    return (n * 8 + 6) / 7;
}

std::size_t GetUnpackedSysexSize(std::size_t n)
{
    // Not the exact inverse of GetPackedSysexSize: 1 byte packs to 2, which count as 2 here.
    // Unless the original length is a multiple of 7, the unpacked data end in one extra zero byte.
    return n - n / 8;
}

std::size_t Convert8To7(std::span<const std::uint8_t> data, std::span<std::uint8_t> out)
{
    const std::size_t length = GetPackedSysexSize(data.size());
    if (out.size() < length)
        throw XMStreamOverflow();
    std::uint32_t bits = 0; // the bits not written yet, in the low `count` bits
    unsigned count = 0;
    std::size_t at = 0;
    for (const std::uint8_t byte : data)
    {
        bits = bits << 8 | byte;
        count += 8;
        // Up to 6 bits are left from before, so 14 can be waiting and two groups come out; this
        // happens on each seventh byte.
        while (count >= 7)
        {
            count -= 7;
            out[at++] = static_cast<std::uint8_t>(bits >> count & 0x7F);
        }
        bits &= (1u << count) - 1;
    }
    // The leftover bits move to the top of the last group: 0x81 becomes 0x40, 0x40.
    if (count > 0)
        out[at++] = static_cast<std::uint8_t>(bits << (7 - count) & 0x7F);
    return at;
}

std::size_t Convert7To8(std::span<const std::uint8_t> packed, std::span<std::uint8_t> out)
{
    const std::size_t length = GetUnpackedSysexSize(packed.size());
    if (out.size() < length)
        throw XMStreamOverflow();
    std::uint32_t bits = 0;
    unsigned count = 0;
    std::size_t at = 0;
    for (const std::uint8_t byte : packed)
    {
        bits = bits << 7 | (byte & 0x7Fu);
        count += 7;
        // At most 7 bits are left over, so adding 7 never completes two bytes.
        if (count >= 8)
        {
            count -= 8;
            out[at++] = static_cast<std::uint8_t>(bits >> count);
        }
        bits &= (1u << count) - 1;
    }
    // For 0x40, 0x40 the output is 0x81, then 0x00 from the 6 leftover padding bits.
    if (count > 0)
        out[at++] = static_cast<std::uint8_t>(bits << (8 - count));
    return at;
}

std::size_t GetSysexLength(const COutputMessage& message)
{
    if (message.IsVersion())
        return kVersionRequestLength;
    const std::span<const std::uint8_t> data = DataOf(message);
    const std::size_t body =
        NeedsPacking(message, data) ? GetPackedSysexSize(data.size()) : data.size();
    // Three bytes below 0x80 with a checksum take 5 + 3 + 2 + 1 = 11; if one has bit 7 set, they
    // pack to 4 and the total is 12.
    return kHeadLength + body + (message.IsRealtime() ? 0 : kCheckSumLength) + 1;
}

std::size_t PackSysex(const COutputMessage& message, std::uint8_t versionMajor,
                      std::uint8_t versionMinor, std::span<std::uint8_t> out)
{
    const std::size_t length = GetSysexLength(message);
    if (out.size() < length)
        throw XMStreamOverflow();
    out[0] = kMidiSysex;
    out[1] = kMidiDrovak;
    out[3] = kMidiVelorixId;
    if (message.IsVersion())
    {
        out[2] = 0;
        out[4] = kMesVersionRequest;
        out[5] = static_cast<std::uint8_t>(versionMajor & 0x7F);
        out[6] = static_cast<std::uint8_t>(versionMinor & 0x7F);
        out[7] = kMidiEofSysex;
        return length;
    }
    const std::span<const std::uint8_t> data = DataOf(message);
    const bool packed = NeedsPacking(message, data);
    const bool checkSum = !message.IsRealtime();
    // A slot value of 4 masks to 0, so it goes out with the same bits as slot 0.
    auto flags = static_cast<std::uint8_t>(kSysexNewSyntaxFlag |
                                           (message.GetSlot().fValue & kSysexChannelMask));
    if (message.IsBubbleBegin())
        flags |= kSysexBubbleBeginFlag;
    if (message.IsBubbleEnd())
        flags |= kSysexBubbleEndFlag;
    if (packed)
        flags |= kSysex8To7Flag;
    if (checkSum)
        flags |= kSysexCheckSumFlag;
    out[2] = flags;
    // The count keeps 6 bits, which leaves bit 7 clear: 5 molecules give 0x45.
    out[4] = message.IsVoidSession()
                 ? static_cast<std::uint8_t>(kSysexVoidSessionFlag |
                                             (message.GetMoleculeCount() & kSysexCountMask))
                 : message.GetSessionNumber();
    std::size_t at = kHeadLength;
    if (packed)
        at += Convert8To7(data, out.subspan(at));
    else
        at = static_cast<std::size_t>(std::copy(data.begin(), data.end(), out.begin() + at) -
                                      out.begin());
    if (checkSum)
    {
        // Head and data must be complete here, since the CRC covers them. Only its low 14 bits
        // travel: 0xABCD is sent as 0x57, 0x4D.
        const std::uint16_t crc = Crc(out.first(at));
        out[at++] = static_cast<std::uint8_t>(crc >> 7 & 0x7F);
        out[at++] = static_cast<std::uint8_t>(crc & 0x7F);
    }
    out[at++] = kMidiEofSysex;
    return at;
}

bool IsVelorixSysex(std::span<const std::uint8_t> sysex)
{
    return IsOurs(sysex) && (sysex[2] & kSysexNewSyntaxFlag) != 0;
}

bool IsVersionSysex(std::span<const std::uint8_t> sysex)
{
    constexpr std::size_t kShortest = kHeadLength + kVersionDataShort + 1;
    constexpr std::size_t kLongest = kHeadLength + kVersionDataLength + 1;
    return sysex.size() >= kShortest && sysex.size() <= kLongest && IsOurs(sysex) &&
           sysex[2] == 0 && sysex[4] == kMesVersionInfo;
}

bool IsBlinkSysex(std::span<const std::uint8_t> sysex)
{
    const std::optional<SLayout> layout = Layout(sysex);
    // Without data, byte 5 would be a checksum byte or the 0xF7, not a command.
    if (!layout || layout->fVersion || layout->fPacked || layout->fDataEnd <= kHeadLength)
        return false;
    const std::uint8_t command = sysex[kHeadLength];
    return command == kMesBlinkDualBit || command == kMesBlinkMultiBit;
}

bool IsMIDICheckSumOK(std::span<const std::uint8_t> sysex)
{
    const std::optional<SLayout> layout = Layout(sysex);
    if (!layout)
        return false;
    // A version reply passes here too, because Layout leaves its fCheckSum false.
    if (!layout->fCheckSum)
        return true;
    const std::uint16_t crc = Crc(sysex.first(layout->fDataEnd));
    return sysex[layout->fDataEnd] == (crc >> 7 & 0x7F) &&
           sysex[layout->fDataEnd + 1] == (crc & 0x7F);
}

std::optional<TInputMessageHeader> GetHeaderFromSysex(std::span<const std::uint8_t> sysex)
{
    const std::optional<SLayout> layout = Layout(sysex);
    if (!layout)
        return std::nullopt;
    const std::size_t data = DataLength(*layout);
    if (data > std::numeric_limits<std::uint32_t>::max() - kBlockHeaderSize)
        return std::nullopt;
    TInputMessageHeader header;
    header.fSize = static_cast<std::uint32_t>(kBlockHeaderSize + data);
    // In a version reply byte 2 is zero and byte 4 is kMesVersionInfo, so slot and response become
    // 0 and the session 1.
    header.fSlot = static_cast<std::uint8_t>(sysex[2] & kSysexChannelMask);
    header.fSession = sysex[4];
    header.fResponse = (sysex[2] & kSysexBufferEmptyFlag) != 0 ? 1 : 0;
    if (layout->fVersion)
        header.fKind = TInputMessageHeader::kKindVersion;
    else if (IsBlinkSysex(sysex))
        header.fKind = TInputMessageHeader::kKindBlink;
    return header;
}

std::optional<std::size_t> UnpackSysex(std::span<const std::uint8_t> sysex,
                                       std::span<std::uint8_t> out)
{
    const std::optional<SLayout> layout = Layout(sysex);
    if (!layout)
        return std::nullopt;
    const std::size_t length = DataLength(*layout);
    if (length > out.size())
        return std::nullopt;
    const std::span<const std::uint8_t> data =
        sysex.subspan(kHeadLength, layout->fDataEnd - kHeadLength);
    if (layout->fPacked)
        return Convert7To8(data, out);
    std::copy(data.begin(), data.end(), out.begin());
    // Only an 11-byte version reply leaves a gap to fill; otherwise length equals data.size().
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(data.size()),
              out.begin() + static_cast<std::ptrdiff_t>(length), std::uint8_t{0});
    return length;
}

std::size_t ConvertSysex(std::span<const std::uint8_t> sysex, std::span<std::uint8_t> staging)
{
    const std::optional<TInputMessageHeader> header = GetHeaderFromSysex(sysex);
    // The size test precedes the unpacking, so staging holds at least the 12 header bytes and the
    // subspan below stays in range.
    if (!header || header->fSize > staging.size() || !IsMIDICheckSumOK(sysex))
        return 0;
    const std::optional<std::size_t> data = UnpackSysex(sysex, staging.subspan(kBlockHeaderSize));
    if (!data || *data != header->fSize - kBlockHeaderSize)
        return 0;
    // Written last, once the data length matches the header. Five unpacked data bytes make a block
    // of 17.
    header->Write(staging.first<kBlockHeaderSize>());
    return header->fSize;
}
} // namespace SysexCodec
