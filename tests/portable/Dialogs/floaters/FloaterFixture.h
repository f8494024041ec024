#pragma once

// The performance settings and notes floaters on the headless desktop of a
// running editor test application: real patches in their real windows
// (CPatchWindowHost), a real local performance or one bound to the simulated
// instrument (CSynthSlotRig), the editor's preferences, and every alert
// recorded and closed at its first pass.

#include "Vostrane/Core/windows/CABCWindow.h"
#include "portable/File/CPrefManager.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/performance/CPerformance.h"
#include "tests/sim/CAlertAnswerer.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/CSynthSlotRig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NSFloaterTest
{

using NSVostrane::CGlobalRect;
using NSVostrane::s16;
using NSVostrane::u8;

class FloaterFixture : public NSTestSupport::CEditorDesktopTest
{
protected:
    static constexpr CPatch::TSlot kSlotA{0};

    void SetUp() override
    {
        StartEditor();
        fPrefs = std::make_unique<CPrefManager>();
        CPrefManager::gPrefManager = fPrefs.get();
        fHost = std::make_unique<NSTestSupport::CPatchWindowHost>();
        fAnswerer.emplace(*fSystem, fClock, 0, CAlertAnswerer::EButtons::kRecorded);
        fApp->fOnIdle = [this] { fAnswerer->Pass(); };
    }

    void TearDown() override
    {
        // The windows (floaters among them) and the patches go first, then
        // the instrument, then the performance their slots pointed at.
        fHost.reset();
        fSlotRig.reset();
        fPerformance.reset();
        fApp->fOnIdle = nullptr;
        fAnswerer.reset();
        CPrefManager::gPrefManager = nullptr;
        fPrefs.reset();
        StopEditor();
    }

    // A local patch in its own window, on top; editable unless `locked`
    // (a new patch's dirty flags lock it).
    CPatch& OpenPatch(bool locked = false)
    {
        CPatch& patch =
            locked ? *CPatchManager::gManager->CreateEmptyPatch(false) : fHost->NewPatch();
        fHost->Open(patch);
        Pump(2);
        return patch;
    }

    // The patch in slot A of a new local performance.
    CPerformance& LocalPerformance(CPatch& patch)
    {
        fPerformance = std::make_unique<CPerformance>();
        fPerformance->ClearAllDirtyFlags();
        patch.ConnectPerformance(fPerformance.get(), kSlotA);
        Pump(2);
        return *fPerformance;
    }

    // The patch in slot A of a new performance bound to the simulated
    // instrument, which took both whole.
    CPerformance& BoundPerformance(CPatch& patch)
    {
        fPerformance = std::make_unique<CPerformance>();
        fSlotRig = std::make_unique<NSTestSupport::CSynthSlotRig>(fClock);
        fSlotRig->Bind(*fPerformance, patch, kSlotA);
        Pump(2);
        return *fPerformance;
    }

    // The command bytes of every molecule the instrument received since the
    // binding or the last Forget.
    std::vector<std::uint8_t> ReceivedCommands()
    {
        std::vector<std::uint8_t> commands;
        for (auto const& frame : fSlotRig->Received())
            for (std::uint8_t command : NSTestSupport::CSynthSlotRig::Commands(frame))
                commands.push_back(command);
        return commands;
    }

    // The window is made frontmost and the loop takes in what it queued.
    void BringToFront(NSVostrane::CABCWindow& window)
    {
        window.Select();
        Pump(2);
    }

    std::unique_ptr<CPrefManager> fPrefs;
    std::unique_ptr<NSTestSupport::CPatchWindowHost> fHost;
    std::unique_ptr<NSTestSupport::CSynthSlotRig> fSlotRig;
    std::unique_ptr<CPerformance> fPerformance;
    std::optional<CAlertAnswerer> fAnswerer;
};

} // namespace NSFloaterTest
