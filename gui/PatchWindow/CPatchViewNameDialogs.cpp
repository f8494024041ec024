/*
 * Asks for a patch, panel or label name in a modal dialog. Each of the three openers picks a title
 * and a length limit and hands on to OpenNameDlg, which runs the dialog on the caller's string and
 * reports whether the name was accepted. fNameDialog marks the open dialog, so a second request is
 * refused until the first has ended. A changed patch name is sent off here, while panel and label
 * names are left to the caller.
 */
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "gui/PatchWindow/CPatchView.h"
#include "portable/Dialogs/CNameDialog.h"
#include "portable/Patch/document/CPatch.h"

#include <memory>

namespace
{
constexpr char kPatchNameTitle[] = "Patch name";
constexpr char kPanelNameTitle[] = "Panel name";
constexpr char kLabelNameTitle[] = "Param name";
constexpr NSVostrane::u8 kPatchNameLength = 16;
constexpr NSVostrane::u8 kPanelNameLength = 16;
constexpr NSVostrane::u8 kLabelNameLength = 7;
} // namespace

bool CPatchView::OpenNameDlg(std::string const& title, std::string& name, NSVostrane::u8 maxLength,
                             TPixel position)
{
    // Without an application no loop could run the dialog.
    if (fNameDialog != nullptr || NSVostrane::CApplication::Get() == nullptr)
        return false;
    bool accepted = false;
    try
    {
        CNameDialog* dialog = NSVostrane::CABCWindow::Adopt(
            std::make_unique<CNameDialog>(this, title, name, maxLength, position, accepted));
        fNameDialog = dialog;
        // Clears the mark on every way out, a throw from Run included; otherwise each later
        // request would be refused.
        const NSVostrane::CScopeExit forget([this] { fNameDialog = nullptr; });
        CNameDialog::Run(dialog);
    }
    catch (...)
    {
        // The name could not be asked for: as if cancelled, the name as it
        // was.
        return false;
    }
    return accepted;
}

bool CPatchView::OpenPatchNameDlg(TPixel position)
{
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return false;
    std::string name = patch->GetFlashName();
    if (!OpenNameDlg(kPatchNameTitle, name, kPatchNameLength, position))
        return false;
    // An accepted but unchanged name sends nothing, yet still counts as success.
    if (name != patch->GetFlashName())
        patch->SendFlashNameDump(name);
    return true;
}

bool CPatchView::OpenPanelNameDlg(std::string& name, TPixel position)
{
    return OpenNameDlg(kPanelNameTitle, name, kPanelNameLength, position);
}

bool CPatchView::OpenLabelNameDlg(std::string& name, TPixel position)
{
    return OpenNameDlg(kLabelNameTitle, name, kLabelNameLength, position);
}
