#pragma once

// A real patch on the editor's module catalogue: the editor runs headless on
// its resource file as built, the catalogue is published in
// CModuleFactory::gFactory, and fPatch is a new local patch made editable
// (its dirty flags cleared, so it is not locked) and not edited, which
// Connect binds to a slot of a connected instrument through a real
// performance: the simulated instrument of tests/sim behind the real port
// manager, port and synth object (CSynthSlotRig), made at the first Connect.
// What the patch sends is read back as the frames the instrument received.
// Tests link q5_sim.

#include "messages/NSFile_V11/EModuleBandWidth.h"
#include "messages/NSFile_V11/EModuleColor.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CSynth.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CSynthSlotRig.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace NSTestSupport
{

class CModelPatchTest : public CEditorDesktopTest
{
protected:
    void SetUp() override
    {
        StartEditor();
        fFactory = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fFactory.get();
        fPatch = std::make_unique<CPatch>(false, nullptr);
        fPatch->ClearAllDirtyFlags();
        fPatch->ClearEditedFlag();
    }

    void TearDown() override
    {
        fSlotRig.reset();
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

    // Binds fPatch to the slot of the instrument through fPerformance (the
    // instrument connected first); the instrument takes the patch whole,
    // nothing is fetched and the slot is not locked. What the instrument
    // received until then is forgotten. A new fPatch is bound the same way.
    void Connect(CPatch::TSlot slot)
    {
        if (fSlotRig == nullptr)
            fSlotRig = std::make_unique<CSynthSlotRig>(fClock);
        fSlotRig->Bind(fPerformance, *fPatch, slot);
    }

    // The instrument, its port and synth go (fPerformance and fPatch stay,
    // unconnected); the next Connect plugs a new one in.
    void DisconnectInstrument() { fSlotRig.reset(); }

    // The instrument behind the slot; Connect first.
    CSynthSlotRig& SlotRig() const
    {
        if (fSlotRig == nullptr)
            throw std::logic_error("Connect first");
        return *fSlotRig;
    }
    CSynth& Synth() const { return SlotRig().Synth(); }

    // The module of the area, or none.
    CModule* Module(NSFile_V7::EContext context, NSVostrane::u8 id) const
    {
        return fPatch->GetPatchData(context).GetModule(id);
    }

    // Declared before the patch, which they outlive.
    CPerformance fPerformance;
    std::unique_ptr<CModuleFactory> fFactory;
    std::unique_ptr<CPatch> fPatch;
    std::unique_ptr<CSynthSlotRig> fSlotRig;
};

} // namespace NSTestSupport
