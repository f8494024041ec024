#pragma once

#include "Vostrane/Core/controls/CNativeControlView.h"

// A push button. A click released inside it, Push(true) on an enabled button
// and RequestChange offer a one-shot action request (see CControlView),
// which the owner reads once with IsActionRequested during the setup cycle.
// The default button is drawn with the platform's default-button ring. The
// view is 3 pixels larger than its platform control on every side, so the
// ring lies inside the view. Built without a dialog item it first sits at
// (-100, -26, 0, 0), outside the window, until its owner positions it.
namespace NSVostrane
{

class CPushButtonView : public CNativeControlView
{
public:
    // The title is cut to kMaxTitleLength characters.
    CPushButtonView(CGroupView* parent, const char* title);
    // The text of that text id, cut to kMaxIdTitleLength characters.
    CPushButtonView(CGroupView* parent, long textID);
    // The platform control takes the item's rectangle and text.
    CPushButtonView(CGroupView* parent, const CDialogItemInfo* item);

    static constexpr s16 kFrameInset = 3;

    void SetDefault(bool flag);
    bool IsDefault() const { return fDefaultFlag; }
    // Offers the action request when flag is set and the button is enabled.
    void Push(bool flag);
    void RequestChange();
    // True once per request.
    bool IsActionRequested();
    // Changes the platform title only when it differs.
    void SetTitle(const char* title);
    void SetTitle(long textID);
    // At most kMaxTitleLength characters and the terminator.
    void GetTitle(char* title) const;

    // Put in its window's tab order, the button takes the keyboard focus
    // (Tab reaches it; a dialog's Space then pushes it).
    void AddToEndOfTabOrder() override;
    void UpdateGraphics() override;
    void PositionChanged(const CLocalRect* oldRect, const CLocalRect* newRect) override;
    CLocalRect GetUsedRectangle() override;
    void MacControlClicked(s16 part) override;

private:
    void Build(const char* title);

    bool fDefaultFlag = false;
    bool fActionRequestFlag = false;
};

} // namespace NSVostrane
