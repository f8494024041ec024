/*
 * Turns a failed edit, passed as an exception pointer, into a log entry and a deferred alert.
 * ReportFailedEdit logs first, then IsOutOfMemory and CauseOf each rethrow the failure to sort it
 * by type.
 */
#include "portable/Patch/document/FailedEditAlert.h"

#include "Vostrane/Core/app/DeferredAlert.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "portable/Patch/document/GeneralErrorAlert.h"
#include "portable/Utility/XDrovakBase.h"
#include "portable/Utility/XPatchError.h"

#include <new>
#include <string>

namespace
{
// A failed commit whose only errors were molecules naming what the patch no
// longer holds carries no text of its own.
constexpr char kStaleTarget[] =
    "Part of it names a module, cable or parameter that is no longer in the patch.";
constexpr char kInternal[] = "The editor met an internal error; it is written to the log.";

// Needs a non-null failure. Building the text can itself throw from inside a handler, which
// ReportFailedEdit catches.
std::string CauseOf(std::exception_ptr const& failure)
{
    try
    {
        std::rethrow_exception(failure);
    }
    catch (XPatchError const& error)
    {
        // The error message wins; the error string stands in when it is empty, and kStaleTarget
        // when both are.
        const std::string text =
            error.GetErrorMessage().empty() ? error.GetErrorString() : error.GetErrorMessage();
        return text.empty() ? kStaleTarget : text;
    }
    catch (XDrovakBase const& error)
    {
        return error.fMessage.empty() ? kStaleTarget : error.fMessage;
    }
    catch (...)
    {
        return kInternal;
    }
}

bool IsOutOfMemory(std::exception_ptr const& failure)
{
    try
    {
        std::rethrow_exception(failure);
    }
    catch (std::bad_alloc const&)
    {
        return true;
    }
    catch (...)
    {
        return false;
    }
}
} // namespace

void ReportFailedEdit(std::exception_ptr failure) noexcept
{
    // std::current_exception() gives null outside a handler, and rethrowing null is undefined.
    if (failure == nullptr)
        return;
    NSVostrane::LogException(failure);
    // Tested before CauseOf, whose catch-all would report std::bad_alloc as an internal error.
    if (IsOutOfMemory(failure))
    {
        NSVostrane::RequestDeferredAlert(kGeneralErrorAlertID);
        return;
    }
    try
    {
        NSVostrane::RequestDeferredAlert(kChangeNotMadeAlertID, CauseOf(failure));
    }
    catch (...)
    {
        // The text could not be made: memory is what ran out.
        NSVostrane::RequestDeferredAlert(kGeneralErrorAlertID);
    }
}
