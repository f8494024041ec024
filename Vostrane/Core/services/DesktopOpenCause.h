#pragma once

#include "platform/process/XDesktopOpenFailure.h"

// Why a page did not open in the desktop's program, in one sentence for an
// alert: the help pages and the web page tell their causes alike.
namespace NSVostrane
{

// The sentence for the cause; `missingPage` is the one for a page that does
// not exist, which only the caller can word. Each sentence fits an alert's
// variable (CAlertStringVariable::kMaxLength).
const char* DesktopOpenCause(NSPlatform::XDesktopOpenFailure::ECause cause,
                             const char* missingPage);

} // namespace NSVostrane
