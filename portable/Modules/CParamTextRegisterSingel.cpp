/*
 * Produces a text from the raw value alone.
 */
#include "portable/Modules/CParamTextRegisterSingel.h"

CBuildModule::CParamTextRegisterSingel::CParamTextRegisterSingel(
    CBuildModule const& builder, ParamText::TSingelDependencyTextFunction function)
    : CParamTextRegisterABC(builder), fFunction(function)
{
}

void CBuildModule::CParamTextRegisterSingel::GetText(NSVostrane::u8 value, CModule const*,
                                                     std::string& text) const
{
    // The function writes into this fixed buffer, so its text and terminator must fit in
    // kTextBufferSize.
    char buffer[ParamText::kTextBufferSize] = {};
    fFunction(value, buffer);
    text = buffer;
}
