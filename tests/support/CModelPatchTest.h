#pragma once

// A real patch on the editor's module catalogue: the editor runs headless on
// its resource file as built, the catalogue is published in
// CModuleFactory::gFactory, and fPatch is a new local patch made editable
// (its dirty flags cleared, so it is not locked) and not edited. Tests link
// the recording synth and performance from tests/fakes/.

#include "messages/NSFile_V11/EModuleBandWidth.h"
#include "messages/NSFile_V11/EModuleColor.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/CPatch.h"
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
    // rate, the type's part selectors, unlocked.
    CModule& AddModule(NSFile_V7::EContext context, NSVostrane::u8 type, NSVostrane::u8 id)
    {
        return fPatch->InternalNewModule(context, type, id, 0, 0, NSFile_V11::kModuleColor0,
                                         NSFile_V11::kControlRate, {}, false);
    }

    // The module of the area, or none.
    CModule* Module(NSFile_V7::EContext context, NSVostrane::u8 id) const
    {
        return fPatch->GetPatchData(context).GetModule(id);
    }

    std::unique_ptr<CModuleFactory> fFactory;
    std::unique_ptr<CPatch> fPatch;
};

} // namespace NSTestSupport
