#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The updater's side of the simulated instrument: what its operating system
// and its boot loader answer to the updater. It checks every frame (length
// word and CRC-16), answers the status request (0x81), asks to leave on a
// reboot request (0x83), and in boot mode answers the identity request
// (0x80) and takes the image transfer: a begin packet (0x0A), data packets
// (0x0B) reassembled in order, the end packet (0x0C) whose byte sum must match,
// and the closing packet (0x0E), after which it reports its load text.
// Replies are whole messages, code first, closed by a CRC-16; the instrument
// queues them on the bulk-in pipe.
//
// Not thread-safe: CSimInstrument calls it under its own lock.
class CSimBootLoader
{
public:
    enum class EMode
    {
        kOS,   // mode 0 (or any other than 1 and 2)
        kBoot, // mode 1
        kTest, // mode 2
    };
    static EMode ModeOf(std::uint8_t mode);

    // What the loader is told to do.
    struct SScript
    {
        std::string fStatusText = "Ready";
        std::uint8_t fStatusError = 0;
        bool fIgnoreReboot = false;
        // How long a reboot keeps the instrument away, in ms of its clock;
        // kNever: it does not come back.
        std::uint32_t fRebootDelayMs = 3000;
        bool fReportProgress = true;
        std::string fLoadText = "Loading";
        // This long after the load text, leave, and come back fRebootDelayMs
        // later running the new image (OS mode, the image's version and build).
        std::optional<std::uint32_t> fRestartAfterLoadMs;
    };
    static constexpr std::uint32_t kNever = 0xFFFFFFFF;

    // What went wrong with a frame.
    enum class EFault
    {
        kBadLength,     // the length word disagrees with the frame
        kBadCrc,        // the CRC does not match
        kBadSize,       // a payload of the wrong size for its code
        kOutOfOrder,    // a packet that does not fit the transfer so far
        kBadCount,      // a data packet's count is 0, above 16,384 or past the size
        kSumMismatch,   // the end packet's sum differs from the bytes received
        kShortImage,    // the end packet came before every byte
        kNotInBootMode, // a transfer packet to the operating system
        kUnknownCode,
    };

    // Everything the loader saw.
    struct SRecord
    {
        std::vector<std::vector<std::uint8_t>> fFrames; // every updater frame, as written
        std::vector<EFault> fFaults;
        int fStatusRequests = 0;
        int fIdentityRequests = 0;
        int fRebootRequests = 0;
        // The transfer.
        bool fBegun = false;
        std::uint16_t fVersion = 0;
        std::uint16_t fBuild = 0;
        std::uint32_t fAddress = 0;
        std::uint32_t fSize = 0;
        std::vector<std::uint8_t> fImage; // bytes received so far
        std::uint32_t fSum = 0;
        std::vector<std::uint32_t> fDataCounts; // n of each data packet, in order
        bool fEndOk = false;
        std::uint32_t fEndSum = 0;
        bool fSaved = false;
        int fProgressReports = 0;
    };

    // What the instrument does after a frame.
    struct SOutcome
    {
        std::vector<std::vector<std::uint8_t>> fReplies; // for the bulk-in pipe, in order
        bool fLeave = false;
        std::uint32_t fLeaveAfterMs = 0;  // 0: at once
        std::uint32_t fReturnAfterMs = 0; // after leaving; kNever: stays away
        EMode fReturnMode = EMode::kBoot;
        std::uint16_t fReturnVersion = 0;
        std::uint16_t fReturnBuild = 0;
    };

    // Whether a frame written in this mode is the updater's (the rest is the
    // editor's protocol): in boot mode every frame; otherwise the status
    // and reboot requests and the transfer packets.
    static bool IsUpdaterFrame(std::span<const std::uint8_t> frame, EMode mode);

    // Takes one frame written by the host in this mode; `identity` is the
    // instrument's identity reply (code 0x80), sent for an identity request.
    SOutcome Frame(std::span<const std::uint8_t> frame, EMode mode,
                   const std::vector<std::uint8_t>& identity);

    void SetScript(const SScript& script) { fScript = script; }
    const SScript& GetScript() const { return fScript; }
    const SRecord& GetRecord() const { return fRecord; }

    // Replies as the instrument sends them.
    static std::vector<std::uint8_t> StatusReply(std::uint8_t error, std::string_view text);
    static std::vector<std::uint8_t> ProgressReply(std::uint16_t progress);
    // The CRC-16 (XMODEM) computed bit by bit, apart from either program's table.
    static std::uint16_t Crc16(std::span<const std::uint8_t> bytes);

private:
    void Fault(EFault fault, SOutcome& outcome);
    void Transfer(std::uint8_t code, std::span<const std::uint8_t> payload, SOutcome& outcome);

    enum class EStage
    {
        kIdle,      // no transfer begun
        kReceiving, // begun, data coming
        kEnded,     // end packet checked
    };

    SScript fScript;
    SRecord fRecord;
    EStage fStage = EStage::kIdle;
};
