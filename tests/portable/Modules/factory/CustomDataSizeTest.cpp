// Each module type carries as many bytes of custom data as the custom-data
// items of its panel write: the size the instrument reserves for the type
// and the records the panel reads back must agree.

#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Panel/CPanel.h"
#include "tests/portable/Modules/factory/ModuleFactoryFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using CustomDataSizeTest = NSModuleFactoryTest::ModuleFactoryFixture;

TEST_F(CustomDataSizeTest, EachTypesSizeIsWhatItsPanelsItemsWrite)
{
    unsigned withData = 0;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        SCOPED_TRACE(int(entry.type));
        CBuildModule const* builder = fFactory->GetModuleBuilder(entry.type);
        ASSERT_NE(builder, nullptr);
        ASSERT_NE(builder->GetResourceSpec(), nullptr);
        unsigned size = builder->GetResourceSpec()->customDataSize;
        withData += size != 0;

        std::unique_ptr<CPanel> panel = fFactory->CreatePanelFromType(entry.type);
        NSFile_V7::CCustomData written;
        panel->GetCustomData(written);
        EXPECT_EQ(written.GetSize(), size);

        // A module hands its custom data over from its panel, and a panel
        // reads back what another of its type wrote.
        std::unique_ptr<CModule> module = fFactory->CreateModuleFromType(entry.type);
        NSFile_V7::CCustomData fromModule;
        module->GetCustomData(fromModule);
        EXPECT_EQ(fromModule.GetData(), written.GetData());
        module->SetCustomData(written);
        NSFile_V7::CCustomData again;
        module->GetCustomData(again);
        EXPECT_EQ(again.GetData(), written.GetData());
    }
    EXPECT_EQ(withData, 22u);
}

} // namespace
