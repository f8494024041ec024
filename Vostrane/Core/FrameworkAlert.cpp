/*
 * Passes a request's alert id and parameter text to CResourceAlert and returns its answer.
 */
#include "Vostrane/Core/FrameworkAlert.h"

#include "Vostrane/Core/CResourceAlert.h"

namespace NSVostrane
{

s16 ShowFrameworkAlert(const SFrameworkAlertRequest& request)
{
    return CResourceAlert::Show(request.fAlertID, request.fParamText.c_str());
}

} // namespace NSVostrane
