#pragma once

#include "platform/usb/CFakeUsbService.h"
#include "tests/sim/CSimBootLoader.h"
#include "tests/sim/CSimClock.h"
#include "tests/sim/SimFrames.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

// A simulated instrument at the far end of a fake USB line. It answers the
// version request with its version record, answers every frame that is not
// real-time (by default with an acknowledgement, 0x7F; its editor side, when
// set, instead), and lets a test inject what goes wrong on a real cable:
// busy opens, bulk reads that time out, stalls, corrupted CRCs, short reads
// and unplugs. Its time is a test clock. Thread-safe: the host reads on its
// receive thread and writes on the main thread.
//
// The updater's side (CSimBootLoader): the mode of its version record says
// what runs, 0 an operating system, 1 the boot loader, 2 the test mode. The
// updater's status and reboot requests and transfer packets (and in boot
// mode every frame) go to the boot loader side, whose replies wait on the
// bulk-in pipe until the host reads them. A reboot request unplugs the
// instrument; Run brings it back in boot mode once the script's delay has
// passed on its clock.
class CSimInstrument final : public NSPlatform::CFakeUsbPeer
{
public:
    // The answer to a frame that is not real-time: the data of the reply
    // message (an empty answer sends nothing). Runs with the instrument's
    // lock held: it must not call the instrument.
    using TResponder = std::function<std::vector<std::uint8_t>(const NSSim::SHostFrame&)>;

    explicit CSimInstrument(CSimClock& clock);

    // Plugs the instrument into the service; announced, it arrives at the
    // next Poll, otherwise only a scan finds it. Returns its location. The
    // service is remembered for the instrument's return after a reboot, so
    // it must outlive every later Run.
    NSPlatform::TUsbLocation PlugInto(NSPlatform::CFakeUsbService& service, bool announce = true);
    void Unplug();

    // recordLength: the bytes of the record the instrument sends (a cut
    // record, see NSSim::MakeVersionMessage).
    void SetVersionRecord(const NSSim::SVersionRecord& record,
                          std::size_t recordLength = NSSim::kVersionRecordLength);
    NSSim::SVersionRecord GetVersionRecord() const;
    void SetResponder(TResponder responder);
    // The editor's side of the protocol (CSimEditorProtocol): once set, it
    // takes every molecule frame, real-time ones included, in place of the
    // responder, and gives the whole messages (as NSSim::MakeMessage makes
    // them) to send back, in order. Runs with the instrument's lock held: it
    // must not call the instrument.
    using TEditorSide =
        std::function<std::vector<std::vector<std::uint8_t>>(const NSSim::SHostFrame&)>;
    void SetEditorSide(TEditorSide side);

    // The updater's side: its script, and what it saw (a copy).
    void SetUpdaterScript(const CSimBootLoader::SScript& script);
    CSimBootLoader::SRecord GetUpdaterRecord() const;
    // Main thread: acts on the time that has passed on the instrument's
    // clock: a restart that is due unplugs it, and an instrument away for a
    // reboot comes back (announced) once its delay is over. True when it
    // came back.
    bool Run();
    // Whether a leave or a return after a reboot or restart is still to come.
    bool IsReturnPending() const;
    // Queues raw bytes on the bulk-in pipe, as one transfer (a reply of the
    // test's making).
    void SendBulk(std::span<const std::uint8_t> bytes);

    // Sends a message (head, data and CRC, as NSSim::MakeMessage makes it):
    // in one interrupt packet when it fits 15 bytes, else announced by a
    // packet and read from the bulk-in pipe (where it waits before the
    // packet is queued, so that the host's read finds it).
    void Send(std::span<const std::uint8_t> message);
    void SendPacket(const NSSim::TPacket& packet);

    // Injections, each for the next occasion only (counts add up).
    void RefuseOpens(int count);   // opens answer busy
    void DelayBulkData(int reads); // that many bulk reads time out first
    void StallNextBulkRead();
    void StallNextInterruptRead();
    void FailNextWrite();    // a stall on the bulk-out pipe
    void TimeOutNextWrite(); // 5,000 ms pass, then the write fails
    void CorruptNextCrc();
    void ShortenNextBulkRead(std::size_t bytes); // the read brings fewer bytes
    void UnplugOnNextBulkRead();
    void UnplugOnNextInterruptRead();

    // Blocks until the host's interrupt read waits on an empty pipe (the
    // instrument must be plugged in).
    void WaitForBlockedInterruptRead() const;

    // What the host did.
    std::vector<NSSim::SHostFrame> GetFrames() const;
    int GetOpenAttempts() const;
    // The processor time (process time, std::clock) spent on the host's
    // writes since the instrument was made: decoding each frame, answering
    // it and queueing the answers, the far end's whole share of an exchange.
    double GetFrameSeconds() const;
    int GetCloses() const;

    // CFakeUsbPeer
    NSPlatform::EUsbOpenResult Opening(NSPlatform::CFakeUsbLine& line) override;
    NSPlatform::EUsbResult BulkOut(NSPlatform::CFakeUsbLine& line,
                                   std::span<const std::uint8_t> bytes) override;
    void BulkInTimedOut(NSPlatform::CFakeUsbLine& line, std::uint32_t timeoutMs) override;
    void Closed(NSPlatform::CFakeUsbLine& line) override;

private:
    // With fLock held.
    void SendLocked(std::vector<std::uint8_t> message);
    void QueueBulkLocked(std::vector<std::uint8_t> bytes);

    // After a reboot: when the instrument leaves (if it has not yet), when
    // and how it comes back.
    struct SReturn
    {
        std::optional<std::uint32_t> fLeaveAtMs;
        std::uint32_t fReturnAfterMs = 0; // after leaving
        std::uint32_t fAtMs = 0;          // once it has left
        CSimBootLoader::EMode fMode = CSimBootLoader::EMode::kBoot;
        std::uint16_t fVersion = 0;
        std::uint16_t fBuild = 0;
    };

    // With fLock held: an updater frame.
    void UpdaterFrameLocked(std::span<const std::uint8_t> bytes);

    CSimClock& fClock;
    mutable std::mutex fLock;
    std::shared_ptr<NSPlatform::CFakeUsbLine> fLine;
    NSPlatform::CFakeUsbService* fService = nullptr; // observed
    CSimBootLoader fBootLoader;
    std::optional<SReturn> fReturn;
    NSSim::SVersionRecord fVersion;
    std::size_t fVersionLength = NSSim::kVersionRecordLength;
    TResponder fResponder;
    TEditorSide fEditorSide;
    std::vector<NSSim::SHostFrame> fFrames;
    double fFrameSeconds = 0;
    std::deque<std::vector<std::uint8_t>> fHeldBulk; // bulk data waiting for its delay
    int fBulkDelay = 0;
    int fRefuseOpens = 0;
    int fFailWrites = 0;
    int fTimeOutWrites = 0;
    int fCorruptCrcs = 0;
    std::size_t fShortenBy = 0;
    int fOpenAttempts = 0;
    int fCloses = 0;
};
