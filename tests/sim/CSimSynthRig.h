#pragma once

#include "platform/clock/CHeadlessClock.h"
#include "portable/Port/CPortManager.h"
#include "tests/sim/CSimClock.h"
#include "tests/sim/CSimEditorProtocol.h"
#include "tests/sim/CSimInstrument.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class CSynth;

namespace NSPlatform
{
class CFakeUsbService;
}

// A connected synth for tests that need one: the simulated instrument, its
// editor side (CSimEditorProtocol) answering every frame, at the far end of
// the fake USB transport, found by the editor's own port manager, whose port
// identifies it and makes the real synth object. Everything is the editor's
// own but the far end.
//
// The rig makes the port manager (CPortManager::gManager while it lives),
// the molecule factory when none exists, and the CRC table. The caller gives
// the program's headless clock, installed, which the instrument moves as its
// reads time out; and whatever else the synth object needs to live (the
// application for alerts, the patch and performance managers, the module
// catalogue) as its tests need them.
//
// Waiting: a pass is one idle of the program (by default the manager's
// Idle), after which the rig waits until the port's receive thread has taken
// everything the instrument sent. IdleUntil makes passes until a condition
// holds, at most a bounded number of them: no real time is waited for. The
// receive thread's pause after each packet passes on the fake transport's
// own clock (see CFakeUsbService), unless the rig is made to pause in real
// time. Main thread only.
class CSimSynthRig
{
public:
    using TBytes = std::vector<std::uint8_t>;
    static constexpr int kMaxPasses = 5000;
    // The port the instrument's arrival takes (the first free one).
    static constexpr CPortManager::TPortNumber kPort{0};

    // How the receive thread's pause between two packets passes: on the fake
    // transport's own headless clock, at once and leaving the program's clock
    // alone (tests, fuzz targets); or in real time, as on a user's machine
    // (a benchmark of what the user pays).
    enum class EReceivePause
    {
        kSimulated,
        kReal,
    };

    explicit CSimSynthRig(NSPlatform::CHeadlessClock& clock,
                          EReceivePause pause = EReceivePause::kSimulated);
    // The manager (its ports, their synths) goes, then the USB service.
    ~CSimSynthRig();
    CSimSynthRig(const CSimSynthRig&) = delete;
    CSimSynthRig& operator=(const CSimSynthRig&) = delete;

    CSimInstrument& Instrument() { return fInstrument; }
    CSimEditorProtocol& Protocol() { return fProtocol; }
    CSimClock& Clock() { return fClock; }
    CPortManager& Manager() { return *fManager; }
    NSPlatform::CFakeUsbService& Service() { return *fService; }
    // The synth object of the instrument's port; none before it is
    // identified and after its port ended.
    CSynth* Synth() const;
    bool IsPortOpen() const;

    // Plugs the instrument in (announced: the next pass finds it), or pulls
    // it out.
    void Plug();
    void Unplug();
    bool IsPlugged() const { return fPlugged; }

    // The instrument sends one of its own messages (whole, as the protocol
    // makes them).
    void Send(std::span<const std::uint8_t> message);

    // What one pass runs; the manager's Idle by default (a fixture whose
    // application idles the manager sets the application's idle here).
    std::function<void()> fIdle;
    // One pass: the idle, then (while the port is open and the instrument
    // plugged in) the wait for the receive thread to take what the
    // instrument sent. waitForInstrument false skips the wait, for a test
    // that has broken the receive thread on purpose.
    void Pass(bool waitForInstrument = true);
    // Passes until the condition holds, at most maxPasses; whether it held.
    bool IdleUntil(const std::function<bool()>& condition, int maxPasses = kMaxPasses);
    // Passes until the synth is identified and every request it, its
    // performance and its patches had to send has been answered: the
    // editor-sync lock is released (the instrument received 0x7D 0x00 after
    // this call began, and its answer has been taken).
    bool Synchronise(int maxPasses = kMaxPasses);

    // The program's clock moves (a time-out the test waits for).
    void Advance(std::uint32_t ms) { fPlatformClock.AdvanceMilliseconds(ms); }

    // What the instrument received, frame by frame.
    const std::vector<CSimEditorProtocol::SReceived>& Received() const
    {
        return fProtocol.Received();
    }
    // How many frames have arrived whose first molecule starts with the byte.
    std::size_t CountReceived(std::uint8_t command) const;

    // The traffic through the instrument's editor side since the last
    // ResetStats: frames the host wrote (the frame's bytes: data + 7),
    // messages the instrument sent (answers and its own, whole); and two
    // processor times that are not the editor's, each of the thread that
    // spent it: the far end's on the host's writes
    // (CSimInstrument::GetFrameSeconds), and the rig's own waits for the
    // receive thread to be parked again after each pass.
    struct SStats
    {
        std::size_t fFramesIn = 0;
        std::size_t fBytesIn = 0;
        std::size_t fMessagesOut = 0;
        std::size_t fBytesOut = 0;
        // Each frame and each message on its own: the bytes of each, for a
        // wire time that counts at least one USB frame per transfer.
        std::vector<std::size_t> fTransfers;
        double fInstrumentSeconds = 0;
        double fRigWaitSeconds = 0;
    };
    SStats Stats() const;
    void ResetStats();

private:
    NSPlatform::CHeadlessClock& fPlatformClock;
    CSimClock fClock;
    CSimInstrument fInstrument;
    CSimEditorProtocol fProtocol;
    NSPlatform::CFakeUsbService* fService = nullptr; // observed; the USB layer owns it
    bool fMadeFactory = false;                       // the rig made CMoleculeFactory::gFactory
    std::unique_ptr<CPortManager> fManager;
    bool fPlugged = false;
    SStats fStats;
    double fFrameSecondsAtReset = 0; // the instrument's at the last ResetStats
};
