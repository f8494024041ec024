#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <string>

// An alert of the application's resource file that the framework asks to be
// shown with a parameter text (Mac Roman, CR line ends), recorded where no
// alert can be shown: the start-up failed before the event loop ran.
namespace NSVostrane
{

struct SFrameworkAlertRequest
{
    s16 fAlertID = 0;
    std::string fParamText;
};

} // namespace NSVostrane
