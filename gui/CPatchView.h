#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <string>

// The window of one patch. Declared here is what the patch model calls.
// Main thread only.
class CPatchView
{
public:
    // The modal save alert for the named patch; one is open at a time.
    // Answers 0 save, 1 do not save, 2 the fourth button (enabled only when
    // allowFourth holds), 3 cancel, 4 another save alert is already open.
    static NSVostrane::s16 SaveAlert(std::string const& name, bool allowFourth);
};
