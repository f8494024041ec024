// A panel layout as the panel builder reads it from its resource: the lines,
// the module block's properties, then every list of panel objects.

#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "fuzz/FuzzSupport.h"
#include "portable/Panel/builders/CControlDataList.h"
#include "portable/Panel/builders/CCustomObjectDataList.h"
#include "portable/Panel/builders/CFileObject.h"
#include "portable/Panel/builders/CHoleDataList.h"
#include "portable/Panel/builders/CLedDataList.h"
#include "portable/Panel/builders/CPartSelectorDataList.h"

namespace
{
// More objects of each kind than any module of the catalogue has.
constexpr int kObjectCount = 64;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NSFuzz::CExactBytes bytes(data, size);
    NSVostrane::CMemoryMedia media(static_cast<NSVostrane::TMediaPos>(bytes.Size()), bytes.Data());
    const CFileObject layout(media);

    const int module = layout.GetStartOfNextScope(0);
    layout.GetStrProperty("Name", "", module);
    layout.GetIntProperty("Height", 2, module);

    CControlDataList controls;
    controls.PopulateList(&layout, kObjectCount);
    CHoleDataList inputs, outputs;
    inputs.PopulateList(&layout, "Input", kObjectCount);
    outputs.PopulateList(&layout, "Output", kObjectCount);
    CPartSelectorDataList selectors;
    selectors.PopulateList(&layout, kObjectCount);
    CLedDataList leds;
    leds.PopulateList(&layout, kObjectCount, kObjectCount);
    CCustomObjectDataList customs;
    customs.PopulateList(&layout);
    return 0;
}
