/*
 * Sends an image held in memory to the instrument, one packet for each call of SendNextUSBsect.
 * That function is a state machine whose state lies in the SFileDesc: the first packet needs the
 * header loaded and the image checked, then come begin, data, end and closing. Image bytes are
 * read through dread, which moves mFileOffs, and each packet leaves through SendUSBdata, which
 * builds the frame in one shared static buffer. CRCinit must have filled the CRC table before the
 * first packet.
 */
#include "updater/Portable/OSTransfer.h"

#include "Vostrane/Core/files/CMemoryMedia.h"
#include "updater/Portable/UpdaterCRC.h"
#include "usb/CUSBManager.h"
#include "usb/XUSBError.h"

#include <algorithm>
#include <array>
#include <cstring>

using NSVostrane::u16;
using NSVostrane::u32;
using NSVostrane::u64;
using NSVostrane::u8;

SFileDesc gFileDesc;

namespace
{
// The length in front of a frame has 16 bits, so this is the largest total it can state.
constexpr long kMaxFrameSize = 65535;
constexpr u32 kCheckPieceSize = 1024;
// Used twice: as the load address in the begin packet, and in mStartAddr as the mark that the
// closing step was taken.
constexpr u32 kWholeImage = 0xFFFFFFFF;

// Main thread only: the framing buffer and the data packet.
std::array<u8, 65536> gFrameBuffer{};
std::array<u8, kDataPacketSize> gDataPacket{};

void Put16(u8* at, u16 value)
{
    at[0] = static_cast<u8>(value >> 8);
    at[1] = static_cast<u8>(value);
}

void Put32(u8* at, u32 value)
{
    at[0] = static_cast<u8>(value >> 24);
    at[1] = static_cast<u8>(value >> 16);
    at[2] = static_cast<u8>(value >> 8);
    at[3] = static_cast<u8>(value);
}

// The header fields, read through the framework's bounded stream (which
// throws on a read past the header's 724 bytes).
void DecodeHeader(SFileDesc* desc)
{
    NSVostrane::CMemoryMedia header(static_cast<NSVostrane::TMediaPos>(SOSData::kHeaderSize),
                                    desc->mHeaderBytes.data());
    SOSData& os = desc->mOSData;
    os.mVersion = header.Read16Bit();
    os.mType = header.ReadByte();
    header.ReadByte(); // pad
    os.mBuild = header.Read16Bit();
    os.mChks = header.Read16Bit();
    // The count is the byte just before the table, at offset 19, so the bytes from 8 to 18 are
    // skipped and the stream then stands at the first entry.
    header.SetPos(static_cast<NSVostrane::TMediaPos>(SOSData::kSectionTableOffset - 1));
    os.mSectCnt = header.ReadByte();
    // Every entry is decoded, whatever mSectCnt says; 20 + 16 * 44 = 724 ends exactly at the
    // header's end.
    for (SSectData& section : os.mSect)
    {
        header.Read(4, section.mName.data());
        section.mOffs = header.Read32Bit();
        section.mSize = header.Read32Bit();
        section.mAddr = header.Read32Bit();
        section.mChks = header.Read32Bit();
        section.mComprSize = header.Read32Bit();
        section.mComprChks = header.Read32Bit();
        header.SetRelativePos(16); // reserved
    }
}

bool IsCodeSection(const SSectData& section)
{
    return std::memcmp(section.mName.data(), "CODE", 4) == 0;
}

// The byte sum of `length` image bytes from `offset`, read in pieces.
std::optional<u32> SumOfBytes(SFileDesc* desc, u32 offset, u32 length)
{
    // Added in 64 bits: in 32 bits offset 0xFFFFFFF0 with length 0x20 would wrap to 0x10 and pass
    // the test.
    if (u64{offset} + length > desc->mFileLen)
        return std::nullopt;
    desc->mFileOffs = offset;
    std::array<u8, kCheckPieceSize> piece;
    u32 sum = 0;
    while (length > 0)
    {
        const u32 n = std::min(length, kCheckPieceSize);
        if (!dread(piece.data(), n, desc))
            return std::nullopt;
        for (u32 i = 0; i < n; ++i)
            sum += piece[i];
        length -= n;
    }
    return sum;
}
} // namespace

