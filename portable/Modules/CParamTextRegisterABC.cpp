/*
 * Resolves a dependency byte to a number for the text functions, with or without a module.
 */
#include "portable/Modules/CParamTextRegisterABC.h"

#include "portable/Modules/CModule.h"
#include "portable/Patch/document/CPatch.h"

NSVostrane::u8 CBuildModule::CParamTextRegisterABC::GetDependencyValue(NSVostrane::u8 dependency,
                                                                       CModule const* module) const
{
    if (module != nullptr)
    {
        // Byte 130, for example, reads part selector 2.
        if (dependency >= 128)
            return module->GetPartSelectorValue(static_cast<NSVostrane::u8>(dependency - 128));
        if (dependency >= module->GetNoOfParams())
            return 0;
        CPatch const* patch = module->GetPatch();
        return module->GetParamValue(dependency, patch ? patch->GetFocusedParamSetting() : 0);
    }
    if (dependency >= 128)
        return 0;
    // A type may come without a table of defaults; the count test keeps the read within the table.
    if (fBuilder.fDefaults == nullptr || dependency >= fBuilder.fParamCount)
        return 0;
    return fBuilder.fDefaults[dependency];
}
