/*
 * Turns the cause of a failed opening into a string literal, or hands back the caller's own
 * pointer when the page is missing.
 */
#include "Vostrane/Core/services/DesktopOpenCause.h"

namespace NSVostrane
{

const char* DesktopOpenCause(NSPlatform::XDesktopOpenFailure::ECause cause, const char* missingPage)
{
    using ECause = NSPlatform::XDesktopOpenFailure::ECause;
    switch (cause)
    {
    case ECause::kNoOpener:
        return "xdg-open is not installed: no program can show pages.";
    case ECause::kNoProgram:
        return "xdg-open found no program for the page (install a browser).";
    case ECause::kNoTarget:
        return missingPage;
    case ECause::kOpenerFailed:
        return "xdg-open failed to show the page.";
    }
    // Reached when the cause holds a value outside the cases above, since the switch has no
    // default.
    return "xdg-open failed to show the page.";
}

} // namespace NSVostrane
