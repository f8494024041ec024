#pragma once

#include "platform/usb/CFakeUsbService.h"
#include "tests/sim/CSimClock.h"
#include "tests/sim/SimFrames.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

// A simulated instrument at the far end of a fake USB line. It answers the
// version request with its version record, answers every frame that is not
// real-time (by default with an acknowledgement, 0x7F), and lets a test
// inject what goes wrong on a real cable: busy opens, bulk reads that time
// out, stalls, corrupted CRCs, short reads and unplugs. Its time is a test
// clock. Thread-safe: the host reads on its receive thread and writes on
// the main thread.
class CSimInstrument final : public NSPlatform::CFakeUsbPeer
{
public:
    // The answer to a frame that is not real-time: the data of the reply
    // message (an empty answer sends nothing). Runs with the instrument's
    // lock held: it must not call the instrument.
    using TResponder = std::function<std::vector<std::uint8_t>(const NSSim::SHostFrame&)>;

    explicit CSimInstrument(CSimClock& clock);

    // Plugs the instrument into the service; announced, it arrives at the
    // next Poll, otherwise only a scan finds it. Returns its location.
    NSPlatform::TUsbLocation PlugInto(NSPlatform::CFakeUsbService& service, bool announce = true);
    void Unplug();

    void SetVersionRecord(const NSSim::SVersionRecord& record);
    void SetResponder(TResponder responder);

    // Sends a message (head, data and CRC, as NSSim::MakeMessage makes it):
    // in one interrupt packet when it fits 15 bytes, else announced by a
    // packet and read from the bulk-in pipe.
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

    CSimClock& fClock;
    mutable std::mutex fLock;
    std::shared_ptr<NSPlatform::CFakeUsbLine> fLine;
    NSSim::SVersionRecord fVersion;
    TResponder fResponder;
    std::vector<NSSim::SHostFrame> fFrames;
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
