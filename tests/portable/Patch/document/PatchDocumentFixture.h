#pragma once

// The editor on its resource file as built with the catalogue made, the
// recording synth stand-in reset, one recording synth with the performance
// bound to it, a local performance, and a new patch.

#include "portable/Patch/CPatch.h"
#include "portable/Patch/CPerformance.h"
#include "portable/Port/CSynth.h"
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
        NSSynthFake::ResetPerformanceSide();
        Renew();
    }

    // A new patch in place of the one there was, on fakes reset to a synth
    // with its performance.
    void Renew()
    {
        fPatch.reset();
        NSSynthFake::Reset();
        NSSynthFake::ResetPerformanceSide();
        fSynthPerformance.ConnectSynth(&fSynth, false);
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
