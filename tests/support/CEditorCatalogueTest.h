#pragma once

#include "portable/Modules/CModuleFactory.h"
#include "tests/support/CEditorDesktopTest.h"

#include <memory>

namespace NSTestSupport
{

// The editor running on its resource file as built, with the module
// catalogue made and published in CModuleFactory::gFactory for the test.
class CEditorCatalogueTest : public CEditorDesktopTest
{
protected:
    void SetUp() override
    {
        StartEditor();
        fFactory = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fFactory.get();
    }

    void TearDown() override
    {
        CModuleFactory::gFactory = nullptr;
        fFactory.reset();
        StopEditor();
    }

    std::unique_ptr<CModuleFactory> fFactory;
};

} // namespace NSTestSupport
