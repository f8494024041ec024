/*
 * Passes the exception being handled, whatever its type, to ReportFailedEdit.
 */
#include "portable/Panel/PanelEditFailure.h"

#include "portable/Patch/document/FailedEditAlert.h"

#include <exception>

void PanelEditFailure::Report() noexcept
{
    ReportFailedEdit(std::current_exception());
}
