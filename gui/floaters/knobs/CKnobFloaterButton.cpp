/*
 * Keeps the caption the owner wants apart from the one last handed to the drawing part, so that
 * SetText only stores and invalidates and UpdateGraphics passes a change on.
 */
#include "gui/floaters/knobs/CKnobFloaterButton.h"

CKnobFloaterButton::CKnobFloaterButton(NSVostrane::CGroupView* container, int x, int y)
    : CPnlRotateButtonABC(container, x, y)
{
    fOverState = CFrameButtonGUI::kNormal;
}

CKnobFloaterButton::~CKnobFloaterButton() = default;

void CKnobFloaterButton::SetParamNo(NSVostrane::u8 param)
{
    fParam = param;
    // Only 255 counts as no parameter, so 254 still lights up.
    fOverState = param < kNoParam ? CFrameButtonGUI::kActive : CFrameButtonGUI::kNormal;
}

void CKnobFloaterButton::SetText(std::string const& text)
{
    if (text == fWantedCaption)
        return;
    fWantedCaption = text;
    Invalidate(true);
}

void CKnobFloaterButton::UpdateGraphics()
{
    CPnlRotateButtonABC::UpdateGraphics();
    if (fWantedCaption == fShownCaption)
        return;
    fShownCaption = fWantedCaption;
    fGui->SetCaption(fShownCaption);
    Invalidate(true);
}
