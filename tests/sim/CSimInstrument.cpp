/*
 * Plays the far end of a fake USB line. The host's writes arrive in BulkOut, which first spends
 * any injected failure, then hands updater frames to the boot loader and decodes the rest to
 * answer them. Answers leave through SendLocked, which picks the interrupt or the bulk-in pipe,
 * and bulk data passes QueueBulkLocked, where delays and short reads are applied. A reboot only
 * leaves a plan in fReturn, which goes no further until Run is called. The public methods take
 * fLock and those ending in Locked expect it held, since the mutex cannot be taken twice by one
 * thread.
 */
#include "tests/sim/CSimInstrument.h"

#include "platform/usb/UsbTypes.h"
#include "tests/sim/ThreadCpuTime.h"

#include <utility>

using NSPlatform::CFakeUsbLine;
using NSPlatform::EUsbOpenResult;
using NSPlatform::EUsbResult;

CSimInstrument::CSimInstrument(CSimClock& clock)
    : fClock(clock),
      fResponder([](const NSSim::SHostFrame&) { return std::vector<std::uint8_t>{0x7F}; })
{
}

NSPlatform::TUsbLocation CSimInstrument::PlugInto(NSPlatform::CFakeUsbService& service,
                                                  bool announce)
{
    auto line = service.Attach(*this, announce);
    std::lock_guard lock(fLock);
    fService = &service;
    fLine = std::move(line);
    return fLine->GetLocation();
}

// The line is unplugged but fLine keeps pointing to it, so the null checks on fLine elsewhere tell
// only whether PlugInto has ever run.
void CSimInstrument::Unplug()
{
    std::lock_guard lock(fLock);
    if (fLine)
        fLine->Unplug();
}

void CSimInstrument::SetVersionRecord(const NSSim::SVersionRecord& record, std::size_t recordLength)
{
    std::lock_guard lock(fLock);
    fVersion = record;
    fVersionLength = recordLength;
}

// Also shows what Run changed on a return: the mode, and for an operating system its version and
// build.
NSSim::SVersionRecord CSimInstrument::GetVersionRecord() const
{
    std::lock_guard lock(fLock);
    return fVersion;
}

void CSimInstrument::SetUpdaterScript(const CSimBootLoader::SScript& script)
{
    std::lock_guard lock(fLock);
    fBootLoader.SetScript(script);
}

CSimBootLoader::SRecord CSimInstrument::GetUpdaterRecord() const
{
    std::lock_guard lock(fLock);
    return fBootLoader.GetRecord();
}

bool CSimInstrument::Run()
{
    NSPlatform::CFakeUsbService* service = nullptr;
    {
        std::lock_guard lock(fLock);
        if (!fReturn || fService == nullptr)
            return false;
        const std::uint32_t now = fClock.NowMs();
        if (fReturn->fLeaveAtMs)
        {
            // The signed difference keeps the comparison right when the 32-bit clock wraps: with a
            // leave at 0xFFFFFFF0 and now at 5 it is 21, so the leave is due. It holds for gaps
            // under 2^31 ms.
            if (static_cast<std::int32_t>(now - *fReturn->fLeaveAtMs) < 0)
                return false;
            if (fLine)
                fLine->Unplug();
            fReturn->fLeaveAtMs.reset();
            if (fReturn->fReturnAfterMs == CSimBootLoader::kNever)
            {
                fReturn.reset();
                return false;
            }
            // The delay counts from this call, not from the planned leave: a leave due at 1000 but
            // noticed at 1200, with a delay of 500, returns at 1700. With a delay of 0 the check
            // below passes at once and the same call brings the instrument back.
            fReturn->fAtMs = now + fReturn->fReturnAfterMs;
        }
        if (static_cast<std::int32_t>(now - fReturn->fAtMs) < 0)
            return false;
        // The boot and test modes change only the mode, so the record keeps the last version and
        // build.
        switch (fReturn->fMode)
        {
        case CSimBootLoader::EMode::kBoot:
            fVersion.fMode = 1;
            break;
        case CSimBootLoader::EMode::kOS:
            fVersion.fMode = 0;
            fVersion.fOsVersion = fReturn->fVersion;
            fVersion.fBuild = fReturn->fBuild;
            break;
        case CSimBootLoader::EMode::kTest:
            fVersion.fMode = 2;
            break;
        }
        fReturn.reset();
        service = fService;
    }
    // Called after the block has released fLock, because PlugInto takes it itself.
    PlugInto(*service, true);
    return true;
}

bool CSimInstrument::IsReturnPending() const
{
    std::lock_guard lock(fLock);
    return fReturn.has_value();
}

void CSimInstrument::SendBulk(std::span<const std::uint8_t> bytes)
{
    std::lock_guard lock(fLock);
    if (fLine)
        QueueBulkLocked({bytes.begin(), bytes.end()});
}

