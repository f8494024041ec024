#pragma once

// A real synth object wired to the simulated instrument (CSimWiredSynth),
// in the editor running on its resource file as built, with the module
// catalogue, the molecule factory, the CRC table and the application's patch
// manager it needs. The instrument is made last and goes first.

#include "Vostrane/Core/app/CTimer.h"
#include "messages/CMoleculeFactory.h"
#include "messages/stream/CRC.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Port/CSynth.h"
#include "tests/portable/Modules/factory/ModuleFactoryFixture.h"
#include "tests/portable/Port/support/CSimWiredSynth.h"

#include <gtest/gtest.h>

#include <memory>

namespace NSSimWiredSynthTest
{

class SimWiredSynthFixture : public NSModuleFactoryTest::ModuleFactoryFixture
{
protected:
    void SetUp() override
    {
        ModuleFactoryFixture::SetUp();
        CRC_Init();
        if (CMoleculeFactory::gFactory == nullptr)
        {
            CMoleculeFactory::gFactory = std::make_unique<CMoleculeFactory>();
            fMadeFactory = true;
        }
        fPatchManager = std::make_unique<CPatchManager>();
        CPatchManager::gManager = fPatchManager.get();
        fInstrument = std::make_unique<CSimWiredSynth>();
    }

    void TearDown() override
    {
        fInstrument.reset();
        CPerformanceManager::DeleteAll();
        fPatchManager->DeleteAll();
        fPatchManager.reset();
        CPatchManager::gManager = nullptr;
        if (fMadeFactory)
            CMoleculeFactory::gFactory.reset();
        ModuleFactoryFixture::TearDown();
    }

    CSynth& Synth() const { return fInstrument->Synth(); }
    // Milliseconds of CTimer::GetSystemMS, as the synth's handlers stamp.
    static NSVostrane::u32 Now()
    {
        return static_cast<NSVostrane::u32>(NSVostrane::CTimer::GetSystemMS());
    }

    std::unique_ptr<CPatchManager> fPatchManager;
    std::unique_ptr<CSimWiredSynth> fInstrument;
    bool fMadeFactory = false;
};

} // namespace NSSimWiredSynthTest
