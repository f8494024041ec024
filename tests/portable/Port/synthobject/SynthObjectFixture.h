#pragma once

// The synth object as the editor runs it: the real synth behind a real USB
// synth port that the real port manager owns, over the fake USB transport,
// with the simulated instrument and its editor side at the far end (the
// rig of tests/sim); the real patches and performances on the catalogue as
// built, their managers, the editor's resources and the headless clock.
//
// A pass lets the instrument's answers arrive and runs the port manager's
// idle once: the port takes what came and, with no request outstanding,
// lets the synth send its next one. What the editor sent is
// read as short descriptions (Describe), one per frame.

#include "messages/CBubble.h"
#include "messages/CMoleculeFactory.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"
#include "portable/Port/CSynthMap.h"
#include "portable/Utility/NamedRanges.h"
#include "tests/portable/Modules/factory/ModuleFactoryFixture.h"
#include "tests/sim/CAlertAnswerer.h"
#include "tests/sim/CSimSynthRig.h"
#include "tests/sim/SimDocuments.h"

#include "Vostrane/Core/windows/CABCWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace NSSynthObjectTest
{

using TBytes = std::vector<std::uint8_t>;
using TSlot = CSynth::TSlot;
constexpr TSlot kSlotA{0};
constexpr TSlot kSlotB{1};
constexpr TSlot kPerformanceSlot{TSlot::kNone};

// The bytes a molecule writes alone, as the bubble port writes it.
inline TBytes Written(const CMolecule& molecule)
{
    std::vector<unsigned char> buffer(65535);
    CMIDIOutStream stream(static_cast<std::uint32_t>(buffer.size()), buffer.data());
    molecule.WriteStream(stream);
    return TBytes(buffer.begin(), buffer.begin() + stream.GetUsedBytes());
}

// A molecule the instrument sends, read from its bytes by the factory's
// builder of its command byte.
inline std::unique_ptr<CMolecule> Received(TBytes bytes)
{
    std::unique_ptr<CMolecule> molecule =
        CMoleculeFactory::gFactory->CreateMoleculeFromID(bytes.front());
    EXPECT_NE(molecule, nullptr) << "no builder for " << int(bytes.front());
    if (molecule == nullptr)
        return molecule;
    CMIDIInStream stream(static_cast<std::uint32_t>(bytes.size()), bytes.data());
    molecule->ReadStream(stream);
    return molecule;
}

inline std::string SlotName(std::uint8_t slot)
{
    return slot < 4 ? std::string(1, static_cast<char>('A' + slot)) : std::string("P");
}

// "unlock 1", "session? A", "settings?", "settings perf", "learn?",
// "voices?", "clock?", "directory? 0", "note on 60", "dest <name>" (a
// complete dump behind its destination), "header?", "page?", "focus?",
// "knobs?"; an unknown command as "0x.." .
inline std::string Describe(const NSSim::SHostFrame& frame)
{
    const TBytes& data = frame.fData;
    if (data.empty())
        return "(empty)";
    auto byte = [&data](std::size_t i) { return i < data.size() ? int(data[i]) : -1; };
    switch (data[0])
    {
    case 0x7D:
        return "unlock " + std::to_string(byte(1));
    case 0x35:
        return "session? " + SlotName(static_cast<std::uint8_t>(byte(1)));
    case 0x02:
        return "settings?";
    case 0x03:
    {
        CSynthMap settings;
        TBytes copy = data;
        CMIDIInStream stream(static_cast<std::uint32_t>(copy.size()), copy.data());
        settings.ReadStream(stream);
        return settings.IsPerfMode() ? "settings perf" : "settings patch";
    }
    case 0x81:
        return "learn?";
    case 0x04:
        return "voices?";
    case 0x3B:
        return "clock?";
    case 0x14:
        return "directory? " + std::to_string(byte(1));
    case 0x56:
        return std::string(byte(1) == 1 ? "note off " : "note on ") + std::to_string(byte(2));
    case 0x37:
    {
        std::string name;
        for (std::size_t i = 4; i < data.size() && data[i] != 0 && name.size() < 16; ++i)
            name += static_cast<char>(data[i]);
        return "dest " + name;
    }
    case 0x10:
        return "header?";
    case 0x59:
        return "page?";
    case 0x08:
        return "focus?";
    case 0x09:
        return "focus " + SlotName(byte(1) & 0x04 ? 4 : static_cast<std::uint8_t>(byte(1) & 3));
    case 0x5E:
        return "knobs?";
    case 0x3E:
        return "mode " + std::to_string(byte(1)) + " " + std::to_string(byte(2));
    default:
    {
        static const char* kHex = "0123456789ABCDEF";
        std::string hex;
        for (std::size_t i = 0; i < data.size() && i < 4; ++i)
            hex += std::string(i == 0 ? "0x" : " ") + kHex[data[i] >> 4] + kHex[data[i] & 15];
        return hex;
    }
    }
}

// A synth port on no line, for synth objects made directly: what they
// send goes nowhere and nothing answers.
class CPortWithoutLine final : public CSynthPort
{
public:
    CPortWithoutLine() : CSynthPort(TPortNumber(1), Port::kUSB) {}
    NSVostrane::s32 SendData(const COutputMessage& /*message*/) override { return 0; }
};

class SynthObjectTest : public NSModuleFactoryTest::ModuleFactoryFixture
{
protected:
    static constexpr CPortManager::TPortNumber kPort = CSimSynthRig::kPort;
    // Passes after which a conversation that still goes on fails the test.
    static constexpr int kMaxPasses = 400;
    static constexpr std::uint8_t kVoid = CSimEditorProtocol::kVoidSession;

    void SetUp() override
    {
        ModuleFactoryFixture::SetUp();
        fPatchManager = std::make_unique<CPatchManager>();
        CPatchManager::gManager = fPatchManager.get();
        fRig = std::make_unique<CSimSynthRig>(fClock);
        // Every slot of the instrument holds a small patch of the
        // catalogue's modules, written by the editor's own model.
        for (std::size_t slot = 0; slot < CSimEditorProtocol::kSlots; ++slot)
        {
            CPatch patch(false, nullptr);
            patch.ClearAllDirtyFlags();
            NSSimDocuments::Fill(patch, 3, static_cast<int>(slot));
            patch.PatchToFile(&Instrument().fSlots[slot].fDocument, patch.GetParamSettings());
        }
        // An alert would hold the test in its loop: it is recorded and
        // closed.
        fAnswerer = std::make_unique<CAlertAnswerer>(*fSystem, fClock, 0,
                                                     CAlertAnswerer::EButtons::kRecorded);
        fApp->fOnIdle = [this] { fAnswerer->Pass(); };
    }

    void TearDown() override
    {
        fRig.reset();
        CPerformanceManager::DeleteAll();
        fPatchManager->DeleteAll();
        fPatchManager.reset();
        CPatchManager::gManager = nullptr;
        fApp->fOnIdle = nullptr;
        EXPECT_EQ(Alerts(), std::vector<std::string>{}) << "an alert was shown";
        ModuleFactoryFixture::TearDown();
    }

    CSimEditorProtocol& Instrument() { return fRig->Protocol(); }
    // What the alerts shown so far showed, in order.
    const std::vector<std::string>& Alerts() const { return fAnswerer->Shown(); }

    // Plugs the instrument in and makes passes until its port holds a synth
    // object (its first requests may be out then).
    CSynth& Connect()
    {
        fRig->Plug();
        EXPECT_TRUE(fRig->IdleUntil([this] { return Synth() != nullptr; }, 10))
            << "the instrument was not identified";
        return *Synth();
    }
    CSynth* Synth() const { return fRig->Synth(); }
    // What the instrument sent since the last pass (answers to what a test
    // sent, too) is taken first.
    void Pass()
    {
        fRig->Instrument().WaitForBlockedInterruptRead();
        fRig->Pass();
    }

    // What the editor sent since the last call, described.
    std::vector<std::string> Sent()
    {
        const auto& received = fRig->Received();
        std::vector<std::string> sent;
        for (std::size_t i = fFramesRead; i < received.size(); ++i)
            sent.push_back(Describe(received[i].fFrame));
        fFramesRead = received.size();
        return sent;
    }
    // The frames themselves since the last call of Sent.
    std::vector<CSimEditorProtocol::SReceived> NewFrames() const
    {
        const auto& received = fRig->Received();
        return std::vector<CSimEditorProtocol::SReceived>(
            received.begin() + static_cast<std::ptrdiff_t>(fFramesRead), received.end());
    }

    // Passes until one sends nothing; what went out in them (and before).
    std::vector<std::string> RunUntilQuiet()
    {
        std::vector<std::string> sent = Sent();
        for (int pass = 0; pass < kMaxPasses; ++pass)
        {
            Pass();
            const std::vector<std::string> more = Sent();
            if (more.empty())
                return sent;
            sent.insert(sent.end(), more.begin(), more.end());
        }
        std::string last;
        for (std::size_t i = sent.size() > 40 ? sent.size() - 40 : 0; i < sent.size(); ++i)
            last += sent[i] + ", ";
        ADD_FAILURE() << "the conversation did not end: " << last;
        return sent;
    }

    // A message the instrument sends on its own (data only): for the slot
    // (4 none), with the session number or kVoid; then a pass takes it.
    void SendFromInstrument(TBytes data, std::uint8_t slot, std::uint8_t session)
    {
        fRig->Send(NSSim::MakeMessage(0x01, slot, session, data));
        Pass();
    }

    // The four slot patches leave the performance (they stay as local
    // patches): only the synth and the performance have requests then.
    void EmptySlots(CSynth& synth)
    {
        for (unsigned char slot = 0; slot < 4; ++slot)
            if (CPatch* patch = synth.GetPatch(TSlot(slot)))
                patch->Disconnect();
    }

    std::unique_ptr<CPatchManager> fPatchManager;
    std::unique_ptr<CSimSynthRig> fRig;
    std::size_t fFramesRead = 0;
    std::unique_ptr<CAlertAnswerer> fAnswerer;
};

} // namespace NSSynthObjectTest
