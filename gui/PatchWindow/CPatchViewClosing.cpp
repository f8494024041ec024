// The patch window's save alert and its answer to a request to close.

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/PatchWindow/CPatchViewSavePatchAlert.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"

#include <memory>

using NSVostrane::s16;

namespace
{
// The answer while another save alert is open.
constexpr s16 kAlertAlreadyOpen = 4;
} // namespace

s16 CPatchView::SaveAlert(std::string const& name, bool allowFourth, EDocumentKind kind)
{
    if (fSaveAlert != nullptr)
        return kAlertAlreadyOpen;
    NSVostrane::CApplication* app = NSVostrane::CApplication::Get();
    // The quit that a request of the outside started after it ended a
    // question: nothing is asked again, and nothing is saved.
    if (app != nullptr && app->IsQuittingWithoutQuestions())
        return allowFourth ? CSavePatchAlert::kFourth : CSavePatchAlert::kDontSave;
    // While a quit request waits, a question would end at once as its Cancel
    // does: none is shown, and the main loop's quit asks when it runs.
    if (app != nullptr && app->IsQuitRequestWaiting())
        return CSavePatchAlert::kCancel;
    // An alert that ends without a pushed button, or fails to show, answers
    // cancel: nothing is saved or dropped that the user did not choose.
    s16 answer = CSavePatchAlert::kCancel;
    try
    {
        CSavePatchAlert* alert = NSVostrane::CABCWindow::Adopt(
            std::make_unique<CSavePatchAlert>(name, allowFourth, &answer, kind));
        // The closing pass deletes the alert once a button closed it; one
        // still open here (no loop could run it, or showing it failed) is
        // taken back and deleted, which clears the open mark.
        const NSVostrane::CScopeExit deletion(
            [alert]
            {
                if (fSaveAlert == alert)
                    NSVostrane::CABCWindow::Take(alert).reset();
            });
        alert->PrimeAtCentre();
        NSVostrane::CModalDialog::DoModalDialog(alert);
    }
    catch (...)
    {
        // The question could not be asked: as if cancelled.
        answer = CSavePatchAlert::kCancel;
    }
    // Ended by a quit request of the outside (the modal loop ends the alert
    // as its Cancel does and leaves the request waiting): the quit that the
    // request starts asks nothing more.
    if (answer == CSavePatchAlert::kCancel && app != nullptr && app->IsQuitRequestWaiting())
        app->ForgoQuestionsOfWaitingQuit();
    return answer;
}

bool CPatchView::IsCloseOK()
{
    if (fNameDialog != nullptr)
        return false;
    if (fPatch == nullptr)
        return true;
    if (!fPatch->NeedToBeSaved())
        return IsPerformanceCloseOK();
    switch (SaveAlert(fPatch->GetFlashName(), false))
    {
    case CSavePatchAlert::kSave:
        return fPatch->SavePatch();
    case CSavePatchAlert::kDontSave:
        fPatch->ClearEditedFlag();
        return true;
    case CSavePatchAlert::kFourth:
        return true;
    default:
        // Cancel, or another save alert is open.
        return false;
    }
}

bool CPatchView::IsPerformanceCloseOK()
{
    CPerformance* performance = fPatch->GetPerformance();
    // While another slot window of the performance stays open the
    // performance stays, and its slot key brings this window back.
    if (performance == nullptr || !performance->NeedToBeSaved() ||
        performance->HasOtherSlotWindow(*fPatch))
        return true;
    switch (SaveAlert(performance->GetName(), false, kPerformanceDocument))
    {
    case CSavePatchAlert::kSave:
        return CPerformanceManager::SavePerformance(performance);
    case CSavePatchAlert::kDontSave:
        performance->ClearEditedFlag();
        return true;
    case CSavePatchAlert::kFourth:
        return true;
    default:
        // Cancel, or another save alert is open.
        return false;
    }
}
