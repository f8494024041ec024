#include "gui/PatchWindow/CPatchView.h"

#include "portable/Patch/document/CPatch.h"

namespace
{
constexpr char kPatchNameTitle[] = "Patch name";
constexpr char kPanelNameTitle[] = "Panel name";
constexpr char kLabelNameTitle[] = "Param name";
constexpr NSVostrane::u8 kPatchNameLength = 16;
constexpr NSVostrane::u8 kPanelNameLength = 16;
constexpr NSVostrane::u8 kLabelNameLength = 7;
} // namespace

bool CPatchView::OpenNameDlg(std::string const& /*title*/, std::string& /*name*/,
                             NSVostrane::u8 /*maxLength*/, TPixel /*position*/)
{
    // The name dialog is not part of the program yet: nothing is asked, no
    // request is confirmed and the caller's name stays as it was.
    return false;
}

bool CPatchView::OpenPatchNameDlg(TPixel position)
{
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return false;
    std::string name = patch->GetFlashName();
    if (!OpenNameDlg(kPatchNameTitle, name, kPatchNameLength, position))
        return false;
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
