#pragma once

#include "portable/Dialogs/Browser/CWorkspaceNavigator.h"

// The current user's home folder as an entry of the disk list's navigator.
// XFile when it cannot be found or is no folder. Main thread only.
CWorkspaceNavigator::CWNSpec MacGetCurrentUserFolder();
