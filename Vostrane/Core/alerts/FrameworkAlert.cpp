/*
 * Passes a request's alert id and parameter text to the resource alert and returns its answer
 * unchanged.
 */
#include "Vostrane/Core/alerts/FrameworkAlert.h"

#include "Vostrane/Core/alerts/CResourceAlert.h"

namespace NSVostrane
{

s16 ShowFrameworkAlert(const SFrameworkAlertRequest& request)
{
    return CResourceAlert::ShowAndWait(request.fAlertID, request.fParamText.c_str());
}

} // namespace NSVostrane
