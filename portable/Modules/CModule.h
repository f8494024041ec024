#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <string>

// One module of a patch: its type, position, parameters and the names the
// user gave them. Main thread only.
class CModule
{
public:
    // The user's name for the parameter; every view that shows the
    // parameter's name shows it from then on.
    void SetParamName(NSVostrane::u8 param, std::string const& name);
};
