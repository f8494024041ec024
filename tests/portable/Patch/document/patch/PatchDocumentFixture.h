#pragma once

// The editor on its resource file as built with the catalogue made, a local
// performance, and a new patch. The synth is the real one of the simulated
// instrument (SynthObjectTest), plugged in only when a test asks for it:
// Synth connects it, lets it synchronise, and binds fSynthPerformance to it.

#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CSynth.h"
#include "tests/portable/Port/synthobject/SynthObjectFixture.h"

#include <memory>

namespace NSPatchDocumentTest
{

class PatchDocumentFixture : public NSSynthObjectTest::SynthObjectTest
{
protected:
    void SetUp() override
    {
        SynthObjectTest::SetUp();
        Renew();
    }

    // A new patch in place of the one there was.
    void Renew()
    {
        fPatch.reset();
        fPatch = std::make_unique<CPatch>(false, nullptr);
    }

    void TearDown() override
    {
        fPatch.reset();
        SynthObjectTest::TearDown();
    }

    // The instrument's synth, in step with it and bound to
    // fSynthPerformance, whose slots stay empty (connected on first use).
    CSynth& ConnectedSynth()
    {
        if (Synth() == nullptr)
        {
            CSynth& synth = Connect();
            RunUntilQuiet();
            fSynthPerformance.ConnectSynth(&synth, false);
            RunUntilQuiet();
        }
        return *Synth();
    }

    // The instrument goes with its port and synth, and a new one with the
    // simulated instrument's own content waits to be plugged in.
    void Replug()
    {
        fRig.reset();
        fRig = std::make_unique<CSimSynthRig>(fClock);
        fFramesRead = 0;
    }

    // The synth's performance, and a local one.
    CPerformance fSynthPerformance;
    CPerformance fLocalPerformance;
    std::unique_ptr<CPatch> fPatch;
};

} // namespace NSPatchDocumentTest
