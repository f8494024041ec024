#pragma once

// A test's own patch in a slot of a connected instrument: the simulated
// instrument and its editor side at the far end of the fake USB transport
// (CSimSynthRig), found by the real port manager, whose port makes the real
// synth object. Bind puts the test's performance on that synth with the
// test's patch in a slot and sends both to the instrument whole, as the
// editor downloads a performance it made; from then on the instrument's copy
// of the slot is the patch, and what the patch sends shows in the frames the
// instrument received.
//
// Needs the running editor (application, resources, module catalogue) on
// the headless clock the caller gives, installed. Makes the patch manager
// when none exists (the synth object binds its first performance through
// it) and deletes, with it, what the synth object made there.
//
// Waiting: a pass is one idle of the port manager after the receive thread
// has taken what the instrument sent. Settle makes passes until the editor
// has nothing more to send and every user bubble is answered (at most a
// bounded number): no real time is waited for. What does not come about
// within those passes throws std::runtime_error. Main thread only.

#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/PatchWindow/CPatchView.h"
#include "messages/CBubble.h"
#include "messages/CMolecule.h"
#include "messages/CMoleculeFactory.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CSynth.h"
#include "tests/sim/CSimSynthRig.h"
#include "tests/sim/SimFrames.h"
#include "tests/support/TakeQueuedEvents.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace NSTestSupport
{

class CSynthSlotRig
{
public:
    using SReceived = CSimEditorProtocol::SReceived;
    static constexpr int kMaxPasses = 400;

    // Plugs the instrument in and synchronises with it (the synth object
    // fetches its own first performance).
    explicit CSynthSlotRig(NSPlatform::CHeadlessClock& clock)
    {
        if (CPatchManager::gManager == nullptr)
        {
            fPatchManager = std::make_unique<CPatchManager>();
            CPatchManager::gManager = fPatchManager.get();
        }
        try
        {
            NSVostrane::CABCWindow* const selected =
                NSVostrane::CABCWindow::GetNonFloatingSelected();
            fRig = std::make_unique<CSimSynthRig>(clock);
            fRig->Plug();
            if (!fRig->Synchronise())
                throw std::runtime_error("the instrument was not synchronised");
            SettleWindows(selected);
        }
        catch (...)
        {
            // No manager may point at what goes with this rig.
            Release();
            throw;
        }
    }

    ~CSynthSlotRig() { Release(); }

    CSynthSlotRig(CSynthSlotRig const&) = delete;
    CSynthSlotRig& operator=(CSynthSlotRig const&) = delete;

    CSimSynthRig& Rig() { return *fRig; }
    CSimEditorProtocol& Instrument() { return fRig->Protocol(); }
    // The synth object; its port must still be open.
    CSynth& Synth() const
    {
        CSynth* synth = fRig->Synth();
        if (synth == nullptr)
            throw std::logic_error("the instrument's port has no synth object");
        return *synth;
    }

    // The patch goes into the slot of the performance, every other empty
    // slot gets an empty patch (a performance with an empty slot counts as
    // out of step), and the instrument takes them whole: the performance
    // when it is not yet on this synth, else the slot's patch. The patch and
    // the fillers are the editor's own content: they ask the instrument for
    // nothing (SetAllSyncronizationFlags). Returns once settled, the slot
    // unlocked, with what the instrument received so far forgotten.
    //
    // The windows stay as they were: the performance's slot focus, sent with
    // it, opens the focused slot's window, and a window opened so for the
    // patch is closed again (the test shows the patch where it put it); the
    // window selected before comes back to the front.
    void Bind(CPerformance& performance, CPatch& patch, CPatch::TSlot slot)
    {
        NSVostrane::CABCWindow* const selected = NSVostrane::CABCWindow::GetNonFloatingSelected();
        const bool hadWindow = patch.HasPatchView();
        CSynth& synth = Synth();
        const bool onSynth = performance.GetSynth() == &synth;
        for (unsigned char other = 0; other < CPerformance::kNumberOfSlots; ++other)
        {
            if (other == slot.fValue || performance.GetPatch(CPerformance::TSlot(other)) != nullptr)
                continue;
            auto filler = std::make_unique<CPatch>(false, nullptr);
            filler->ClearAllDirtyFlags();
            filler->SetAllSyncronizationFlags();
            if (onSynth)
                filler->ConnectSynth(&synth, CPatch::TSlot(other), true);
            else
                filler->ConnectPerformance(&performance, CPatch::TSlot(other));
            fFillers.push_back(std::move(filler));
        }
        patch.SetAllSyncronizationFlags();
        if (onSynth)
        {
            patch.ConnectSynth(&synth, slot, true);
        }
        else
        {
            patch.ConnectPerformance(&performance, slot);
            performance.ConnectSynth(&synth, true);
        }
        Settle();
        if (!hadWindow && patch.HasPatchView())
            NSVostrane::CABCWindow::Take(patch.GetPatchView()).reset();
        SettleWindows(selected);
        if (!patch.IsConnected() || patch.IsLocked())
            throw std::runtime_error("the slot's patch is not connected in step");
        fMark = fRig->Received().size();
    }

    // One pass: the instrument's answers to what was sent since the last
    // pass are taken first.
    void Pass()
    {
        fRig->Instrument().WaitForBlockedInterruptRead();
        fRig->Pass();
    }

    // Passes until one sends nothing and no user bubble awaits its answer:
    // editor and instrument are in step.
    void Settle()
    {
        for (int pass = 0; pass < kMaxPasses; ++pass)
        {
            const std::size_t before = fRig->Received().size();
            Pass();
            if (fRig->Received().size() == before && !Synth().IsSynthLocked())
                return;
        }
        std::string message = "the editor did not stop sending; last frames (slot:command):";
        auto const& received = fRig->Received();
        for (std::size_t i = received.size() > 12 ? received.size() - 12 : 0; i < received.size();
             ++i)
        {
            message.append(1, ' ').append(std::to_string(received[i].Slot()));
            message.append(1, ':').append(std::to_string(received[i].Command()));
        }
        throw std::runtime_error(message);
    }

    // Passes until no user bubble awaits its answer and a pass sent nothing
    // but the clean-up's requests: every edit has reached the instrument and
    // been answered, while a patch may still be asking for what it lacks.
    void SettleEdits()
    {
        auto const& received = fRig->Received();
        for (int pass = 0; pass < kMaxPasses; ++pass)
        {
            const std::size_t before = received.size();
            Pass();
            const bool edits =
                std::any_of(received.begin() + static_cast<std::ptrdiff_t>(before), received.end(),
                            [](SReceived const& r) { return !IsCleanUp(r); });
            if (!edits && !Synth().IsSynthLocked())
                return;
        }
        throw std::runtime_error("the editor did not stop sending edits");
    }

    // Every frame the instrument received since Bind or the last Forget,
    // once the edits are settled.
    std::vector<SReceived> Received()
    {
        SettleEdits();
        auto const& received = fRig->Received();
        return std::vector<SReceived>(received.begin() + static_cast<std::ptrdiff_t>(fMark),
                                      received.end());
    }
    // Of those, what the slot's patch sent: the slot's frames but the
    // clean-up's requests; the edits (not real-time) and the real-time
    // changes among them.
    std::vector<SReceived> Sent(CPatch::TSlot slot)
    {
        std::vector<SReceived> sent = Received();
        std::erase_if(sent, [slot](SReceived const& r)
                      { return r.Slot() != slot.fValue || IsCleanUp(r); });
        return sent;
    }
    std::vector<SReceived> Edits(CPatch::TSlot slot)
    {
        std::vector<SReceived> edits = Sent(slot);
        std::erase_if(edits, [](SReceived const& r) { return r.IsRealtime(); });
        return edits;
    }
    std::vector<SReceived> RealTime(CPatch::TSlot slot)
    {
        std::vector<SReceived> sent = Sent(slot);
        std::erase_if(sent, [](SReceived const& r) { return !r.IsRealtime(); });
        return sent;
    }
    // The instrument's record of what it received is emptied, as a long run
    // needs (the frames it received are forgotten with it).
    void DropReceived()
    {
        fRig->Protocol().ClearReceived();
        fMark = 0;
    }

    // What was received so far is forgotten, once the edits are settled
    // (with nothing received since the last mark and no user bubble
    // waiting, there is nothing to wait for).
    void Forget()
    {
        if (fRig->Received().size() != fMark || Synth().IsSynthLocked())
            SettleEdits();
        fMark = fRig->Received().size();
    }

    // The molecules of a frame, read back by the editor's own builders as
    // the bubble port reads received data; a byte without a builder or a
    // molecule that does not read ends the list.
    static std::vector<std::unique_ptr<CMolecule>> Molecules(SReceived const& frame)
    {
        std::vector<std::unique_ptr<CMolecule>> molecules;
        std::vector<unsigned char> data(frame.fFrame.fData.begin(), frame.fFrame.fData.end());
        std::size_t at = 0;
        while (at < data.size())
        {
            std::unique_ptr<CMolecule> molecule =
                CMoleculeFactory::gFactory->CreateMoleculeFromID(data[at]);
            if (molecule == nullptr)
                break;
            CMIDIInStream stream(static_cast<std::uint32_t>(data.size() - at), data.data() + at);
            try
            {
                molecule->ReadStream(stream);
            }
            catch (...)
            {
                // Unreadable: the caller compares what was read.
                break;
            }
            at += stream.GetUsedBytes();
            molecules.push_back(std::move(molecule));
        }
        return molecules;
    }

    // A parameter value in the instrument's copy of the slot; none when the
    // copy lacks the module or the parameter.
    std::optional<std::uint8_t> InstrumentValue(CPatch::TSlot slot, NSFile_V7::EContext context,
                                                std::uint8_t module, std::uint8_t param,
                                                std::uint8_t setting)
    {
        const std::size_t record = context == NSFile_V7::kFXArea      ? 2
                                   : context == NSFile_V7::kVoiceArea ? 1
                                                                      : 0;
        auto const& params = Instrument().fSlots.at(slot.fValue).fDocument.fModuleParamData[record];
        if (!params.DoesModuleExist(module) || param >= params.GetNumberOfParameters(module))
            return std::nullopt;
        return params.GetParamValue(module, setting, param);
    }

    // The command bytes of a frame's molecules as the instrument cut them;
    // when it could not cut them all, last the byte where it stopped.
    static std::vector<std::uint8_t> Commands(SReceived const& frame)
    {
        std::vector<std::uint8_t> commands;
        std::size_t used = 0;
        for (auto const& molecule : frame.fMolecules)
        {
            if (molecule.empty())
                continue;
            commands.push_back(molecule.front());
            used += molecule.size();
        }
        if (!frame.fComplete && used < frame.fFrame.fData.size())
            commands.push_back(frame.fFrame.fData[used]);
        return commands;
    }

    // A message the instrument sends on its own (its data): for the slot (4
    // none) with the session number (or the void mark); a pass takes it.
    void SendFromInstrument(std::vector<std::uint8_t> const& data, std::uint8_t slot,
                            std::uint8_t session)
    {
        fRig->Send(NSSim::MakeMessage(0x01, slot, session, data));
        Pass();
    }

    // The data of the message a bubble becomes on the user queue: its
    // molecules but the editor's own, each written as the bubble port
    // writes it.
    static std::vector<std::uint8_t> Data(CBubble const& bubble)
    {
        std::vector<std::uint8_t> data;
        for (auto const& molecule : bubble.fMolecules)
        {
            if (molecule->EditorOnly())
                continue;
            std::vector<unsigned char> buffer(65535);
            CMIDIOutStream stream(static_cast<std::uint32_t>(buffer.size()), buffer.data());
            molecule->WriteStream(stream);
            data.insert(data.end(), buffer.begin(), buffer.begin() + stream.GetUsedBytes());
        }
        return data;
    }

    // A frame the synth object or a patch sends on its own to bring the
    // editor and the instrument into step: a session number or DSP load
    // request, the LED flush, a request for what a patch lacks, the
    // editor-sync lock.
    static bool IsCleanUp(SReceived const& frame)
    {
        static constexpr std::uint8_t kCleanUp[] = {0x35, 0x71, 0x70, 0x2E, 0x3C, 0x20, 0x28,
                                                    0x58, 0x4B, 0x53, 0x4C, 0x66, 0x63, 0x61,
                                                    0x4E, 0x4F, 0x68, 0x6E, 0x7D};
        return std::find(std::begin(kCleanUp), std::end(kCleanUp), frame.Command()) !=
               std::end(kCleanUp);
    }

private:
    // Synchronising opens the windows of the instrument's enabled slots in
    // front of the test's window. The test's window comes back to the front
    // and the running application takes in what the openings queued
    // (activations, updates), so that the next events are the test's own
    // inputs.
    static void SettleWindows(NSVostrane::CABCWindow* selected)
    {
        if (selected != nullptr && NSVostrane::CABCWindow::IsWindow(selected))
            selected->Select();
        TakeQueuedEvents(kMaxPasses);
    }

    // The port and its synth go (the bound performance is let go of), then
    // the filling patches, then what the synth made in the managers.
    void Release()
    {
        fRig.reset();
        fFillers.clear();
        if (fPatchManager != nullptr)
        {
            CPerformanceManager::DeleteAll();
            fPatchManager->DeleteAll();
            fPatchManager.reset();
            CPatchManager::gManager = nullptr;
        }
    }

    std::unique_ptr<CPatchManager> fPatchManager; // made here when none existed
    std::unique_ptr<CSimSynthRig> fRig;
    std::vector<std::unique_ptr<CPatch>> fFillers;
    std::size_t fMark = 0;
};

} // namespace NSTestSupport
