#pragma once

#include "Vostrane/Core/controls/CNativeControlView.h"

// A check box. A click released inside it offers a one-shot request without
// a value (see CControlView); the owner reads it once with
// GetRequestedChange and sets the new state with Check, shown at the next
// update pass. The box never changes its own state. Built without a dialog
// item it first sits at (-100, -16, 0, 0) until its owner positions it.
namespace NSVostrane
{

class CCheckBoxView : public CNativeControlView
{
public:
    // The title is cut to kMaxTitleLength characters.
    CCheckBoxView(CGroupView* parent, const char* title);
    // The text of that text id, cut to 64 characters.
    CCheckBoxView(CGroupView* parent, long textID);
    CCheckBoxView(CGroupView* parent, const CDialogItemInfo* item);

    // Only stores the state.
    void Check(bool flag) { fCheckedFlag = flag; }
    bool IsChecked() const { return fCheckedFlag; }
    void RequestChange();
    // True once per request.
    bool GetRequestedChange();

    void UpdateGraphics() override;
    void PositionChanged(const CLocalRect* oldRect, const CLocalRect* newRect) override;
    void MacControlClicked(s16 part) override;

private:
    void Build(const char* title);

    bool fCheckedFlag = false;
    bool fRequestFlag = false;
};

} // namespace NSVostrane
