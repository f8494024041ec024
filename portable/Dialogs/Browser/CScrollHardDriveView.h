#pragma once

#include "Vostrane/Core/geometry/CDimensionState.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "portable/Dialogs/Browser/CBrowserFooter.h"
#include "portable/Dialogs/Browser/CHardDriveView.h"

#include <memory>

namespace NSVostrane
{
class CScrollBarView2;
}

// The browser's disk page: the disk list with its vertical scroll bar on
// white, and under them the footer with "Show all Files". It enters the
// folder a row asked for, passes the footer's value to the list, scrolls
// back when the list shrinks below what it shows, and moves whole rows by
// the wheel. One scroll offset for every folder. Built like any view (with
// its parent, then positioned); the list starts as CHardDriveView says and
// its errors pass on. Main thread only.
class CScrollHardDriveView : public NSVostrane::CGroupView
{
public:
    explicit CScrollHardDriveView(NSVostrane::CGroupView* parent);
    ~CScrollHardDriveView() override;

    CHardDriveView& GetList() { return *fList; }
    CBrowserFooter& GetFooter() { return *fFooter; }
    NSVostrane::CScrollBarView2& GetScrollBar() { return *fScrollBar; }

    // The browser's Up and Rescan buttons: the list scrolled to its top,
    // then its own operation; failures pass on.
    void GoUp();
    void Rescan();

    // 120ths of a notch, one row (17 pixels) a whole notch; held to the
    // list.
    void DoMouseWheel(NSVostrane::u16 modifiers, NSVostrane::s16 delta,
                      const NSVostrane::CLocalPoint& point) override;
    // Enters the folder a row asked for (and scrolls to the top); a scroll
    // bar move scrolls the list. A folder that cannot be entered any more
    // leaves the list as it was and asks for the application's alert
    // 500128006.
    void HandleChangeRequests() override;
    // Serves the footer's click, then fits the scroll bar to the list.
    void SetupState() override;
    // The bar along the right edge down to 20 above the bottom, the list
    // left of it down to 21 above the bottom, the footer in the bottom 20.
    void PositionSubViews() override;
    void DrawExceptSubViews() override;

private:
    // The largest offset of the list: its height less the height shown,
    // never below 0.
    NSVostrane::s32 MaxOffset() const;

    std::unique_ptr<NSVostrane::CScrollBarView2> fScrollBar;
    std::unique_ptr<CHardDriveView> fList;
    std::unique_ptr<CBrowserFooter> fFooter;
    NSVostrane::CDimensionState fDimension{0, 0};
};
