#pragma once

// A test's patch bound to a slot of the real synth: the simulated instrument
// of CSimSynthRig is plugged in, identified and synchronised, then the patch
// takes the slot of the synth's performance and is sent to the instrument as
// a whole, so that the instrument's copy of the slot is the patch. What the
// editor sends from then on is read frame by frame as the instrument received
// it (Frames, Sent), and the instrument's copy shows what it applied.
//
// The caller keeps the installed headless clock, the application and the
// module catalogue. The patch manager is made here when none exists (the
// synth's own performance and the slot patches it replaces live there); on
// destruction the port, its synth, every performance and, when made here,
// the patch manager and its patches go. A bound patch the test owns must be
// deleted or unbound before.
//
// Waiting is by passes of the port manager's idle, each taking everything
// the instrument sent; no real time is waited for. Main thread only.

#include "platform/clock/CHeadlessClock.h"
#include "portable/Patch/CPatch.h"
#include "portable/Patch/CPatchManager.h"
#include "portable/Patch/CPerformance.h"
#include "portable/Patch/CPerformanceManager.h"
#include "portable/Port/CSynth.h"
#include "tests/sim/CSimSynthRig.h"
#include "tests/sim/SimFrames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace NSTestSupport
{

class CConnectedPatch
{
public:
    // One frame as the instrument received it: sent in real time or through
    // the user or cleaner queue, and the command bytes of its molecules (up
    // to the first one the instrument cannot measure).
    struct SFrame
    {
        bool fRealTime = false;
        std::vector<std::uint8_t> fCommands;
        bool operator==(const SFrame&) const = default;
    };

    // Passes after which a conversation that still goes on fails the test.
    static constexpr int kMaxPasses = 400;

    explicit CConnectedPatch(NSPlatform::CHeadlessClock& clock)
    {
        if (CPatchManager::gManager == nullptr)
        {
            fPatchManager = std::make_unique<CPatchManager>();
            CPatchManager::gManager = fPatchManager.get();
        }
        fRig = std::make_unique<CSimSynthRig>(clock);
    }

    ~CConnectedPatch()
    {
        fRig.reset();
        CPerformanceManager::DeleteAll();
        if (fPatchManager != nullptr)
        {
            fPatchManager->DeleteAll();
            CPatchManager::gManager = nullptr;
        }
    }

    CConnectedPatch(const CConnectedPatch&) = delete;
    CConnectedPatch& operator=(const CConnectedPatch&) = delete;

    // The instrument plugged in and in step with the editor; the patch on
    // the slot, sent as a whole and confirmed, clean and unlocked. The
    // frames received so far are forgotten.
    CSynth& Bind(CPatch& patch, CPatch::TSlot slot)
    {
        fRig->Plug();
        EXPECT_TRUE(fRig->Synchronise()) << "the instrument was not synchronised";
        CSynth* synth = fRig->Synth();
        if (synth == nullptr)
        {
            ADD_FAILURE() << "no synth object";
            throw std::runtime_error("no synth object");
        }
        patch.ConnectSynth(synth, slot, true);
        Settle();
        EXPECT_FALSE(patch.IsLocked()) << "the patch sent stays locked";
        Forget();
        return *synth;
    }

    // One pass: what the instrument sent so far is taken, the port manager
    // idles, and what the instrument answers is taken.
    void Pass()
    {
        fRig->Instrument().WaitForBlockedInterruptRead();
        fRig->Pass();
    }

    // Passes until one makes the editor send nothing.
    void Settle()
    {
        for (int pass = 0; pass < kMaxPasses; ++pass)
        {
            const std::size_t before = fRig->Received().size();
            Pass();
            if (fRig->Received().size() == before)
                return;
        }
        ADD_FAILURE() << "the conversation with the instrument did not end";
    }

    // The frames the instrument received since the last Forget, in order.
    std::vector<SFrame> Frames() const
    {
        const auto& received = fRig->Received();
        std::vector<SFrame> frames;
        for (std::size_t i = fRead; i < received.size(); ++i)
        {
            SFrame frame;
            frame.fRealTime = received[i].IsRealtime();
            std::size_t cut = 0;
            for (const std::vector<std::uint8_t>& molecule : received[i].fMolecules)
            {
                frame.fCommands.push_back(molecule.front());
                cut += molecule.size();
            }
            // A molecule the instrument cannot measure ends its walk: its
            // command byte is the last one known.
            if (!received[i].fComplete && cut < received[i].fFrame.fData.size())
                frame.fCommands.push_back(received[i].fFrame.fData[cut]);
            frames.push_back(std::move(frame));
        }
        return frames;
    }
    // The command bytes of each frame of one kind since the last Forget:
    // real-time ones, or the others but the requests that bring the editor
    // and the instrument into step (CleanUp).
    std::vector<std::vector<std::uint8_t>> Sent(bool realTime) const
    {
        std::vector<std::vector<std::uint8_t>> sent;
        for (const SFrame& frame : Frames())
            if (frame.fRealTime == realTime && (realTime || !IsCleanUp(frame)))
                sent.push_back(frame.fCommands);
        return sent;
    }
    // A frame the synth object or a patch sends on its own to bring the
    // editor and the instrument into step: a session number or DSP load
    // request, the LED flush, a request for what a patch lacks, the
    // editor-sync lock.
    static bool IsCleanUp(const SFrame& frame)
    {
        static constexpr std::uint8_t kCleanUp[] = {0x35, 0x71, 0x70, 0x2E, 0x3C, 0x20, 0x28,
                                                    0x58, 0x4B, 0x53, 0x4C, 0x66, 0x63, 0x61,
                                                    0x4E, 0x4F, 0x68, 0x6E, 0x7D};
        return !frame.fCommands.empty() && std::find(std::begin(kCleanUp), std::end(kCleanUp),
                                                     frame.fCommands.front()) != std::end(kCleanUp);
    }
    // The frames received so far are forgotten.
    void Forget() { fRead = fRig->Received().size(); }

    // A message the instrument sends on its own (its data): for the slot (4
    // none), with the session number or CSimEditorProtocol::kVoidSession;
    // then a pass takes it.
    void SendFromInstrument(const std::vector<std::uint8_t>& data, std::uint8_t slot,
                            std::uint8_t session)
    {
        fRig->Send(NSSim::MakeMessage(0x01, slot, session, data));
        Pass();
    }

    CSimSynthRig& Rig() { return *fRig; }
    CSimEditorProtocol& Instrument() { return fRig->Protocol(); }
    CSynth* Synth() const { return fRig->Synth(); }

private:
    std::unique_ptr<CPatchManager> fPatchManager;
    std::unique_ptr<CSimSynthRig> fRig;
    std::size_t fRead = 0;
};

} // namespace NSTestSupport
