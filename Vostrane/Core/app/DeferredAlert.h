#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <utility>

// An alert script for the running program to show on a later idle pass,
// asked for by code that runs inside event handling and must not open an
// alert box itself. The program's idle serves the request (the framework's
// own idle shows none); a request needs no running application. Only one is
// held: a later request replaces an earlier one. Main thread only.
namespace NSVostrane
{

// The pending request; 0: none.
inline s32 gDeferredAlertID = 0;

inline void RequestDeferredAlert(s32 id)
{
    gDeferredAlertID = id;
}

// The pending request, which is then cleared; 0 when none is pending.
inline s32 TakeDeferredAlert()
{
    return std::exchange(gDeferredAlertID, 0);
}

} // namespace NSVostrane
