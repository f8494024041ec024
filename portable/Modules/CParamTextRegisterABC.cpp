#include "portable/Modules/CParamTextRegisterABC.h"

NSVostrane::u8 CBuildModule::CParamTextRegisterABC::GetDependencyValue(NSVostrane::u8 dependency,
                                                                       CModule const*) const
{
    if (dependency >= 128)
        return 0;
    if (fBuilder.fDefaults == nullptr || dependency >= fBuilder.fParamCount)
        return 0;
    return fBuilder.fDefaults[dependency];
}
