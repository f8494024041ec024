/*
 * Shows a label that is no parameter but travels in the panel's custom data as a string of
 * kLabelLength. SetCustomData and a rename by second click both replace fLabel and set
 * fUpdateRequest, so that the new text gets drawn.
 */
#include "portable/Panel/Infos/CLabelText.h"

#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/Color.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Panel/CPanel.h"
#include "portable/Utility/XPIncompleteData.h"

namespace Infos
{

CLabelText::CLabelText(CPanel* panel, int x, int y, std::string& label, int width)
    : CPnlInfoTextABC(panel, x, y, 1, width, 15), fLabel(label)
{
    TextPart().SetBackgroundColor(NSVostrane::CRGBColor(54272, 54272, 54272),
                                  Color::kTextViewFocusColor);
    TextPart().SetTextColor(NSVostrane::CRGBColor::kBlack, Color::kTextViewFocusedTextColor);
}

void CLabelText::GetText(std::string& text) const
{
    text = fLabel;
}

void CLabelText::GetCustomData(NSFile_V7::CCustomData& data) const
{
    data.WriteCustomString(fLabel, kLabelLength);
}

void CLabelText::SetCustomData(NSFile_V7::CCustomData const& data)
{
    std::string label;
    try
    {
        // Read into a local string first, so a record that ends too early leaves fLabel untouched.
        data.ReadCustomString(label, kLabelLength);
    }
    catch (XPIncompleteData const&)
    {
        // A short record from a document or the instrument: keep the label.
        return;
    }
    // Cuts the string at its first zero character; without one, find gives npos and substr keeps
    // it whole.
    fLabel = label.substr(0, label.find('\0'));
    fUpdateRequest = true;
}

bool CLabelText::OnSecondClick(short, short)
{
    auto const* panel = dynamic_cast<CPanel const*>(GetContainer());
    NSVostrane::CABCWindow* window = GetMotherWindow();
    if (panel == nullptr || window == nullptr)
        return true;
    const NSVostrane::CLocalRect r = GetRect();
    TPixel position;
    window->MacLocalToGlobal(r.fLeft, r.fTop, &position.x, &position.y);
    std::string label = fLabel;
    // A declined question and an unchanged name both end here without a redraw.
    if (!panel->AskParamName(label, position) || label == fLabel)
        return true;
    // Cut to the length of the custom data field, so the label shown is no longer than what
    // GetCustomData writes.
    fLabel = label.substr(0, kLabelLength);
    fUpdateRequest = true;
    UpdateGraphics();
    return true;
}

} // namespace Infos
