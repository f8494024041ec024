/*
 * Declares the text register for functions that need one further value besides their own.
 */
#pragma once

#include "portable/Modules/CParamTextRegisterABC.h"
#include "portable/Modules/ParamText.h"

// A text of the value and one dependency value.
class CBuildModule::CParamTextRegisterDual : public CBuildModule::CParamTextRegisterABC
{
public:
    CParamTextRegisterDual(CBuildModule const& builder, NSVostrane::u8 dependency,
                           ParamText::TDualDependencyTextFunction function);

    void GetText(NSVostrane::u8 value, CModule const* module, std::string& text) const override;

private:
    // Kept as the raw byte; GetText resolves it, so the text follows the module's present values.
    NSVostrane::u8 fDependency;
    ParamText::TDualDependencyTextFunction fFunction;
};
