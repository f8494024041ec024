#pragma once

#include "portable/Panel/PanelTypes.h"
#include "portable/Panel/parts/CFrameButtonGUI.h"

// The product-styled framed button: a narrow kUp, kDown or kActive frame
// (the frame is the same up and down; kActive while the mouse is over it)
// and a face whose colour follows the morph group and, in no group, the
// released or pressed state (ButtonColors::GetColors). Starts released,
// unfocused, inactive, in no group. The face is given by the variants.
class CVelorixButtonGUI : public CFrameButtonGUI
{
public:
    explicit CVelorixButtonGUI(NSVostrane::CView* owner);
    ~CVelorixButtonGUI() override;

    void SetUpDownState(bool up);
    void SetUp() { SetUpDownState(true); }
    void SetDown() { SetUpDownState(false); }
    // The face colour stays.
    void SetActive(bool active);
    void SetFocused(bool focused);
    void SetMorphGroup(PanelTypes::TMorphGroup group);

    bool IsUp() const { return fUp; }
    bool IsFocused() const { return fFocusedFlag; }
    bool IsActive() const { return fActive; }
    PanelTypes::TMorphGroup GetMorphGroup() const { return fMorphGroup; }

protected:
    NSVostrane::CView* GetButtonOwner() const { return fButtonOwner; }

private:
    // kActive when active, else kUp when up, else kDown.
    void UpdateState();
    void UpdateColors();

    NSVostrane::CView* fButtonOwner;
    bool fUp = true;
    bool fFocusedFlag = false;
    bool fActive = false;
    PanelTypes::TMorphGroup fMorphGroup{PanelTypes::TMorphGroup::kNone};
};
