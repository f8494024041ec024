#pragma once

#include "messages/CMoleculeFactory.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "tests/portable/Modules/factory/ModuleFactoryFixture.h"

#include <memory>

namespace NSPatchManagerTest
{

// The module catalogue's fixture with the molecule factory and a patch
// manager published in CPatchManager::gManager. At the end every patch goes
// (with its window), then every performance, then the manager.
class PatchManagerFixture : public NSModuleFactoryTest::ModuleFactoryFixture
{
protected:
    void SetUp() override
    {
        ModuleFactoryFixture::SetUp();
        fManager = std::make_unique<CPatchManager>();
        CPatchManager::gManager = fManager.get();
        CMoleculeFactory::gFactory = std::make_unique<CMoleculeFactory>();
    }

    void TearDown() override
    {
        fManager->DeleteAll();
        CPerformanceManager::DeleteAll();
        CPatchManager::gManager = nullptr;
        fManager.reset();
        CMoleculeFactory::gFactory.reset();
        ModuleFactoryFixture::TearDown();
    }

    std::unique_ptr<CPatchManager> fManager;
};

} // namespace NSPatchManagerTest
