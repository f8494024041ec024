#pragma once

#include "tests/support/CEditorCatalogueTest.h"

namespace NSModuleFactoryTest
{

// The editor running on its resource file as built, with the catalogue made
// and published in CModuleFactory::gFactory.
class ModuleFactoryFixture : public NSTestSupport::CEditorCatalogueTest
{
};

} // namespace NSModuleFactoryTest
