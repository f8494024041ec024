/*
 * Reports which button of a grid was clicked and shows the selection its owner chose. A click
 * stores the button's number and then forces a setup pass, in which the owner can collect it with
 * GetRequestedChange and write fSelected. UpdateGraphics passes that selection to the drawing part
 * and redraws only if it differs.
 */
#include "gui/widgets/CTextRadioButton.h"

#include "Vostrane/Core/views/CGroupView.h"

CTextRadioButton::CTextRadioButton(NSVostrane::CGroupView* parent, int columns, int rows,
                                   int buttonWidth, int buttonHeight, std::string const& captions,
                                   std::string const& tooltip)
    : NSVostrane::CControlView(parent),
      // The grid draws on the parent's canvas: the same window's.
      fGUI(parent, columns, rows, buttonWidth, buttonHeight, captions, CABCRadioButtonGUI::kTopDown)
{
    SetSize(fGUI.GetTotalWidth(), fGUI.GetTotalHeight());
    if (!tooltip.empty())
        SetToolTipText(tooltip.c_str());
}

bool CTextRadioButton::GetRequestedChange(unsigned char* button)
{
    // *button is left untouched when no click is waiting.
    if (!fClicked)
        return false;
    fClicked = false;
    *button = fClickedButton;
    return true;
}

void CTextRadioButton::Click(NSVostrane::CClickSpec const& spec)
{
    if (BeginMouseCapture())
    {
        // Stored before ForceSetup, because the owner may ask for it during that call.
        fClickedButton = fGUI.MapToButton(spec.GetX(), spec.GetY(), GetRect());
        fClicked = true;
        ForceSetup();
    }
    NSVostrane::CControlView::Click(spec);
}

void CTextRadioButton::Release()
{
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    NSVostrane::CControlView::Release();
}

void CTextRadioButton::Draw()
{
    fGUI.Draw(GetRect());
}

void CTextRadioButton::UpdateGraphics()
{
    if (fGUI.GetSelected() == fSelected)
        return;
    fGUI.SetSelected(fSelected);
    Invalidate(true);
}
