/*
 * Builds a table of parameter values by module, variation and parameter. Both filling constructors
 * go through AddModuleToAllVariations, once for a single module or once per module of an area.
 */
#include "messages/patch/CMModuleParamDump.h"

#include "portable/Patch/document/CPatch.h"

#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CPatchParamSetting.h"

CMModuleParamDump::CMModuleParamDump(CPatchParamSetting const& settings, CModule const& module)
    : TplRecordDump(module.GetContext())
{
    AddModuleToAllVariations(settings, module);
}

CMModuleParamDump::CMModuleParamDump(CPatchParamSetting const& settings, CPatchData const& content)
    : TplRecordDump(content.GetContext())
{
    for (CModule const* module : content)
        AddModuleToAllVariations(settings, *module);
}

void CMModuleParamDump::AddModuleToAllVariations(CPatchParamSetting const& settings,
                                                 CModule const& module)
{
    const std::uint8_t id = module.GetModuleID();
    const std::uint8_t count = module.GetNoOfParams();
    // The checks here and in the loop let one dump take many modules: the first module adds the
    // variations, and later ones find them present.
    if (!DoesModuleExist(id))
        AddModule(id, count);
    for (CPatchParamSetting::CParamSettingIdIterator it(settings); !it.IsAtEnd(); ++it)
    {
        const std::uint8_t variation = *it;
        if (!DoesParamSettingExist(variation))
            AddParamSetting(variation);
        // Module and variation are both in the record by now. With 3 parameters and 2 variations,
        // 6 values are stored.
        for (std::uint8_t p = 0; p < count; ++p)
            SetParamValue(id, variation, p, module.GetParamValue(p, variation));
    }
}

void CMModuleParamDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleParamDump(*this);
}
