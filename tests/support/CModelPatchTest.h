#pragma once

// A real patch on the editor's module catalogue: the editor runs headless on
// its resource file as built, the catalogue is published in
// CModuleFactory::gFactory, and fPatch is a new local patch made editable
// (its dirty flags cleared, so it is not locked) and not edited, which
// Connect binds to a recording synth. Tests link the recording synth,
// performance and canvas stand-ins from tests/fakes/.

#include "messages/NSFile_V11/EModuleBandWidth.h"
#include "messages/NSFile_V11/EModuleColor.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/CPatch.h"
#include "portable/Patch/CPerformance.h"
#include "portable/Port/CSynth.h"
#include "tests/fakes/CPerformanceFake.h"
#include "tests/fakes/CSynthFake.h"
#include "tests/support/CEditorDesktopTest.h"

#include <memory>
#include <vector>

namespace NSTestSupport
{

class CModelPatchTest : public CEditorDesktopTest
{
protected:
    void SetUp() override
    {
        NSSynthFake::Reset();
        NSPerformanceFake::Reset();
        StartEditor();
        fFactory = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fFactory.get();
        fPatch = std::make_unique<CPatch>(false, nullptr);
        fPatch->ClearAllDirtyFlags();
        fPatch->ClearEditedFlag();
    }

    void TearDown() override
    {
        fPatch.reset();
        CModuleFactory::gFactory = nullptr;
        fFactory.reset();
        StopEditor();
    }

    // A module of the catalogue type at column 0, row 0, colour 0, control
    // rate, the type's part selectors, unlocked; clean, as a new module
    // applied from a molecule is, so that the patch stays editable.
    CModule& AddModule(NSFile_V7::EContext context, NSVostrane::u8 type, NSVostrane::u8 id)
    {
        CModule& module =
            fPatch->InternalNewModule(context, type, id, 0, 0, NSFile_V11::kModuleColor0,
                                      NSFile_V11::kControlRate, {}, false);
        module.CleanAllDirtyFlags();
        return module;
    }

    // Binds fPatch to the slot of a recording synth through its recording
    // performance; nothing is fetched and the slot is not locked.
    void Connect(CPatch::TSlot slot)
    {
        NSSynthFake::State(&fSynth).fPerformance = &fPerformance;
        NSPerformanceFake::State(&fPerformance).fSynth = &fSynth;
        fPatch->ConnectSynth(&fSynth, slot, false);
        NSSynthFake::gFake.fCalls.clear();
    }

    // The module of the area, or none.
    CModule* Module(NSFile_V7::EContext context, NSVostrane::u8 id) const
    {
        return fPatch->GetPatchData(context).GetModule(id);
    }

    // Declared before the patch, which they outlive.
    CSynth fSynth;
    CPerformance fPerformance;
    std::unique_ptr<CModuleFactory> fFactory;
    std::unique_ptr<CPatch> fPatch;
};

} // namespace NSTestSupport
