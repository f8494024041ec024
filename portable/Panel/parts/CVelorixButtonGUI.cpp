#include "portable/Panel/parts/CVelorixButtonGUI.h"

#include "portable/Panel/parts/ButtonColors.h"

CVelorixButtonGUI::CVelorixButtonGUI(NSVostrane::CView* owner)
    : CFrameButtonGUI(owner, kFrameNarrow), fButtonOwner(owner)
{
    // Shown as released in no group from the start: an owner whose first
    // update finds nothing changed draws a real button, not a flat one.
    UpdateState();
    UpdateColors();
}

CVelorixButtonGUI::~CVelorixButtonGUI() = default;

void CVelorixButtonGUI::SetUpDownState(bool up)
{
    fUp = up;
    UpdateState();
    UpdateColors();
}

void CVelorixButtonGUI::SetActive(bool active)
{
    fActive = active;
    UpdateState();
}

void CVelorixButtonGUI::SetFocused(bool focused)
{
    fFocusedFlag = focused;
    SetFrameFocused(focused);
}

void CVelorixButtonGUI::SetMorphGroup(PanelTypes::TMorphGroup group)
{
    fMorphGroup = group;
    UpdateColors();
}

void CVelorixButtonGUI::UpdateState()
{
    SetState(fActive ? kActive : fUp ? kUp : kDown);
}

void CVelorixButtonGUI::UpdateColors()
{
    NSVostrane::CRGBColor const* up = nullptr;
    NSVostrane::CRGBColor const* down = nullptr;
    ButtonColors::GetColors(fMorphGroup, &up, &down);
    SetFaceColor(fUp ? up : down);
}