// Needs fLine set, which BulkOut checks before calling. The replies are queued before any unplug.
void CSimInstrument::UpdaterFrameLocked(std::span<const std::uint8_t> bytes)
{
    const CSimBootLoader::SOutcome outcome = fBootLoader.Frame(
        bytes, CSimBootLoader::ModeOf(fVersion.fMode), NSSim::MakeVersionMessage(fVersion));
    for (const std::vector<std::uint8_t>& reply : outcome.fReplies)
        QueueBulkLocked(reply);
    if (!outcome.fLeave)
        return;
    SReturn back;
    back.fReturnAfterMs = outcome.fReturnAfterMs;
    back.fMode = outcome.fReturnMode;
    back.fVersion = outcome.fReturnVersion;
    back.fBuild = outcome.fReturnBuild;
    if (outcome.fLeaveAfterMs != 0)
    {
        // A delayed leave keeps the line plugged in, and fAtMs stays unset until Run sees the
        // leave come due. A leave without delay happens below, still inside the host's write.
        back.fLeaveAtMs = fClock.NowMs() + outcome.fLeaveAfterMs;
        fReturn = back;
        return;
    }
    fLine->Unplug();
    if (outcome.fReturnAfterMs == CSimBootLoader::kNever)
        return;
    back.fAtMs = fClock.NowMs() + outcome.fReturnAfterMs;
    fReturn = back;
}

void CSimInstrument::SetResponder(TResponder responder)
{
    std::lock_guard lock(fLock);
    fResponder = std::move(responder);
}

void CSimInstrument::SetEditorSide(TEditorSide side)
{
    std::lock_guard lock(fLock);
    fEditorSide = std::move(side);
}

void CSimInstrument::Send(std::span<const std::uint8_t> message)
{
    std::lock_guard lock(fLock);
    SendLocked({message.begin(), message.end()});
}

void CSimInstrument::SendPacket(const NSSim::TPacket& packet)
{
    std::lock_guard lock(fLock);
    if (fLine)
        fLine->QueueInterrupt(CFakeUsbLine::EItem::kData, packet);
}

void CSimInstrument::SendLocked(std::vector<std::uint8_t> message)
{
    if (!fLine)
        return;
    // Checked after the line, so an injection is not used up while there is nothing to send on.
    // The XOR with a nonzero value is certain to change the last byte, which belongs to the CRC.
    if (fCorruptCrcs > 0 && !message.empty())
    {
        --fCorruptCrcs;
        message.back() ^= 0x5A;
    }
    if (message.size() <= 15)
    {
        fLine->QueueInterrupt(CFakeUsbLine::EItem::kData, NSSim::PacketInline2(message));
        return;
    }
    // Taken before the message is moved away and before any shortening, so the packet announces
    // the full length even when the read brings less.
    const auto length = static_cast<std::uint16_t>(message.size());
    QueueBulkLocked(std::move(message));
    fLine->QueueInterrupt(CFakeUsbLine::EItem::kData, NSSim::PacketBulk(length));
}

void CSimInstrument::QueueBulkLocked(std::vector<std::uint8_t> bytes)
{
    if (fShortenBy > 0)
    {
        // 20 bytes shortened by 4 leave 16; shortened by 30 they leave an empty transfer, which is
        // still queued.
        bytes.resize(bytes.size() > fShortenBy ? bytes.size() - fShortenBy : 0);
        fShortenBy = 0;
    }
    // Once something is held, later data joins it, so transfers keep their order.
    if (fBulkDelay > 0 || !fHeldBulk.empty())
    {
        fHeldBulk.push_back(std::move(bytes));
        return;
    }
    fLine->QueueBulkIn(CFakeUsbLine::EItem::kData, bytes);
}

void CSimInstrument::RefuseOpens(int count)
{
    std::lock_guard lock(fLock);
    fRefuseOpens += count;
}

void CSimInstrument::DelayBulkData(int reads)
{
    std::lock_guard lock(fLock);
    fBulkDelay += reads;
}

// Stalls and unplugs are items queued on the line, so they are lost when there is no line yet; the
// counted injections wait for their occasion.
void CSimInstrument::StallNextBulkRead()
{
    std::lock_guard lock(fLock);
    if (fLine)
        fLine->QueueBulkIn(CFakeUsbLine::EItem::kStall);
}

void CSimInstrument::StallNextInterruptRead()
{
    std::lock_guard lock(fLock);
    if (fLine)
        fLine->QueueInterrupt(CFakeUsbLine::EItem::kStall);
}

void CSimInstrument::FailNextWrite()
{
    std::lock_guard lock(fLock);
    ++fFailWrites;
}

void CSimInstrument::TimeOutNextWrite()
{
    std::lock_guard lock(fLock);
    ++fTimeOutWrites;
}

void CSimInstrument::CorruptNextCrc()
{
    std::lock_guard lock(fLock);
    ++fCorruptCrcs;
}

// A second call before the next bulk data replaces the amount instead of adding to it.
void CSimInstrument::ShortenNextBulkRead(std::size_t bytes)
{
    std::lock_guard lock(fLock);
    fShortenBy = bytes;
}

void CSimInstrument::UnplugOnNextBulkRead()
{
    std::lock_guard lock(fLock);
    if (fLine)
        fLine->QueueBulkIn(CFakeUsbLine::EItem::kUnplug);
}

