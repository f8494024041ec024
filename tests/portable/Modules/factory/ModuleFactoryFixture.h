#pragma once

#include "portable/Modules/CModuleFactory.h"
#include "tests/support/CEditorDesktopTest.h"

#include <memory>

namespace NSModuleFactoryTest
{

// The editor running on its resource file as built, with the catalogue made
// and published in CModuleFactory::gFactory.
class ModuleFactoryFixture : public NSTestSupport::CEditorDesktopTest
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
        fFactory.reset();
        StopEditor();
    }

    std::unique_ptr<CModuleFactory> fFactory;
};

} // namespace NSModuleFactoryTest
