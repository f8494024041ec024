/*
 * Checks each frame the host writes, answers its status, identity and reboot requests, and
 * rebuilds a transferred image in the record. Frame is the way in: it records the frame, checks
 * length and CRC, then answers a request itself or, in boot mode, hands a transfer packet to
 * Transfer. fStage holds how far a transfer has come and, except for a begin packet, decides
 * whether a packet is accepted. Nothing is thrown for a bad frame: Fault records it and may queue
 * an error reply. The caller carries out the replies and the leaving described in SOutcome.
 */
#include "tests/sim/CSimBootLoader.h"

#include <algorithm>

namespace
{
// The sizes count a payload from its code to its CRC, without the frame's length word. A request
// is thus 1 code byte and 2 CRC bytes.
constexpr std::size_t kRequestSize = 3;
constexpr std::size_t kBeginSize = 32;
// 22 bytes before the data, 16384 data bytes and 2 CRC bytes. Even a packet with fewer data bytes
// must have this full size.
constexpr std::size_t kDataSize = 16408;
constexpr std::size_t kEndSize = 24;
constexpr std::size_t kClosingSize = 20;
constexpr std::uint32_t kMaxCount = 16384;
constexpr std::size_t kDataOffset = 22;
// Limits the memory set aside on the word of a begin packet, whose 32-bit size could ask for
// nearly 4 GiB. A larger image still grows as its bytes arrive.
constexpr std::size_t kMaxReserve = 64u << 20;

// High byte first: 0x12, 0x34 gives 0x1234. The span must hold two bytes, as nothing here checks
// it.
std::uint16_t Get16(std::span<const std::uint8_t> at)
{
    return static_cast<std::uint16_t>(at[0] << 8 | at[1]);
}

std::uint32_t Get32(std::span<const std::uint8_t> at)
{
    return static_cast<std::uint32_t>(Get16(at)) << 16 | Get16(at.subspan(2));
}

// Must be the last step of building a message, since the CRC covers all the bytes present at the
// call. It goes out high byte first, the order Get16 reads.
void AppendCrc(std::vector<std::uint8_t>& message)
{
    const std::uint16_t crc = CSimBootLoader::Crc16(message);
    message.push_back(static_cast<std::uint8_t>(crc >> 8));
    message.push_back(static_cast<std::uint8_t>(crc));
}
} // namespace

CSimBootLoader::EMode CSimBootLoader::ModeOf(std::uint8_t mode)
{
    return mode == 1 ? EMode::kBoot : mode == 2 ? EMode::kTest : EMode::kOS;
}

// Each byte enters at the top of the register and is shifted out bit by bit, with 0x1021 mixed in
// whenever a set bit leaves. For the single byte 0x01, the register starts at 0x0100, reaches
// 0x8000 after seven shifts, and the eighth leaves 0x1021. No bytes give 0.
std::uint16_t CSimBootLoader::Crc16(std::span<const std::uint8_t> bytes)
{
    unsigned crc = 0;
    for (const std::uint8_t byte : bytes)
    {
        crc ^= static_cast<unsigned>(byte) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) != 0 ? ((crc << 1) ^ 0x1021) & 0xFFFF : (crc << 1) & 0xFFFF;
    }
    return static_cast<std::uint16_t>(crc);
}

std::vector<std::uint8_t> CSimBootLoader::StatusReply(std::uint8_t error, std::string_view text)
{
    std::vector<std::uint8_t> message = {0x81, error};
    // The 3 is for the closing zero and the two CRC bytes: "Ready" makes a message of 2 + 5 + 3 =
    // 10 bytes.
    message.reserve(message.size() + text.size() + 3);
    message.insert(message.end(), text.begin(), text.end());
    message.push_back(0);
    AppendCrc(message);
    return message;
}

std::vector<std::uint8_t> CSimBootLoader::ProgressReply(std::uint16_t progress)
{
    std::vector<std::uint8_t> message = {0x82, 0, static_cast<std::uint8_t>(progress >> 8),
                                         static_cast<std::uint8_t>(progress)};
    AppendCrc(message);
    return message;
}

bool CSimBootLoader::IsUpdaterFrame(std::span<const std::uint8_t> frame, EMode mode)
{
    if (mode == EMode::kBoot)
        return true;
    if (frame.size() < 3)
        return false;
    // The code follows the two-byte length word. The identity request 0x80 is not listed, so
    // outside boot mode it counts as the editor protocol's.
    switch (frame[2])
    {
    case 0x81:
    case 0x83:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0E:
        return true;
    default:
        return false;
    }
}

void CSimBootLoader::Fault(EFault fault, SOutcome& outcome)
{
    fRecord.fFaults.push_back(fault);
    // A loader says so when a packet does not fit; a damaged frame is only
    // dropped (the host cannot be told which frame it was).
    if (fault != EFault::kBadLength && fault != EFault::kBadCrc)
        outcome.fReplies.push_back(StatusReply(1, "Bad packet"));
}