void CSimInstrument::UnplugOnNextInterruptRead()
{
    std::lock_guard lock(fLock);
    if (fLine)
        fLine->QueueInterrupt(CFakeUsbLine::EItem::kUnplug);
}

void CSimInstrument::WaitForBlockedInterruptRead() const
{
    std::shared_ptr<CFakeUsbLine> line;
    {
        std::lock_guard lock(fLock);
        // Copying the pointer lets the wait run without fLock, which BulkOut and BulkInTimedOut
        // need, and keeps the line alive meanwhile.
        line = fLine;
    }
    if (line)
        line->WaitForBlockedInterruptRead();
}

std::vector<NSSim::SHostFrame> CSimInstrument::GetFrames() const
{
    std::lock_guard lock(fLock);
    return fFrames;
}

double CSimInstrument::GetFrameSeconds() const
{
    std::lock_guard lock(fLock);
    return fFrameSeconds;
}

int CSimInstrument::GetOpenAttempts() const
{
    std::lock_guard lock(fLock);
    return fOpenAttempts;
}

int CSimInstrument::GetCloses() const
{
    std::lock_guard lock(fLock);
    return fCloses;
}

EUsbOpenResult CSimInstrument::Opening(CFakeUsbLine&)
{
    std::lock_guard lock(fLock);
    // Refused opens count as attempts too.
    ++fOpenAttempts;
    if (fRefuseOpens > 0)
    {
        --fRefuseOpens;
        return EUsbOpenResult::kBusy;
    }
    return EUsbOpenResult::kOpened;
}

EUsbResult CSimInstrument::BulkOut(CFakeUsbLine&, std::span<const std::uint8_t> bytes)
{
    std::lock_guard lock(fLock);
    // Ends before the lock is released, whichever way the write ends.
    struct SFrameTime
    {
        double& fTotal;
        const double fStart = NSSim::ThreadCpuSeconds();
        ~SFrameTime() { fTotal += NSSim::ThreadCpuSeconds() - fStart; }
    } frameTime{fFrameSeconds};
    // Failed and timed-out writes return before decoding, so their frames are missing from
    // GetFrames. With both injected, the plain failures are spent first.
    if (fFailWrites > 0)
    {
        --fFailWrites;
        return EUsbResult::kError;
    }
    if (fTimeOutWrites > 0)
    {
        --fTimeOutWrites;
        // The timeout passes on the simulated clock, without real waiting.
        fClock.Advance(NSPlatform::kUsbBulkOutTimeoutMs);
        return EUsbResult::kError;
    }
    // Updater frames are not recorded in fFrames; the boot loader keeps its own record.
    if (fLine && CSimBootLoader::IsUpdaterFrame(bytes, CSimBootLoader::ModeOf(fVersion.fMode)))
    {
        UpdaterFrameLocked(bytes);
        return EUsbResult::kOk;
    }
    const NSSim::SHostFrame frame = NSSim::DecodeHostFrame(bytes);
    // Recorded before the check, so a test also sees the frames that are dropped. The write still
    // succeeds, as the transfer itself went through.
    fFrames.push_back(frame);
    // A frame that is malformed or fails its CRC is dropped, as the
    // instrument drops it: no answer.
    if (!frame.fWellFormed || !frame.fCrcOk)
        return EUsbResult::kOk;
    // Comes before the editor side, which therefore never sees a version request.
    if (frame.fVersionRequest)
    {
        SendLocked(NSSim::MakeVersionMessage(fVersion, fVersionLength));
        return EUsbResult::kOk;
    }
    if (fEditorSide)
    {
        for (std::vector<std::uint8_t>& message : fEditorSide(frame))
            SendLocked(std::move(message));
        return EUsbResult::kOk;
    }
    if (frame.IsRealtime())
        return EUsbResult::kOk;
    const std::vector<std::uint8_t> answer = fResponder(frame);
    if (!answer.empty())
        SendLocked(NSSim::MakeMessage(0x01, static_cast<std::uint8_t>(frame.Slot() | 0x08),
                                      frame.fSession, answer));
    return EUsbResult::kOk;
}

void CSimInstrument::BulkInTimedOut(CFakeUsbLine& line, std::uint32_t timeoutMs)
{
    std::lock_guard lock(fLock);
    fClock.Advance(timeoutMs);
    // Any bulk timeout counts, whether data is held or not. After DelayBulkData(2) the first takes
    // the count to 1, the second to 0 and releases everything held, for the next read to find.
    if (fBulkDelay > 0)
        --fBulkDelay;
    while (fBulkDelay == 0 && !fHeldBulk.empty())
    {
        // Queued directly on the line, since QueueBulkLocked has already shortened this data and
        // would hold it again while the deque is not empty.
        line.QueueBulkIn(CFakeUsbLine::EItem::kData, fHeldBulk.front());
        fHeldBulk.pop_front();
    }
}

void CSimInstrument::Closed(CFakeUsbLine&)
{
    std::lock_guard lock(fLock);
    ++fCloses;
}
