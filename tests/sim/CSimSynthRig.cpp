/*
 * Joins the simulated instrument to a real port manager through two callbacks set in the
 * constructor: one answers and counts each host frame, the other hands the USB layer a fake
 * service. Control then comes from the caller: after Plug, each Pass runs the program's idle and
 * lets the receive thread catch up, and IdleUntil and Synchronise are loops over Pass. Both
 * callbacks capture the rig itself, so it has to outlive their use.
 */
#include "tests/sim/CSimSynthRig.h"

#include "messages/CMoleculeFactory.h"
#include "messages/stream/CRC.h"
#include "platform/clock/CSteadyClock.h"
#include "platform/usb/CFakeUsbService.h"
#include "portable/Utility/NamedRanges.h"
#include "tests/sim/ThreadCpuTime.h"
#include "usb/CUSBManager.h"

CSimSynthRig::CSimSynthRig(NSPlatform::CHeadlessClock& clock, EReceivePause pause)
    : fPlatformClock(clock), fClock(clock), fInstrument(fClock)
{
    CRC_Init();
    // A factory that already exists is used as it is; the flag keeps the destructor from resetting
    // one the rig did not make.
    if (!CMoleculeFactory::gFactory)
    {
        CMoleculeFactory::gFactory = std::make_unique<CMoleculeFactory>();
        fMadeFactory = true;
    }
    fInstrument.SetEditorSide(
        [this](const NSSim::SHostFrame& frame)
        {
            std::vector<TBytes> messages = fProtocol.Frame(frame);
            ++fStats.fFramesIn;
            // The 7 are the framing around the data: two length bytes, type, flags, session and
            // two CRC bytes. A frame with 10 data bytes counts as 17.
            fStats.fBytesIn += frame.fData.size() + 7;
            fStats.fTransfers.push_back(frame.fData.size() + 7);
            for (const TBytes& message : messages)
            {
                ++fStats.fMessagesOut;
                fStats.fBytesOut += message.size();
                fStats.fTransfers.push_back(message.size());
            }
            return messages;
        });
    // Installed before the manager is made, so that a service requested during its construction is
    // already the fake one.
    CUSBManager::InstallServiceMaker(
        [this, pause](std::uint16_t, std::uint16_t)
        {
            std::unique_ptr<NSPlatform::CFakeUsbService> service;
            switch (pause)
            {
            case EReceivePause::kSimulated:
                service = std::make_unique<NSPlatform::CFakeUsbService>();
                break;
            case EReceivePause::kReal:
                service =
                    std::make_unique<NSPlatform::CFakeUsbService>(NSPlatform::CSteadyClock::Get());
                break;
            }
            // Ownership leaves with the return, so only this plain pointer remains. It is null
            // until the maker has run, and Plug and Service dereference it.
            fService = service.get();
            return service;
        });
    fManager = std::make_unique<CPortManager>();
    CPortManager::gManager = fManager.get();
    fIdle = [this] { fManager->Idle(); };
}

CSimSynthRig::~CSimSynthRig()
{
    // Reset by hand, because as a member it would be destroyed only after this body, when the
    // service maker is already gone.
    fManager.reset();
    CUSBManager::InstallServiceMaker(nullptr);
    if (fMadeFactory)
        CMoleculeFactory::gFactory.reset();
}

CSynth* CSimSynthRig::Synth() const
{
    return fManager->GetSynth(kPort);
}

bool CSimSynthRig::IsPortOpen() const
{
    return fManager->GetPortType(kPort) != Port::kDisabled;
}

void CSimSynthRig::Plug()
{
    fInstrument.PlugInto(*fService);
    fPlugged = true;
}

void CSimSynthRig::Unplug()
{
    fInstrument.Unplug();
    fPlugged = false;
}

void CSimSynthRig::Send(std::span<const std::uint8_t> message)
{
    ++fStats.fMessagesOut;
    fStats.fBytesOut += message.size();
    fStats.fTransfers.push_back(message.size());
    fInstrument.Send(message);
}

void CSimSynthRig::Pass(bool waitForInstrument)
{
    fIdle();
    // Only an open port has a receive thread parked in its interrupt read.
    if (waitForInstrument && fPlugged && IsPortOpen())
    {
        const double start = NSSim::ThreadCpuSeconds();
        fInstrument.WaitForBlockedInterruptRead();
        fStats.fRigWaitSeconds += NSSim::ThreadCpuSeconds() - start;
    }
}

CSimSynthRig::SStats CSimSynthRig::Stats() const
{
    SStats stats = fStats;
    // The instrument's counter is never set back, so the value at the last reset is subtracted:
    // 2.5 then and 4.0 now give 1.5.
    stats.fInstrumentSeconds = fInstrument.GetFrameSeconds() - fFrameSecondsAtReset;
    return stats;
}

void CSimSynthRig::ResetStats()
{
    fStats = SStats();
    fFrameSecondsAtReset = fInstrument.GetFrameSeconds();
}

bool CSimSynthRig::IdleUntil(const std::function<bool()>& condition, int maxPasses)
{
    for (int pass = 0; pass < maxPasses; ++pass)
    {
        if (condition())
            return true;
        Pass();
    }
    // The last pass may have fulfilled the condition, so it is tested once more. With maxPasses 0
    // this is the only test and no pass is made.
    return condition();
}

bool CSimSynthRig::Synchronise(int maxPasses)
{
    // An unlock received before this call belongs to an earlier
    // synchronisation.
    const std::size_t before = fProtocol.Received().size();
    const bool unlocked = IdleUntil(
        [this, before]
        {
            const auto& received = fProtocol.Received();
            // The size test comes first: it rejects old frames and also guarantees that back() has
            // an element. Only the newest frame is compared.
            return received.size() > before && received.back().fFrame.fData == TBytes{0x7D, 0x00};
        },
        maxPasses);
    // The condition turns true when the instrument has received the unlock; one more pass lets the
    // program take the answer.
    if (unlocked)
        Pass();
    return unlocked;
}

std::size_t CSimSynthRig::CountReceived(std::uint8_t command) const
{
    std::size_t count = 0;
    for (const CSimEditorProtocol::SReceived& received : fProtocol.Received())
        if (received.Command() == command)
            ++count;
    return count;
}
