/*
 * Declares the text register for functions that need two further values besides their own.
 */
#pragma once

#include "portable/Modules/CParamTextRegisterABC.h"
#include "portable/Modules/ParamText.h"

// A text of the value and two dependency values, in register order.
class CBuildModule::CParamTextRegisterTripple : public CBuildModule::CParamTextRegisterABC
{
public:
    CParamTextRegisterTripple(CBuildModule const& builder, NSVostrane::u8 dependency1,
                              NSVostrane::u8 dependency2,
                              ParamText::TTripleDependencyTextFunction function);

    void GetText(NSVostrane::u8 value, CModule const* module, std::string& text) const override;

private:
    // The two bytes are independent: one may name a parameter and the other a part selector, 128
    // or above.
    NSVostrane::u8 fDependency1;
    NSVostrane::u8 fDependency2;
    ParamText::TTripleDependencyTextFunction fFunction;
};