bool SendUSBdata(u8* payload, int len)
{
    if (payload == nullptr || len < 2)
        return false;
    const u16 crc = CRCget16(payload, static_cast<std::size_t>(len - 2));
    // Written into the caller's own payload, so its last two bytes must be spare.
    Put16(payload + len - 2, crc);
    const long total = static_cast<long>(len) + 2;
    if (total > kMaxFrameSize)
        return false;
    CUSBManager* manager = CUSBManager::gManager;
    if (manager == nullptr)
        return false;
    // The total counts these two bytes as well: a data packet of 16408 bytes gives 16410, sent as
    // 0x40 0x1A.
    Put16(gFrameBuffer.data(), static_cast<u16>(total));
    std::memcpy(gFrameBuffer.data() + 2, payload, static_cast<std::size_t>(len));
    try
    {
        return manager->TxData(kUpdaterUSBPort, gFrameBuffer.data(), total) == CUSBManager::kTxDone;
    }
    catch (const XUSBError&)
    {
        // No open port, or the pipe failed: the caller hears of it.
        return false;
    }
}

bool SendUSBrequest(u8 code)
{
    // The two zeros only make room for the CRC.
    std::array<u8, kRequestSize> request{code, 0, 0};
    return SendUSBdata(request.data(), kRequestSize);
}

bool dread(u8* buffer, u32 length, SFileDesc* desc)
{
    // The offset is tested first, so the subtraction cannot wrap; comparing with what is left also
    // avoids an overflowing sum.
    if (desc->mFileData == nullptr || desc->mFileOffs > desc->mFileLen ||
        length > desc->mFileLen - desc->mFileOffs)
        return false;
    std::memcpy(buffer, desc->mFileData + desc->mFileOffs, length);
    desc->mFileOffs += length;
    return true;
}

std::optional<u32> SwapAndCheckOSdata(SFileDesc* desc)
{
    DecodeHeader(desc);
    const SOSData& os = desc->mOSData;
    if (os.mSectCnt == 0 || os.mSectCnt > SOSData::kMaxSections)
        return std::nullopt;

    // When several sections are named "CODE", the last one gives the address.
    std::optional<u32> codeAddress;
    for (std::size_t i = 0; i < os.mSectCnt; ++i)
        if (IsCodeSection(os.mSect[i]))
            codeAddress = os.mSect[i].mAddr;

    u16 headerSum = 0;
    // The sum wraps at 16 bits and the header stores its complement: a sum of 0x1234 needs a
    // stored 0xEDCB.
    for (std::size_t i = SOSData::kChecksumStart; i < SOSData::kHeaderSize; ++i)
        headerSum = static_cast<u16>(headerSum + desc->mHeaderBytes[i]);
    if (os.mChks != static_cast<u16>(~headerSum) || !codeAddress)
        return std::nullopt;

    for (std::size_t i = 0; i < os.mSectCnt; ++i)
    {
        const SSectData& section = os.mSect[i];
        // A compressed section is checked in its stored form only; mChks is not compared for it.
        const bool compressed = section.mComprSize != 0;
        const std::optional<u32> sum =
            SumOfBytes(desc, section.mOffs, compressed ? section.mComprSize : section.mSize);
        if (!sum || (compressed ? section.mComprChks : section.mChks) != ~*sum)
            return std::nullopt;
    }
    return codeAddress;
}

