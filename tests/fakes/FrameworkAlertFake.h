#pragma once

// A recording stand-in for ShowFrameworkAlert while the alert box is not
// built: it records each request with the resource file current at the call
// and answers the button the test chose.

#include "Vostrane/Core/SFrameworkAlertRequest.h"

#include <cstdint>
#include <vector>

namespace NSFrameworkAlertFake
{

struct SShown
{
    NSVostrane::SFrameworkAlertRequest fRequest;
    std::int16_t fCurrentResourceFile = 0;
};

extern std::vector<SShown> gShown;
// The answer of the next calls: a button's item number; 0 makes the call
// throw (no alert can be shown).
extern std::int16_t gAnswer;

} // namespace NSFrameworkAlertFake
