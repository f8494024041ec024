/*
 * Produces a text from the value and two dependencies, each resolved on its own.
 */
#include "portable/Modules/CParamTextRegisterTripple.h"

CBuildModule::CParamTextRegisterTripple::CParamTextRegisterTripple(
    CBuildModule const& builder, NSVostrane::u8 dependency1, NSVostrane::u8 dependency2,
    ParamText::TTripleDependencyTextFunction function)
    : CParamTextRegisterABC(builder), fDependency1(dependency1), fDependency2(dependency2),
      fFunction(function)
{
}

void CBuildModule::CParamTextRegisterTripple::GetText(NSVostrane::u8 value, CModule const* module,
                                                      std::string& text) const
{
    char buffer[ParamText::kTextBufferSize] = {};
    // The first dependency is passed ahead of the second; exchanging them would hand the function
    // its values in the wrong places.
    fFunction(value, GetDependencyValue(fDependency1, module),
              GetDependencyValue(fDependency2, module), buffer);
    text = buffer;
}