EUSBSendResult SendNextUSBsect(SFileDesc* desc, int* length)
{
    *length = -1;
    SOSData& os = desc->mOSData;
    // The header is read from the current mFileOffs, so a transfer must start with both mBlock and
    // mFileOffs at 0.
    if (desc->mBlock == 0)
    {
        if (desc->mType != 0)
            return kSendError;
        if (!dread(desc->mHeaderBytes.data(), 3, desc) || desc->mHeaderBytes[2] != 1)
            return kSendError;
        if (!dread(desc->mHeaderBytes.data() + 3, SOSData::kHeaderSize - 3, desc))
            return kSendError;
        if (!SwapAndCheckOSdata(desc))
            return kSendError;
        // From here on the image goes out whole, in its stored form.
        os.mSect = {};
        // One section now stands for the whole file, with mOffs 0 from the reset above, while
        // mVersion and mBuild stay for the begin packet. An image of 40000 bytes thus takes one
        // begin, three data, one end and one closing packet.
        os.mSect[0].mName = {'-', '-', '-', '-'};
        os.mSect[0].mSize = desc->mFileLen;
        os.mSect[0].mAddr = kWholeImage;
        os.mSectCnt = 1;
        desc->mStartAddr = 0;
        desc->mCurSect = 0;
        desc->mNextSect = 0;
        desc->mCurLen = 0;
    }

    EUSBSendResult result = kSendError;
    int packetLength = 0;
    u8* packet = nullptr;
    std::array<u8, kBeginPacketSize> small{};
    if (desc->mCurSect == os.mSectCnt)
    {
        if (desc->mStartAddr == kWholeImage)
        {
            *length = 0;
            return kSendDone;
        }
        packet = small.data();
        packet[0] = kCodeClosing;
        packetLength = kClosingPacketSize;
        desc->mStartAddr = kWholeImage;
        result = kSendSavedOS;
    }
    else if (desc->mCurSect == desc->mNextSect)
    {
        const SSectData& section = os.mSect[desc->mCurSect];
        packet = small.data();
        packet[0] = kCodeBegin;
        Put16(packet + 2, os.mVersion);
        Put16(packet + 4, os.mBuild);
        Put32(packet + 6, section.mAddr);
        Put32(packet + 10, section.mSize);
        packetLength = kBeginPacketSize;
        desc->mCurLen = section.mSize;
        // Equal indexes mean that the section has not begun. Moving mNextSect one ahead leads to
        // the data steps, and the end step makes them equal again by raising mCurSect.
        desc->mNextSect = desc->mCurSect + 1;
        desc->mCurChks = 0;
        // The checks have moved the read position, so it is set back to the section's start.
        desc->mFileOffs = section.mOffs;
        result = kSendBegin;
    }
    else if (desc->mCurLen > 0)
    {
        // The packet keeps its full size even when fewer bytes remain, and n tells how many are
        // valid: 40000 bytes go as 16384, 16384 and 7232.
        const u32 n = std::min(desc->mCurLen, kDataChunkSize);
        packet = gDataPacket.data();
        u8* data = packet + kDataOffset;
        if (!dread(data, n, desc))
            return kSendError;
        // The bytes after the valid ones carry no meaning; cleared, so that
        // a frame depends on its own image bytes only.
        std::memset(data + n, 0, kDataChunkSize - n);
        for (u32 i = 0; i < n; ++i)
            desc->mCurChks += data[i];
        std::memset(packet, 0, kDataOffset);
        packet[0] = kCodeData;
        Put32(packet + 18, n);
        desc->mCurLen -= n;
        packetLength = kDataPacketSize;
        result = kSendData;
    }
    else
    {
        packet = small.data();
        packet[0] = kCodeEnd;
        // The plain sum goes out here, not its complement as in the image's own checksums.
        Put32(packet + 2, desc->mCurChks);
        packetLength = kEndPacketSize;
        ++desc->mCurSect;
        result = kSendEnd;
    }

    if (!SendUSBdata(packet, packetLength))
        return kSendError;
    ++desc->mBlock;
    *length = packetLength;
    return result;
}

void ClearTransferSource(SFileDesc* desc)
{
    // With no data pointer dread refuses every read; the section and packet counters keep their
    // values.
    desc->mFileData = nullptr;
    desc->mFileOffs = 0;
    desc->mFileLen = 0;
}
