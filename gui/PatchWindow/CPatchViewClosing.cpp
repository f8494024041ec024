// The patch window's save alert and its answer to a request to close.

#include "Vostrane/Core/support/CScopeExit.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/PatchWindow/CPatchViewSavePatchAlert.h"
#include "portable/Patch/document/CPatch.h"

#include <memory>

using NSVostrane::s16;

namespace
{
// The answer while another save alert is open.
constexpr s16 kAlertAlreadyOpen = 4;
} // namespace

s16 CPatchView::SaveAlert(std::string const& name, bool allowFourth)
{
    if (fSaveAlert != nullptr)
        return kAlertAlreadyOpen;
    // An alert that ends without a pushed button, or fails to show, answers
    // cancel: nothing is saved or dropped that the user did not choose.
    s16 answer = CSavePatchAlert::kCancel;
    try
    {
        CSavePatchAlert* alert = NSVostrane::CABCWindow::Adopt(
            std::make_unique<CSavePatchAlert>(name, allowFourth, &answer));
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
    return answer;
}

bool CPatchView::IsCloseOK()
{
    if (fNameDialog != nullptr)
        return false;
    if (fPatch == nullptr || !fPatch->NeedToBeSaved())
        return true;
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
