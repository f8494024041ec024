#pragma once

#include "Vostrane/Core/controls/CCheckableControlView.h"

// A check box. A click released inside it offers a one-shot request without
// a value (see CControlView); the owner reads it once with
// GetRequestedChange and sets the new state with Check, shown at the next
// update pass. The box never changes its own state. Built without a dialog
// item it first sits at (-100, -16, 0, 0) until its owner positions it.
namespace NSVostrane
{

class CCheckBoxView : public CCheckableControlView
{
public:
    // The title is cut to kMaxTitleLength characters.
    CCheckBoxView(CGroupView* parent, const char* title)
        : CCheckableControlView(parent, kCheckBoxProc, title)
    {
    }
    // The text of that text id, cut to 64 characters.
    CCheckBoxView(CGroupView* parent, long textID)
        : CCheckableControlView(parent, kCheckBoxProc, textID)
    {
    }
    CCheckBoxView(CGroupView* parent, const CDialogItemInfo* item)
        : CCheckableControlView(parent, kCheckBoxProc, item)
    {
    }

    void RequestChange() override;
    // True once per request.
    bool GetRequestedChange();

private:
    bool fRequestFlag = false;
};

} // namespace NSVostrane
