#pragma once

// A real performance beside the real synth object of a port of its own,
// wired straight to the simulated instrument (CSimWiredSynth), real patches
// on the catalogue as built, and, when a test starts it, the real port
// manager over the fake USB transport with no instrument attached. Nothing
// but the test drives the synth.
//
// What the performance sends is read one clean-up step at a time: Step()
// calls CleanDirtyData, tells what the instrument received, then lets the
// instrument answer it: a request ("header?", "page?", "focus?", "knobs?")
// or a dump ("selection AB", "keyboard A", "focus C", "header", "name Duo"),
// the molecules of a frame joined by " + ", "(nothing)" when the step
// reported work without sending, and "" when no step was due.

#include "messages/CBubble.h"
#include "messages/CMoleculeFactory.h"
#include "messages/performance/CMGlobalParameterPageFocusRequest.h"
#include "messages/performance/CMKeyboardFocusDump.h"
#include "messages/performance/CMPerfKnobMapRequest.h"
#include "messages/performance/CMPerformanceHeaderDump.h"
#include "messages/performance/CMPerformanceHeaderRequest.h"
#include "messages/performance/CMPerformanceNameDump.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/synth/CMSlotFocusDump.h"
#include "messages/synth/CMSlotFocusRequest.h"
#include "messages/synth/CMSlotSelectionDump.h"
#include "messages/synth/CMSynthDataRequest.h"
#include "platform/usb/CFakeUsbService.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSlotSelectionInfo.h"
#include "portable/Port/CSynth.h"
#include "tests/portable/Port/support/SimWiredSynthFixture.h"
#include "usb/CUSBManager.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace NSPerformanceTest
{

using TSlot = CPerformance::TSlot;

// "AC" for slots A and C; "" for none.
inline std::string Letters(const std::array<bool, 4>& flags)
{
    std::string letters;
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i])
            letters += static_cast<char>('A' + i);
    return letters;
}

inline CSlotSelectionInfo Selection(const std::string& letters)
{
    CSlotSelectionInfo selection(4);
    for (char letter : letters)
        selection.SetStatus(CSlotSelectionInfo::TSlot(static_cast<unsigned char>(letter - 'A')),
                            true);
    return selection;
}

inline std::string Describe(const CMolecule& molecule)
{
    using TInfoSlot = CSlotSelectionInfo::TSlot;
    if (auto const* dump = dynamic_cast<const CMSlotSelectionDump*>(&molecule))
    {
        std::array<bool, 4> flags{};
        for (unsigned char i = 0; i < 4; ++i)
            flags[i] = dump->IsSlotEnabled(TInfoSlot(i));
        return "selection " + Letters(flags);
    }
    if (auto const* dump = dynamic_cast<const CMKeyboardFocusDump*>(&molecule))
    {
        std::array<bool, 4> flags{};
        for (unsigned char i = 0; i < 4; ++i)
            flags[i] = dump->IsKeyboardEnabled(TInfoSlot(i));
        return "keyboard " + Letters(flags);
    }
    if (auto const* dump = dynamic_cast<const CMSlotFocusDump*>(&molecule))
    {
        const unsigned char slot = dump->GetSlot().fValue;
        return std::string("focus ") + (slot < 4 ? static_cast<char>('A' + slot) : '-');
    }
    if (auto const* dump = dynamic_cast<const CMPerformanceNameDump*>(&molecule))
        return "name " + dump->GetName();
    if (dynamic_cast<const CMPerformanceHeaderDump*>(&molecule) != nullptr)
        return "header";
    return "other";
}

// A request by its command byte; none for any other byte.
inline std::string DescribeRequest(unsigned char command)
{
    if (command == CMPerformanceHeaderRequest::kCommand)
        return "header?";
    if (command == CMGlobalParameterPageFocusRequest::kCommand)
        return "page?";
    if (command == CMSlotFocusRequest::kCommand)
        return "focus?";
    if (command == CMPerfKnobMapRequest::kCommand)
        return "knobs?";
    return "";
}

// The molecules of a frame's data, read back as the instrument reads them:
// requests by their command byte, dumps by the editor's own builders; "?xx"
// where neither knows the byte.
inline std::string DescribeData(std::vector<std::uint8_t> data)
{
    std::string described;
    std::size_t at = 0;
    while (at < data.size())
    {
        std::string one = DescribeRequest(data[at]);
        std::size_t used = 1;
        if (one.empty())
        {
            std::unique_ptr<CMolecule> molecule =
                CMoleculeFactory::gFactory->CreateMoleculeFromID(data[at]);
            if (molecule == nullptr)
                return described + (described.empty() ? "?" : " + ?") + std::to_string(data[at]);
            CMIDIInStream stream(static_cast<std::uint32_t>(data.size() - at), data.data() + at);
            molecule->ReadStream(stream);
            used = stream.GetUsedBytes();
            one = Describe(*molecule);
        }
        described += (described.empty() ? "" : " + ") + one;
        at += used;
    }
    return described;
}

class PerformanceTest : public NSSimWiredSynthTest::SimWiredSynthFixture
{
protected:
    void SetUp() override
    {
        SimWiredSynthFixture::SetUp();
        fPerformance = std::make_unique<CPerformance>();
    }

    void TearDown() override
    {
        fPerformance.reset();
        for (std::unique_ptr<CPatch>& patch : fPatches)
            patch.reset();
        StopPortManager();
        SimWiredSynthFixture::TearDown();
    }

