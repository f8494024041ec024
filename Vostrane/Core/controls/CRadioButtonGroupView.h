#pragma once

#include "Vostrane/Core/controls/CValueRequest.h"
#include "Vostrane/Core/views/CGroupView.h"

// A group of radio buttons: its children are radio buttons only, and a
// button's position is its place in the child list, counted from 0. The
// group holds the position of the checked button, set by its owner; a click
// on a button offers that button's position as a one-shot change request
// (see CControlView), which the owner reads with GetRequestedChange during
// the setup cycle. The buttons show the position at the next update pass.
namespace NSVostrane
{

class CRadioButtonView;

class CRadioButtonGroupView : public CGroupView
{
public:
    explicit CRadioButtonGroupView(CGroupView* parent) : CGroupView(parent) {}
    CRadioButtonGroupView(CGroupView* parent, const CViewItemInfo* info) : CGroupView(parent, info)
    {
    }

    // Only stores it; shown at the next update pass.
    void SetPos(s16 pos) { fPos = pos; }
    s16 GetPos() const { return fPos; }
    s16 GetCount() const { return static_cast<s16>(CountSubViews()); }

    // Offers the position unless it is the one pending (during an offer) or
    // the current position.
    void RequestChange(s16 pos);
    // Hands out the pending request once.
    bool GetRequestedChange(s16* pos);

    // The group's rectangle becomes the union of its buttons' rectangles;
    // nothing without buttons.
    void AutoPositionToSubViews();
    // The button's place in the group, or -1.
    s16 RadioButtonToPos(const CRadioButtonView* button) const;
    // The button at that place, or null.
    CRadioButtonView* PosToRadioButton(s16 pos) const;

    void UpdateGraphics() override;
    void RemoveSubView(CView* view) override;

private:
    s16 IndexOf(const CView* view) const;

    CValueRequest fRequest;
    s16 fDrawnPos = -1;
    s16 fPos = 0;
};

} // namespace NSVostrane
