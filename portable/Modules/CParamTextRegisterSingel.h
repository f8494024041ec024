#pragma once

#include "portable/Modules/CParamTextRegisterABC.h"
#include "portable/Modules/ParamText.h"

// A text of the value alone; the module is not consulted.
class CBuildModule::CParamTextRegisterSingel : public CBuildModule::CParamTextRegisterABC
{
public:
    CParamTextRegisterSingel(CBuildModule const& builder,
                             ParamText::TSingelDependencyTextFunction function);

    void GetText(NSVostrane::u8 value, CModule const* module, std::string& text) const override;

private:
    ParamText::TSingelDependencyTextFunction fFunction;
};