CSimBootLoader::SOutcome CSimBootLoader::Frame(std::span<const std::uint8_t> frame, EMode mode,
                                               const std::vector<std::uint8_t>& identity)
{
    SOutcome outcome;
    fRecord.fFrames.emplace_back(frame.begin(), frame.end());
    // The smallest frame is length word, code and CRC, 5 bytes, and the length word counts itself.
    // Checking the size first keeps the reads below inside the frame.
    if (frame.size() < 5 || Get16(frame) != frame.size())
    {
        Fault(EFault::kBadLength, outcome);
        return outcome;
    }
    const std::span<const std::uint8_t> payload = frame.subspan(2);
    // The CRC covers neither itself nor the length word.
    if (Crc16(payload.first(payload.size() - 2)) != Get16(payload.last(2)))
    {
        Fault(EFault::kBadCrc, outcome);
        return outcome;
    }

    const std::uint8_t code = payload[0];
    // Requests are sized before they are counted, so a malformed one shows up as a fault and not
    // in the request counts.
    switch (code)
    {
    case 0x80:
    case 0x81:
    case 0x83:
        if (payload.size() != kRequestSize)
        {
            Fault(EFault::kBadSize, outcome);
            return outcome;
        }
        break;
    default:
        break;
    }
    switch (code)
    {
    case 0x80:
        ++fRecord.fIdentityRequests;
        outcome.fReplies.push_back(identity);
        return outcome;
    case 0x81:
        ++fRecord.fStatusRequests;
        outcome.fReplies.push_back(StatusReply(fScript.fStatusError, fScript.fStatusText));
        return outcome;
    case 0x83:
        ++fRecord.fRebootRequests;
        if (fScript.fIgnoreReboot)
            return outcome;
        outcome.fLeave = true;
        outcome.fReturnAfterMs = fScript.fRebootDelayMs;
        outcome.fReturnMode = EMode::kBoot;
        // A reboot drops a transfer under way; data packets need a new begin packet afterwards.
        fStage = EStage::kIdle;
        return outcome;
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0E:
        if (mode != EMode::kBoot)
            Fault(EFault::kNotInBootMode, outcome);
        else
            Transfer(code, payload, outcome);
        return outcome;
    default:
        Fault(EFault::kUnknownCode, outcome);
        return outcome;
    }
}

void CSimBootLoader::Transfer(std::uint8_t code, std::span<const std::uint8_t> payload,
                              SOutcome& outcome)
{
    const std::size_t expected = code == 0x0A   ? kBeginSize
                                 : code == 0x0B ? kDataSize
                                 : code == 0x0C ? kEndSize
                                                : kClosingSize;
    if (payload.size() != expected)
    {
        Fault(EFault::kBadSize, outcome);
        return;
    }
    SRecord& r = fRecord;
    switch (code)
    {
    case 0x0A:
        // A begin packet is taken at any stage and starts over, so the results of an earlier
        // transfer must all be cleared here.
        r.fBegun = true;
        r.fVersion = Get16(payload.subspan(2));
        r.fBuild = Get16(payload.subspan(4));
        r.fAddress = Get32(payload.subspan(6));
        r.fSize = Get32(payload.subspan(10));
        r.fImage.clear();
        r.fImage.reserve(std::min<std::size_t>(r.fSize, kMaxReserve));
        r.fSum = 0;
        r.fDataCounts.clear();
        r.fEndOk = false;
        r.fEndSum = 0;
        r.fSaved = false;
        fStage = EStage::kReceiving;
        return;
    case 0x0B:
    {
        if (fStage != EStage::kReceiving)
        {
            Fault(EFault::kOutOfOrder, outcome);
            return;
        }
        const std::uint32_t n = Get32(payload.subspan(18));
        // A count that passes is at least 1 and keeps the image within fSize, so fSize cannot be 0
        // in the percentage below.
        if (n == 0 || n > kMaxCount || r.fImage.size() + n > r.fSize)
        {
            Fault(EFault::kBadCount, outcome);
            return;
        }
        const std::span<const std::uint8_t> data = payload.subspan(kDataOffset, n);
        r.fImage.insert(r.fImage.end(), data.begin(), data.end());
        for (const std::uint8_t byte : data)
            r.fSum += byte;
        r.fDataCounts.push_back(n);
        if (fScript.fReportProgress)
        {
            // Rounded down, with the product in 64 bits so that it cannot overflow. For 40000
            // bytes sent as 16384, 16384 and 7232, the reports are 40, 81 and 100.
            const auto percent =
                static_cast<std::uint16_t>(std::uint64_t{r.fImage.size()} * 100 / r.fSize);
            outcome.fReplies.push_back(ProgressReply(percent));
            ++r.fProgressReports;
        }
        return;
    }
    case 0x0C:
        if (fStage != EStage::kReceiving)
        {
            Fault(EFault::kOutOfOrder, outcome);
            return;
        }
        // Kept before the checks, so the record shows the host's sum even when the packet is
        // refused. A refusal leaves the stage at receiving, and the host may send more data or
        // another end packet.
        r.fEndSum = Get32(payload.subspan(2));
        if (r.fImage.size() != r.fSize)
        {
            Fault(EFault::kShortImage, outcome);
            return;
        }
        if (r.fEndSum != r.fSum)
        {
            Fault(EFault::kSumMismatch, outcome);
            return;
        }
        r.fEndOk = true;
        fStage = EStage::kEnded;
        return;
    default: // 0x0E
        if (fStage != EStage::kEnded)
        {
            Fault(EFault::kOutOfOrder, outcome);
            return;
        }
        r.fSaved = true;
        fStage = EStage::kIdle;
        outcome.fReplies.push_back(StatusReply(0, fScript.fLoadText));
        // Without a restart time the instrument stays where it is after the load text.
        if (fScript.fRestartAfterLoadMs)
        {
            outcome.fLeave = true;
            outcome.fLeaveAfterMs = *fScript.fRestartAfterLoadMs;
            outcome.fReturnAfterMs = fScript.fRebootDelayMs;
            outcome.fReturnMode = EMode::kOS;
            outcome.fReturnVersion = r.fVersion;
            outcome.fReturnBuild = r.fBuild;
        }
        return;
    }
}
