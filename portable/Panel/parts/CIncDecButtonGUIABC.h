#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/PanelTypes.h"
#include "portable/Panel/parts/CVelorixButtonGUI.h"

// The drawing part of an increment/decrement pair: two product-styled
// halves with an arrow image each (application images, key colour
// transparent) on the same owner view, which share one border row or
// column. The pressed half is shown down; focus, mouse-over and morph group
// apply to both. A plain object owned by its view; the setters only store.
class CIncDecButtonGUIABC
{
public:
    virtual ~CIncDecButtonGUIABC();
    CIncDecButtonGUIABC(CIncDecButtonGUIABC const&) = delete;
    CIncDecButtonGUIABC& operator=(CIncDecButtonGUIABC const&) = delete;

    // Nothing for a rectangle of zero width or height.
    virtual void Draw(NSVostrane::CLocalRect const& rect) = 0;

    // Not clicked: both up; the increment or the decrement half down. Any
    // other value is only stored.
    void SetState(PanelTypes::EClickedUpDown state);
    void SetActive(bool active);
    void SetFocused(bool focused);
    void SetMorphGroup(PanelTypes::TMorphGroup group);

    PanelTypes::EClickedUpDown GetState() const { return fClicked; }
    bool IsActive() const { return fActive; }
    bool IsFocused() const { return fFocused; }
    PanelTypes::TMorphGroup GetMorphGroup() const { return fMorphGroup; }
    CVelorixButtonGUI const& GetIncrement() const { return fIncrement; }
    CVelorixButtonGUI const& GetDecrement() const { return fDecrement; }

protected:
    // The two halves show the application images of these ids.
    CIncDecButtonGUIABC(NSVostrane::CView* owner, NSVostrane::u32 incrementImage,
                        NSVostrane::u32 decrementImage);

    CVelorixButtonGUI fIncrement;
    CVelorixButtonGUI fDecrement;

private:
    PanelTypes::EClickedUpDown fClicked = PanelTypes::kNotClicked;
    NSVostrane::CView* fOwner;
    bool fActive = false;
    bool fFocused = false;
    PanelTypes::TMorphGroup fMorphGroup{PanelTypes::TMorphGroup::kNone};
};
