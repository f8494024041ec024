#pragma once

// A real patch over the module catalogue of the editor's resource file as
// built: the editor runs headless, the catalogue is published in
// CModuleFactory::gFactory, and each patch is made clean (ClearAllDirtyFlags)
// so that it takes edits. Types are picked from the catalogue by what a test
// needs of them.

#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/CEditorCatalogueTest.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace NSPatchTest
{

class PatchTestFixture : public NSTestSupport::CEditorCatalogueTest
{
protected:
    void TearDown() override
    {
        fPatches.clear();
        CEditorCatalogueTest::TearDown();
    }

    // A new patch; clean unless asked otherwise.
    CPatch& NewPatch(bool clean = true)
    {
        fPatches.push_back(std::make_unique<CPatch>(false, nullptr));
        if (clean)
            fPatches.back()->ClearAllDirtyFlags();
        return *fPatches.back();
    }

    // The first catalogue type with a record that may sit in the voice and
    // FX areas and satisfies the test.
    static SModuleInfo const& FindType(std::function<bool(SModuleInfo const&)> const& wanted)
    {
        for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
            if (entry.info != nullptr && (entry.info->contextMask & 3u) == 3u &&
                wanted(*entry.info))
                return *entry.info;
        throw std::logic_error("no such module type");
    }

    // A type with parameters, inputs, outputs and LEDs.
    static SModuleInfo const& PlainType()
    {
        return FindType(
            [](SModuleInfo const& t)
            {
                return t.paramCount >= 3 && t.inputCount >= 1 && t.outputCount >= 1 &&
                       t.ledCount >= 1 && t.resources->customDataSize == 0;
            });
    }

    // A type whose modules carry custom data.
    static SModuleInfo const& CustomDataType()
    {
        return FindType([](SModuleInfo const& t) { return t.resources->customDataSize != 0; });
    }

    // A type number the catalogue lacks.
    static NSVostrane::u8 MissingType()
    {
        for (unsigned type = 1; type < 255; ++type)
            if (ModuleCatalogue::FindModuleInfo(type) == nullptr)
                return NSVostrane::u8(type);
        throw std::logic_error("the catalogue holds every type");
    }

    static CModule& Add(CPatch& patch, NSFile_V7::EContext context, SModuleInfo const& type,
                        NSVostrane::u8 id, NSVostrane::u8 column = 0, NSVostrane::u8 row = 0)
    {
        return patch.InternalNewModule(context, NSVostrane::u8(type.type), id, column, row,
                                       NSFile_V11::kModuleColor0, NSFile_V11::kControlRate, {},
                                       false);
    }

    std::vector<std::unique_ptr<CPatch>> fPatches;
};

} // namespace NSPatchTest
