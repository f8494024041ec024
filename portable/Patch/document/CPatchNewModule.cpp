#include "Vostrane/Core/support/CScopeExit.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/mutator/CMutaSynthData.h"
#include "portable/Utility/XPDoubleAssignment.h"
#include "portable/Utility/XPOutOfRange.h"
#include "portable/Utility/XPToMany.h"

#include <algorithm>
#include <memory>
#include <utility>

using NSVostrane::u8;

namespace
{
constexpr std::size_t kMaxModulesPerArea = 127;
constexpr u8 kMaxColumnOrRow = 127;
constexpr int kMaxColour = 24;
// The colour refusal has no text of its own.
constexpr auto kColourOutOfRange = static_cast<XPOutOfRange::EOutOfRange>(10);
} // namespace

CModule& CPatch::InternalNewModule(NSFile_V7::EContext context, u8 type, u8 id, u8 column, u8 row,
                                   NSFile_V11::EModuleColor colour,
                                   NSFile_V11::EModuleBandWidth bandWidth,
                                   std::vector<u8> const& partSelectors, bool locked)
{
    // Tested first: another context would be counted against the voice area.
    if (context < NSFile_V7::kFXArea || context > NSFile_V7::kPatchSettings)
    {
        throw XPOutOfRange(XPOutOfRange::kContext);
    }
    CPatchData& content = GetPatchData(context);
    if (content.size() + 1 > kMaxModulesPerArea)
    {
        throw XPToMany(XPToMany::kModules);
    }
    if (content.IsModulePresent(id))
    {
        throw XPDoubleAssignment(XPDoubleAssignment::kModule);
    }
    if (column > kMaxColumnOrRow || row > kMaxColumnOrRow)
    {
        throw XPOutOfRange(XPOutOfRange::kModulePosition);
    }
    if (colour < 0 || colour > kMaxColour)
    {
        throw XPOutOfRange(kColourOutOfRange);
    }

    std::unique_ptr<CModule> made = CModuleFactory::gFactory->CreateModuleFromType(type);
    made->SetModuleID(id);
    made->SetQuantPos(column, row);
    made->SetContext(context);
    made->SetColor(colour);
    made->SetABCodeState(bandWidth);
    // The list may come from a document or the instrument: its values take the
    // type's selectors in order, further values are left out, and selectors
    // it lacks keep the type's defaults.
    std::vector<u8> selectors;
    made->GetPartSelectorList(selectors);
    std::copy_n(partSelectors.begin(), std::min(partSelectors.size(), selectors.size()),
                selectors.begin());
    made->SetPartSelectorList(selectors);
    made->Lock(locked);

    CModule& module = content.push_back(std::move(made));
    // Until the module stands in every list below, a failure (memory) takes
    // it out of those it reached: nothing of a failed insertion stays, so an
    // edit that fails here can be put back whole.
    bool inLoad = false;
    NSFile_V11::CModuleParamData_11* inStore = nullptr;
    bool onCanvas = false;
    NSVostrane::CScopeExit takeBack(
        [&]
        {
            if (onCanvas)
            {
                try
                {
                    PrfDeleteModule(context, id);
                }
                catch (...)
                {
                    // The canvas failed while it took the panel and may not
                    // hold it: the lists below are cleared all the same.
                }
            }
            if (inStore != nullptr && inStore->DoesModuleExist(id))
                inStore->RemoveModule(id);
            if (inLoad)
                RemoveModuleFromPatchLoad(module);
            content.RemoveModule(id);
        });
    AddModuleToPatchLoad(module);
    inLoad = true;

    if (context != NSFile_V7::kPatchSettings)
    {
        // The store starts from the module's own values, so that a modifier
        // moved before any change of them starts from those and not from 0.
        NSFile_V11::CModuleParamData_11& store =
            context == NSFile_V7::kFXArea ? fUntouchedFx : fUntouchedVoice;
        if (!store.DoesParamSettingExist(0))
        {
            store.AddParamSetting(0);
        }
        inStore = &store;
        store.AddModule(id, module.GetNoOfParams());
        const u8 variation = GetFocusedParamSetting();
        for (u8 p = 0; p < module.GetNoOfParams(); ++p)
        {
            store.SetParamValue(id, 0, p, module.GetParamValue(p, variation));
        }
    }
    if (CPanel* panel = module.GetPanel())
    {
        onCanvas = true;
        PrfAddModule(context, panel);
    }
    if (fMutaSynthData != nullptr)
    {
        fMutaSynthData->AddModule(module);
    }
    takeBack.Dismiss();
    return module;
}
