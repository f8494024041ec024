#pragma once

#include "Vostrane/Core/controls/CCheckableControlView.h"

// A radio button, a child of a CRadioButtonGroupView. A click released
// inside it offers its position as the group's change request; the group's
// position decides which button shows checked at the next update pass. Built
// without a dialog item it first sits at (-100, -16, 0, 0) until its owner
// positions it.
namespace NSVostrane
{

class CRadioButtonGroupView;

class CRadioButtonView : public CCheckableControlView
{
public:
    // The title is cut to kMaxTitleLength characters.
    CRadioButtonView(CGroupView* parent, const char* title)
        : CCheckableControlView(parent, kRadioButtonProc, title)
    {
    }
    // The text of that text id, cut to 64 characters.
    CRadioButtonView(CGroupView* parent, long textID)
        : CCheckableControlView(parent, kRadioButtonProc, textID)
    {
    }
    CRadioButtonView(CGroupView* parent, const CDialogItemInfo* item)
        : CCheckableControlView(parent, kRadioButtonProc, item)
    {
    }

    // The group's RequestChange with this button's position; nothing outside
    // a radio group.
    void RequestChange() override;
    // The super view as radio group, or null when it is none.
    CRadioButtonGroupView* GetRadioButtonGroup() const;
};

} // namespace NSVostrane
