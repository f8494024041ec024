#pragma once

#include "Vostrane/Core/controls/CNativeControlView.h"
#include "Vostrane/Core/controls/CValueRequest.h"

// A pop-up menu button showing one item of a connected CMenu (not owned; the
// owner keeps it alive while connected and calls MenuChanged after changing
// its items). Indexes count the menu's items from 0; -1 is "nothing
// selected". The platform control counts from 1 and finds the menu by id.
//
// A click pops the menu up; choosing an item other than the selected one
// offers its index as a one-shot change request (see CControlView), which
// the owner reads with GetRequestedSelection during the setup cycle. The
// button never changes its own selection: it keeps showing the selected item
// until the owner calls SetSelectedIndex and an update pass runs.
//
// A fixed-width control: a change of the view's width rebuilds the platform
// control; a move or a change of height only moves and sizes it. Built
// without a dialog item it first sits at (-100, -21, 0, 0), outside the
// window, until its owner positions it. Main thread only.
namespace NSVostrane
{

class CMenu;

class CPopupButtonView : public CNativeControlView
{
public:
    // The menu id given to the platform control while no menu with items is
    // connected. The toolkit's pop-up shows an empty box and ignores clicks
    // for an id that names no menu; 0 is never a menu's id (the framework's
    // menus have 128 to 10127), so an empty pop-up can never show another
    // menu.
    static constexpr s16 kMacDummyMenu = 0;

    explicit CPopupButtonView(CGroupView* parent);
    // The platform control takes the item's rectangle; the view is 1 pixel
    // taller at the bottom.
    CPopupButtonView(CGroupView* parent, const CDialogItemInfo* item);
    ~CPopupButtonView() override;

    // Each rebuilds the platform control, selects nothing and redraws the
    // whole view at the next update pass.
    void ConnectMenu(const CMenu* menu);
    void DisconnectMenu();
    void MenuChanged();

    const CMenu* GetConnectedMenu() const { return fMenu; }
    // No menu connected, or it has no items.
    bool IsEmpty() const;
    // 0 without a menu.
    s16 CountItems() const;

    // Only stores it; shown at the next update pass.
    void SetSelectedIndex(s16 index) { fSelectedIndex = index; }
    s16 GetSelectedIndex() const { return fSelectedIndex; }
    // Offers the index unless it is the one pending (during an offer) or the
    // selected one.
    void RequestIndex(s16 index);
    // Hands out the pending request once; false without a menu with items.
    bool GetRequestedSelection(s16* index);

    void UpdateGraphics() override;
    void PositionChanged(const CLocalRect* oldRect, const CLocalRect* newRect) override;
    CLocalRect GetUsedRectangle() override;
    void MacControlClicked(s16 part) override;
    void Click(const CClickSpec& spec) override;

private:
    void MacBuildPopupControl();

    const CMenu* fMenu = nullptr;
    s16 fSelectedIndex = -1;
    CValueRequest fRequest;
    bool fRedrawFlag = false;
};

} // namespace NSVostrane
