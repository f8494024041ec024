#pragma once

// One instrument connected to the editor as the editor runs: a headless
// desktop with the editor's resources and catalogue, the patch and
// performance managers, the port manager idled by the application's idle
// (so that an alert's loop runs it again), and the simulated instrument with
// its editor side on the fake USB transport (CSimSynthRig). Its slots hold
// documents written by the editor's own writer into a temporary folder.
// Every alert that shows is recorded and answered with its default button
// (CAlertAnswerer).

#include "Vostrane/Core/files/CFileSpec.h"
#include "messages/CMoleculeFactory.h"
#include "messages/stream/CRC.h"
#include "platform/files/SFileSpec.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"
#include "tests/sim/CAlertAnswerer.h"
#include "tests/sim/CSimSynthRig.h"
#include "tests/sim/SimDocuments.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace NSSynthEndToEnd
{

using TSlot = CPerformance::TSlot;

class SynthEndToEndFixture : public NSTestSupport::CEditorDesktopTest
{
protected:
    // Modules of the documents in slots A to D.
    static constexpr std::array<int, 4> kModules = {12, 6, 3, 1};
    // Idle passes an alert stays open before its default button is clicked.
    static constexpr int kPassesBeforeAnswer = 4;

    void SetUp() override
    {
        CRC_Init();
        StartEditor();
        fModules = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fModules.get();
        CMoleculeFactory::gFactory = std::make_unique<CMoleculeFactory>();
        fPatches = std::make_unique<CPatchManager>();
        CPatchManager::gManager = fPatches.get();
        CPortManager::gPendingLostContactDisplay = false;
        fAnswerer = std::make_unique<CAlertAnswerer>(*fSystem, fClock, kPassesBeforeAnswer,
                                                     CAlertAnswerer::EButtons::kLeftOut);

        fRig = std::make_unique<CSimSynthRig>(fClock);
        for (std::size_t slot = 0; slot < kModules.size(); ++slot)
        {
            const std::string name = std::string("Sim ") + static_cast<char>('A' + slot);
            NSSimDocuments::WritePatchDocument(Spec(name), kModules[slot], static_cast<int>(slot));
            fRig->Protocol().LoadSlotDocument(slot, Spec(name), name);
        }
        fApp->fOnIdle = [this]
        {
            fAnswerer->Pass();
            if (CPortManager::gManager != nullptr)
                CPortManager::gManager->Idle();
        };
        fRig->fIdle = [this] { fApp->Idle(); };
    }

    void TearDown() override
    {
        fRig.reset();
        fPatches->DeleteAll();
        CPerformanceManager::DeleteAll();
        fPatches.reset();
        CMoleculeFactory::gFactory.reset();
        CModuleFactory::gFactory = nullptr;
        fModules.reset();
        StopEditor();
        CPortManager::gPendingLostContactDisplay = false;
    }

    // A file of the temporary folder, and a patch document there.
    NSVostrane::CFileSpec File(const std::string& fileName) const
    {
        const NSPlatform::SFileSpec spec =
            NSPlatform::FileSpecFromPath(fFolder.Path() + "/" + fileName);
        return NSVostrane::CFileSpec(&spec);
    }
    NSVostrane::CFileSpec Spec(const std::string& name) const { return File(name + ".vxp"); }

    // Plugs the instrument in and idles until the editor is in step with it.
    void Connect()
    {
        fRig->Plug();
        ASSERT_TRUE(fRig->Synchronise()) << "the synchronisation did not end";
    }

    CSynth* Synth() const { return fRig->Synth(); }
    // What the alerts showed since the last Forget, in order.
    const std::vector<std::string>& Alerts() const { return fAnswerer->Shown(); }
    CPatch* Patch(std::size_t slot) const
    {
        CSynth* synth = Synth();
        if (synth == nullptr || synth->GetPerformance() == nullptr)
            return nullptr;
        return synth->GetPerformance()->GetPatch(TSlot(static_cast<unsigned char>(slot)));
    }

    CTempFolder fFolder;
    std::unique_ptr<CModuleFactory> fModules;
    std::unique_ptr<CPatchManager> fPatches;
    std::unique_ptr<CSimSynthRig> fRig;
    std::unique_ptr<CAlertAnswerer> fAnswerer;
};

} // namespace NSSynthEndToEnd
