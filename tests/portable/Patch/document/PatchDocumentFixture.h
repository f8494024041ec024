#pragma once

// The editor on its resource file as built with the catalogue made, the
// recording performance and synth stand-ins reset, one recording
// synth with its performance, and a new patch.

#include "portable/Patch/CPatch.h"
#include "portable/Patch/CPerformance.h"
#include "portable/Port/CSynth.h"
#include "tests/fakes/CPerformanceFake.h"
#include "tests/fakes/CSynthFake.h"
#include "tests/portable/Modules/factory/ModuleFactoryFixture.h"

#include <memory>

namespace NSPatchDocumentTest
{

class PatchDocumentFixture : public NSModuleFactoryTest::ModuleFactoryFixture
{
protected:
    void SetUp() override
    {
        ModuleFactoryFixture::SetUp();
        NSSynthFake::Reset();
        NSPerformanceFake::Reset();
        Renew();
    }

    // A new patch in place of the one there was, on fakes reset to a synth
    // with its performance.
    void Renew()
    {
        fPatch.reset();
        NSSynthFake::Reset();
        NSPerformanceFake::Reset();
        NSPerformanceFake::State(&fSynthPerformance).fSynth = &fSynth;
        NSSynthFake::State(&fSynth).fPerformance = &fSynthPerformance;
        fPatch = std::make_unique<CPatch>(false, nullptr);
    }

    void TearDown() override
    {
        fPatch.reset();
        ModuleFactoryFixture::TearDown();
    }

    CSynth fSynth;
    // The synth's performance, and a local one.
    CPerformance fSynthPerformance;
    CPerformance fLocalPerformance;
    std::unique_ptr<CPatch> fPatch;
};

} // namespace NSPatchDocumentTest