    // The real port manager, on a USB transport without instruments: no port
    // is active, and it asks the user interface as a whole about the focus.
    void StartPortManager()
    {
        CUSBManager::InstallServiceMaker(
            [](std::uint16_t, std::uint16_t)
            { return std::make_unique<NSPlatform::CFakeUsbService>(); });
        fPortManager = std::make_unique<CPortManager>();
        CPortManager::gManager = fPortManager.get();
    }
    void StopPortManager()
    {
        if (fPortManager == nullptr)
            return;
        fPortManager.reset();
        CPortManager::gManager = nullptr;
        CUSBManager::InstallServiceMaker(nullptr);
    }

    CSimEditorProtocol& Instrument() { return fInstrument->Protocol(); }

    // The synth's port, and another one.
    CPortManager::TPortNumber Port() const
    {
        return CPortManager::TPortNumber(Synth().GetPortNumber());
    }
    CPortManager::TPortNumber OtherPort() const
    {
        return CPortManager::TPortNumber((Synth().GetPortNumber() + 1) % 4);
    }

    // The instrument's performance enables no slot and gives none the
    // keyboard.
    void InstrumentSlotsOff()
    {
        for (unsigned char slot = 0; slot < 4; ++slot)
        {
            const NSFile_V11::CPerformanceHeader_11::TSlot which(slot);
            Instrument().fPerformance.fHeader.EnableSlot(which, false);
            Instrument().fPerformance.fHeader.EnableKeyboard(which, false);
        }
    }

    // The synth's own clean-up runs, answered, until the editor and the
    // instrument are in step.
    void Synchronise()
    {
        fInstrument->RunToEnd([this] { return Synth().CleanDirtyData(); });
    }

    // The performance is bound to the synth with the instrument's content
    // (its header, name, knob map and slot patches) and in step with it;
    // what was sent so far is forgotten.
    void BindInStep()
    {
        fPerformance->ConnectSynth(&Synth(), false);
        Synchronise();
        ASSERT_FALSE(fPerformance->IsLocked());
        fMark = fInstrument->Frames().size();
    }

    // A new clean patch, not edited, put into the slot of the performance.
    CPatch& AddPatch(unsigned char slot)
    {
        std::unique_ptr<CPatch>& patch = fPatches[slot];
        patch = std::make_unique<CPatch>(false, nullptr);
        patch->ClearAllDirtyFlags();
        patch->ClearEditedFlag();
        if (fPerformance->GetSynth() != nullptr)
            patch->ConnectSynth(fPerformance->GetSynth(), CPatch::TSlot(slot), false);
        else
            patch->ConnectPerformance(fPerformance.get(), CPatch::TSlot(slot));
        return *patch;
    }

    // The bubble as the synth hands it on: applied to the performance.
    void Receive(std::unique_ptr<CMolecule> molecule)
    {
        CBubble bubble;
        bubble.fMolecules.push_back(std::move(molecule));
        fPerformance->BubbleInput(bubble);
    }

    // What the instrument received since the last call (or BindInStep),
    // described; then it answers.
    std::vector<std::string> Sent()
    {
        std::vector<std::string> sent;
        auto const& frames = fInstrument->Frames();
        for (std::size_t i = fMark; i < frames.size(); ++i)
            sent.push_back(DescribeData(frames[i].fData));
        fMark = frames.size();
        fInstrument->AnswerAll();
        fMark = fInstrument->Frames().size();
        return sent;
    }

    // The instrument received nothing since the last look; it answers
    // nothing.
    bool NothingSent() const { return fInstrument->Frames().size() == fMark; }

    // One call of CleanDirtyData; see the top of the file.
    std::string Step()
    {
        const bool did = fPerformance->CleanDirtyData();
        std::string sent;
        for (std::string const& frame : Sent())
            sent += (sent.empty() ? "" : " + ") + frame;
        if (did && sent.empty())
            return "(nothing)";
        EXPECT_TRUE(did || sent.empty()) << "sent without reporting it: " << sent;
        return sent;
    }

    // Locked: a request of the editor's own awaits the instrument's answer
    // (the instrument's settings); unlocked: the instrument answers.
    void SetGlobalSlotLocked(bool locked)
    {
        if (locked)
        {
            CBubble bubble;
            bubble.fMolecules.push_back(std::make_unique<CMSynthDataRequest>());
            Synth().SendUserBubble(bubble);
            fMark = fInstrument->Frames().size();
        }
        else
        {
            fInstrument->AnswerAll();
            fMark = fInstrument->Frames().size();
        }
    }

    std::string KeyboardSlots() const
    {
        std::array<bool, 4> flags{};
        for (unsigned char i = 0; i < 4; ++i)
            flags[i] = fPerformance->GetPerformanceHeader().IsKeyboardEnabled(
                CPerformanceHeader::TSlot(i));
        return Letters(flags);
    }
    std::string EnabledSlots() const
    {
        std::array<bool, 4> flags{};
        for (unsigned char i = 0; i < 4; ++i)
            flags[i] =
                fPerformance->GetPerformanceHeader().IsSlotEnabled(CPerformanceHeader::TSlot(i));
        return Letters(flags);
    }

    // Frames the instrument received before this one were described.
    std::size_t fMark = 0;
    std::unique_ptr<CPortManager> fPortManager;
    std::array<std::unique_ptr<CPatch>, 4> fPatches;
    std::unique_ptr<CPerformance> fPerformance;
};

} // namespace NSPerformanceTest
