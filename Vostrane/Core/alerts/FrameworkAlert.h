#pragma once

#include "Vostrane/Core/alerts/SFrameworkAlertRequest.h"
#include "Vostrane/Core/support/IntTypes.h"

// Shows one of the framework's own alerts of the current resource file (the
// "ALRT" of the request's id) with the request's parameter text, modally,
// and answers the item number of the button the user chose (1 is the first,
// default button). Failures are exceptions of the XBase family. Main thread
// only.
namespace NSVostrane
{

s16 ShowFrameworkAlert(const SFrameworkAlertRequest& request);

} // namespace NSVostrane
