#pragma once

// A real performance beside a recording synth on port 1 (number 0), real
// patches on the catalogue as built, and, when a test starts it, the real
// port manager over the fake USB transport with no instrument attached.
//
// What the performance sends is read one clean-up step at a time: Step()
// calls CleanDirtyData and tells what went out, a cleaner request ("header?",
// "page?", "focus?", "knobs?") or a user bubble ("selection AB", "keyboard
// A", "focus C", "header", "name Duo", joined by " + "), "(nothing)" when the
// step reported work without sending, and "" when no step was due.

#include "messages/CBubble.h"
#include "messages/CMGlobalParameterPageFocusRequest.h"
#include "messages/CMKeyboardFocusDump.h"
#include "messages/CMPerfKnobMapRequest.h"
#include "messages/CMPerformanceHeaderDump.h"
#include "messages/CMPerformanceHeaderRequest.h"
#include "messages/CMPerformanceNameDump.h"
#include "messages/CMSlotFocusDump.h"
#include "messages/CMSlotFocusRequest.h"
#include "messages/CMSlotSelectionDump.h"
#include "platform/usb/CFakeUsbService.h"
#include "portable/Patch/CPatch.h"
#include "portable/Patch/CPerformance.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSlotSelectionInfo.h"
#include "portable/Port/CSynth.h"
#include "tests/fakes/CSynthFake.h"
#include "tests/portable/Modules/factory/ModuleFactoryFixture.h"
#include "usb/CUSBManager.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <typeindex>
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

inline std::string DescribeRequest(std::type_index type)
{
    if (type == typeid(CMPerformanceHeaderRequest))
        return "header?";
    if (type == typeid(CMGlobalParameterPageFocusRequest))
        return "page?";
    if (type == typeid(CMSlotFocusRequest))
        return "focus?";
    if (type == typeid(CMPerfKnobMapRequest))
        return "knobs?";
    return "other?";
}

class PerformanceTest : public NSModuleFactoryTest::ModuleFactoryFixture
{
protected:
    void SetUp() override
    {
        ModuleFactoryFixture::SetUp();
        NSSynthFake::Reset();
        NSSynthFake::ResetPerformanceSide();
        NSSynthFake::gPerformanceSide.fOnPerformanceUserBubble = [this](CBubble const& bubble)
        {
            std::string described;
            for (auto const& molecule : bubble.fMolecules)
                described += (described.empty() ? "" : " + ") + Describe(*molecule);
            fUserSent.push_back(described);
        };
        fPerformance = std::make_unique<CPerformance>();
    }

    void TearDown() override
    {
        fPerformance.reset();
        for (std::unique_ptr<CPatch>& patch : fPatches)
            patch.reset();
        StopPortManager();
        NSSynthFake::ResetPerformanceSide();
        ModuleFactoryFixture::TearDown();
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

    // The bubble as the synth sends it: applied to the performance.
    void Receive(std::unique_ptr<CMolecule> molecule)
    {
        CBubble bubble;
        bubble.fMolecules.push_back(std::move(molecule));
        fPerformance->BubbleInput(bubble);
    }

    std::size_t CleanerRequests() const
    {
        return NSSynthFake::Calls(NSSynthFake::EOp::kSendPerformanceCleanerBubble).size();
    }

    // One call of CleanDirtyData; see the top of the file.
    std::string Step()
    {
        const std::size_t cleaner = CleanerRequests();
        const std::size_t user = fUserSent.size();
        const bool did = fPerformance->CleanDirtyData();
        std::string sent;
        const auto requests = NSSynthFake::Calls(NSSynthFake::EOp::kSendPerformanceCleanerBubble);
        for (std::size_t i = cleaner; i < requests.size(); ++i)
            for (std::type_index type : requests[i].fMolecules)
                sent += (sent.empty() ? "" : " + ") + DescribeRequest(type);
        for (std::size_t i = user; i < fUserSent.size(); ++i)
            sent += (sent.empty() ? "" : " + ") + fUserSent[i];
        if (did && sent.empty())
            return "(nothing)";
        EXPECT_TRUE(did || sent.empty()) << "sent without reporting it: " << sent;
        return sent;
    }

    void SetGlobalSlotLocked(bool locked)
    {
        NSSynthFake::gPerformanceSide.fGlobalSlotLocked[&fSynth] = locked;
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

    // The user bubbles the synth was handed, described.
    std::vector<std::string> fUserSent;
    // Declared before what observes it.
    CSynth fSynth;
    std::unique_ptr<CPortManager> fPortManager;
    std::array<std::unique_ptr<CPatch>, 4> fPatches;
    std::unique_ptr<CPerformance> fPerformance;
};

} // namespace NSPerformanceTest
