/*
 * Keeps the two halves of an increment/decrement pair in step: the setters record a value for the
 * getters and then update both buttons. Drawing is left to derived classes, which place the halves
 * themselves.
 */
#include "portable/Panel/parts/CIncDecButtonGUIABC.h"

CIncDecButtonGUIABC::CIncDecButtonGUIABC(NSVostrane::CView* owner, NSVostrane::u32 incrementImage,
                                         NSVostrane::u32 decrementImage)
    : fIncrement(owner), fDecrement(owner), fOwner(owner)
{
    fIncrement.SetBitmap(NSVostrane::TBitmapID(incrementImage, 1), true);
    fDecrement.SetBitmap(NSVostrane::TBitmapID(decrementImage, 1), true);
}

CIncDecButtonGUIABC::~CIncDecButtonGUIABC() = default;

void CIncDecButtonGUIABC::SetState(PanelTypes::EClickedUpDown state)
{
    fClicked = state;
    // Each case sets both halves, so a direct change from kClickedUp to kClickedDown also releases
    // the increment half. There is no default: another value leaves both halves as they were.
    switch (state)
    {
    case PanelTypes::kNotClicked:
        fIncrement.SetUp();
        fDecrement.SetUp();
        return;
    case PanelTypes::kClickedUp:
        fIncrement.SetDown();
        fDecrement.SetUp();
        return;
    case PanelTypes::kClickedDown:
        fIncrement.SetUp();
        fDecrement.SetDown();
        return;
    }
}

void CIncDecButtonGUIABC::SetActive(bool active)
{
    fActive = active;
    fIncrement.SetActive(active);
    fDecrement.SetActive(active);
}

void CIncDecButtonGUIABC::SetFocused(bool focused)
{
    fFocused = focused;
    fIncrement.SetFocused(focused);
    fDecrement.SetFocused(focused);
}

void CIncDecButtonGUIABC::SetMorphGroup(PanelTypes::TMorphGroup group)
{
    fMorphGroup = group;
    fIncrement.SetMorphGroup(group);
    fDecrement.SetMorphGroup(group);
}
