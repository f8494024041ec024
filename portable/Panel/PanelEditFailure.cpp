#include "portable/Panel/PanelEditFailure.h"

#include "Vostrane/Core/support/FrameworkLog.h"
#include "gui/app/CEditorApp.h"

#include <exception>

void PanelEditFailure::Report() noexcept
{
    NSVostrane::LogException(std::current_exception());
    CEditorApp::ActivateAlertBox(CEditorApp::kGeneralErrorAlertID);
}
