#pragma once

#include "Vostrane/Core/controls/CNativeControlView.h"

// A native control that shows a checked state: check box or radio button. It
// shows the state it is given at the next update pass and never changes it
// itself; a click released inside it calls RequestChange. Built without a
// dialog item it first sits at (-100, -16, 0, 0) until its owner positions
// it.
namespace NSVostrane
{

class CCheckableControlView : public CNativeControlView
{
public:
    // Only stores the state.
    void Check(bool flag) { fCheckedFlag = flag; }
    bool IsChecked() const { return fCheckedFlag; }
    // What a click released inside the control offers its owner.
    virtual void RequestChange() = 0;

    // Put in its window's tab order, the control takes the keyboard focus
    // (Tab reaches it; a dialog's Space then acts as a click).
    void AddToEndOfTabOrder() override;
    void UpdateGraphics() override;
    void PositionChanged(const CLocalRect* oldRect, const CLocalRect* newRect) override;
    void MacControlClicked(s16 part) override;

protected:
    // procID is the platform's control definition. The title is cut to
    // kMaxTitleLength characters.
    CCheckableControlView(CGroupView* parent, s16 procID, const char* title);
    // The text of that text id, cut to kMaxIdTitleLength characters.
    CCheckableControlView(CGroupView* parent, s16 procID, long textID);
    CCheckableControlView(CGroupView* parent, s16 procID, const CDialogItemInfo* item);

private:
    void Build(s16 procID, const char* title);

    bool fCheckedFlag = false;
};

} // namespace NSVostrane
