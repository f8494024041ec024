#pragma once

#include "Vostrane/Core/app/CTimer.h"
#include "updater/Portable/EUpdaterRunState.h"

#include <array>

// The updater's program-wide state. Main thread only. The USB handler resets
// it when it is made.

// The run state; kURSUnknown at start.
extern EUpdaterRunState gState;
// When a requested reboot counts as failed, on CTimer::GetSystemMS.
extern NSVostrane::TMilliSecond gRebootDeadline;
// "(text)" from the last status message that flagged an error, or empty; at
// most 31 characters and a terminating zero.
extern std::array<char, 32> gErrorSuffix;

EUpdaterRunState GetUpdaterRunState();
