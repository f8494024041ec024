// Every generic module type's layout in the built resource file, read into
// its lists as the panel builder reads it.

#include "Vostrane/Core/files/CMemoryMedia.h"
#include "platform/resources/CResourceFileImage.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Panel/builders/CControlDataList.h"
#include "portable/Panel/builders/CCustomObjectDataList.h"
#include "portable/Panel/builders/CFileObject.h"
#include "portable/Panel/builders/CHoleDataList.h"
#include "portable/Panel/builders/CLedDataList.h"
#include "portable/Panel/builders/CPartSelectorDataList.h"
#include "tests/support/BuiltResourceFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace
{
// Checks each layout against its module's own record: the counts in SModuleInfo size the lists, so
// a parameter or connector without a block shows up as an unfilled entry. An ASSERT leaves the
// whole test at the first bad type, while an EXPECT lets the loop go on.
TEST(ResourceLayouts, EveryGenericTypeReadsIntoItsLists)
{
    std::string error;
    NSPlatform::CResourceFileImage const* image = NSTestSupport::BuiltResourceImage(&error);
    ASSERT_TRUE(image) << error;

    unsigned layouts = 0;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        // A negative layoutId means the type has no layout; it is skipped before the lookup and
        // not counted.
        if (entry.layoutId < 0)
            continue;
        // Adds the type's number to each failure below, which would otherwise not say which module
        // it came from.
        SCOPED_TRACE(int(entry.type));
        ++layouts;
        auto const* resource = image->Find(NSPlatform::ResourceTypeFromText("PANL"),
                                           static_cast<std::int16_t>(entry.layoutId));
        ASSERT_NE(resource, nullptr);
        auto data = image->Data(*resource);
        // The media reads from this copy, so the copy has to stay alive until the layout has been
        // parsed.
        std::vector<NSVostrane::u8> copy(data.begin(), data.end());
        NSVostrane::CMemoryMedia media(static_cast<NSVostrane::TMediaPos>(copy.size()),
                                       copy.data());
        CFileObject layout(media);
        SModuleInfo const& info = *entry.info;

        // The module block has to open on the very first line, and its index is the scope for the
        // properties read next.
        int module = layout.GetStartOfNextScope(0);
        ASSERT_EQ(module, 0);
        EXPECT_NE(layout.GetStrProperty("Name", "", module), "");
        // The default equals the lower bound, so a layout without a Height passes as 2 units high.
        EXPECT_GE(layout.GetIntProperty("Height", 2, module), 2);

        CControlDataList controls;
        controls.PopulateList(&layout, info.paramCount);
        ASSERT_EQ(controls.size(), info.paramCount);
        for (auto const& control : controls)
            EXPECT_NE(control.fKind, CPanelControlObjectData::kNoKind);

        CHoleDataList inputs, outputs;
        inputs.PopulateList(&layout, "Input", info.inputCount);
        outputs.PopulateList(&layout, "Output", info.outputCount);
        ASSERT_EQ(inputs.size(), info.inputCount);
        ASSERT_EQ(outputs.size(), info.outputCount);
        for (auto const* list : {&inputs, &outputs})
            for (auto const& hole : *list)
                EXPECT_NE(hole.fType, "");

        CPartSelectorDataList selectors;
        selectors.PopulateList(&layout, info.partSelectorCount);
        for (auto const& selector : selectors)
            EXPECT_TRUE(selector.fFilled);

        CLedDataList leds;
        // The LED count serves as both limits, and the size must match it exactly.
        leds.PopulateList(&layout, info.ledCount, info.ledCount);
        EXPECT_EQ(leds.size(), info.ledCount);

        // The only custom blocks are the custom controls' graphs, each with
        // its function and dependencies.
        CCustomObjectDataList customs;
        customs.PopulateList(&layout);
        for (auto const& custom : customs)
        {
            EXPECT_EQ(custom.fCustomType, CPanelCustomObjectData::kGraph);
            // A function that could not be read is -1, so zero is the lowest valid number.
            EXPECT_GE(custom.fFunctionId, 0);
            EXPECT_FALSE(custom.fDependencies.empty());
        }
    }
    // Without this total, an empty catalogue or wrongly skipped types would let the loop pass
    // unnoticed. It has to change when a type with a layout is added or removed.
    EXPECT_EQ(layouts, 165u);
}
} // namespace
