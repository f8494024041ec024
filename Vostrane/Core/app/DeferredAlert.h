#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <string>
#include <utility>

// An alert script for the running program to show on a later idle pass,
// asked for by code that runs inside event handling and must not open an
// alert box itself. The program's idle serves the request (the framework's
// own idle shows none); a request needs no running application. Only one is
// held: a later request replaces an earlier one, its text included. Main
// thread only.
namespace NSVostrane
{

// The pending request; 0: none.
inline s32 gDeferredAlertID = 0;
// The text that stands for the script's variable (^0) when it is shown;
// empty for a request that gave none.
inline std::string gDeferredAlertText;

inline void RequestDeferredAlert(s32 id)
{
    gDeferredAlertID = id;
    gDeferredAlertText.clear();
}

// A request whose script names its cause through its variable (^0).
inline void RequestDeferredAlert(s32 id, std::string text)
{
    gDeferredAlertID = id;
    gDeferredAlertText = std::move(text);
}

// The pending request, which is then cleared; 0 when none is pending. The
// text stays readable until the next request.
inline s32 TakeDeferredAlert()
{
    return std::exchange(gDeferredAlertID, 0);
}

} // namespace NSVostrane
