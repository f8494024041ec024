/*
 * Turns a layout resource into the data from which modules and panels of one type are built. The
 * constructor does all the reading through Init: it loads the text, sets the type description from
 * the module block, then fills one list per sort of item. BuildModule and BuildPanel afterwards
 * only hand this builder to the new object.
 */
#include "portable/Panel/builders/CMBGeneric.h"

#include "Vostrane/Core/app/ApplicationResources.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ParamText.h"
#include "portable/Panel/CModuleGeneric.h"
#include "portable/Panel/builders/CFileObject.h"
#include "portable/Panel/builders/CPanelControlObjectData.h"
#include "portable/Panel/builders/CPanelHoleObjectData.h"
#include "portable/Panel/builders/CPanelLedObjectData.h"
#include "portable/Panel/builders/CPropertyReader.h"
#include "portable/Panel/builders/LayoutItemBlocks.h"

namespace
{
constexpr char kDefaultName[] = "Module";
constexpr int kDefaultHeight = 2;
} // namespace

CMBGeneric::CMBGeneric(short layoutId, NSVostrane::TBitmapID toolbarBitmap, SModuleInfo const& info)
    : CBuildModule(info)
{
    Init(layoutId, toolbarBitmap, info);
}

// Defined here, where CFileObject and CMemoryMedia are complete types, as destroying their
// unique_ptr members requires.
CMBGeneric::~CMBGeneric()
{
    Dispose();
}

void CMBGeneric::Init(short layoutId, NSVostrane::TBitmapID toolbarBitmap, SModuleInfo const& info)
{
    fLayoutId = layoutId;
    {
        // Both are kept only when both could be made.
        std::unique_ptr<NSVostrane::CMemoryMedia> media =
            NSVostrane::ReadApplicationResource("PANL", layoutId);
        auto layout = std::make_unique<CFileObject>(*media);
        fLayoutMedia = std::move(media);
        fLayout = std::move(layout);
    }
    SetBitmapID(toolbarBitmap);
    SetResourceSpec(info.resources);
    // Must come before fLeds is filled: PopulateList takes both LED counts as limits and leaves
    // out blocks beyond them.
    CountLeds();
    SetHintText(GetHintText());
    SetName(GetName());
    SetHeight(GetHeight());
    ConnectTextToParams();

    fControls.PopulateList(fLayout.get(), info.paramCount);
    fInputs.PopulateList(fLayout.get(), "Input", info.inputCount);
    fOutputs.PopulateList(fLayout.get(), "Output", info.outputCount);
    fPartSelectors.PopulateList(fLayout.get(), info.partSelectorCount);
    fLeds.PopulateList(fLayout.get(), fLedGroupCount, fLedCount);
    fCustoms.PopulateList(fLayout.get());
}

void CMBGeneric::Dispose()
{
    // The layout keeps its own copies of the lines, and the lists are members of their own, so
    // panels can still be built afterwards.
    fLayout.reset();
    fLayoutMedia.reset();
}

std::unique_ptr<CModule> CMBGeneric::BuildModule() const
{
    return std::make_unique<CModule>(*this);
}

std::unique_ptr<CPanel> CMBGeneric::BuildPanel() const
{
    return std::make_unique<CModuleGeneric>(*this);
}

std::string CMBGeneric::GetName() const
{
    if (!fLayout)
        return {};
    return CPropertyReader(*fLayout, fLayout->GetStartOfNextScope(0))
        .GetQuotedProperty("Name", kDefaultName);
}

std::string CMBGeneric::GetHintText() const
{
    if (!fLayout)
        return {};
    // A layout without a tooltip shares the default of the name.
    return CPropertyReader(*fLayout, fLayout->GetStartOfNextScope(0))
        .GetQuotedProperty("Tooltip", kDefaultName);
}

NSVostrane::u8 CMBGeneric::GetHeight() const
{
    if (!fLayout)
        return 0;
    return static_cast<NSVostrane::u8>(
        fLayout->GetIntProperty("Height", kDefaultHeight, fLayout->GetStartOfNextScope(0)));
}

// Groups 0, 2 and 2 give three LEDs and a group count of 3, so the unused group 1 still has a
// place.
void CMBGeneric::CountLeds()
{
    fLedCount = 0;
    fLedGroupCount = 0;
    for (int line : LayoutItemBlocks(*fLayout))
    {
        if (!CPanelLedObjectData::IsLed(fLayout->GetItemType(line)))
            continue;
        // Counted before the group is checked, so an LED with a missing or excessive group still
        // raises the LED count.
        ++fLedCount;
        const int group = fLayout->GetIntProperty("GroupId", -1, line);
        // The layout is read from the resource file: a group outside the
        // 8-bit range the instrument reports is no group.
        if (group > 255)
            continue;
        // A missing group reads as -1 and never passes this test, since the count starts at 0.
        if (group >= fLedGroupCount)
            fLedGroupCount = static_cast<NSVostrane::s16>(group + 1);
    }
}

void CMBGeneric::ConnectTextToParams()
{
    for (int line : LayoutItemBlocks(*fLayout))
    {
        if (!CPanelControlObjectData::IsControl(fLayout->GetItemType(line)))
            continue;
        auto param = static_cast<NSVostrane::u8>(fLayout->GetIntProperty("CodeRef", -1, line));
        int function = fLayout->GetIntProperty("InfoFunc", -1, line);
        // Asked for each block in turn, so a text function already in place is kept.
        if (!HasTextFunction(param))
            ConnectText(param, ParamText::GetSingelDependencyTextFunction(function));
    }
}
