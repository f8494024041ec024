/*
 * Holds the updater's shared state, which other code changes directly.
 */
#include "updater/Portable/UpdaterState.h"

EUpdaterRunState gState = kURSUnknown;
NSVostrane::TMilliSecond gRebootDeadline = 0;
std::array<char, 32> gErrorSuffix{};

EUpdaterRunState GetUpdaterRunState()
{
    return gState;
}
