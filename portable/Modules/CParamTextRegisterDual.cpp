/*
 * Produces a text from the value and one dependency, resolved anew on each GetText call.
 */
#include "portable/Modules/CParamTextRegisterDual.h"

CBuildModule::CParamTextRegisterDual::CParamTextRegisterDual(
    CBuildModule const& builder, NSVostrane::u8 dependency,
    ParamText::TDualDependencyTextFunction function)
    : CParamTextRegisterABC(builder), fDependency(dependency), fFunction(function)
{
}

void CBuildModule::CParamTextRegisterDual::GetText(NSVostrane::u8 value, CModule const* module,
                                                   std::string& text) const
{
    // Zeroed, so the buffer holds an empty text even before the function writes to it.
    char buffer[ParamText::kTextBufferSize] = {};
    fFunction(value, GetDependencyValue(fDependency, module), buffer);
    text = buffer;
}
