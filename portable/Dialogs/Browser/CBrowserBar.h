#pragma once

#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "gui/toolbar/CTabBarView.h"

#include <memory>

class CBitmapPushButton;

// The bar along the top of the browser: three tabs (disk, performance banks,
// patch banks) and the Up and Rescan buttons of the disk page. The bar only
// takes the user's choices: a tab click is accepted at once and, like a
// click of either button, waits in a flag until the browser window reads it
// in the same change-request pass. Main thread only.
class CBrowserBar : public NSVostrane::CSolidColorGroupView
{
public:
    static constexpr NSVostrane::s16 kHeight = 25;
    static constexpr long kDiskTabTextID = 400128061;
    static constexpr long kPerformanceTabTextID = 400128064;
    static constexpr long kPatchTabTextID = 400128065;
    static constexpr unsigned long kUpBitmapID = 318;
    static constexpr unsigned long kRescanBitmapID = 319;

    // Reads the tab captions from the resource file; its failures pass on.
    explicit CBrowserBar(NSVostrane::CGroupView* parent);
    ~CBrowserBar() override;

    // True once after a tab change, with the tab asked for.
    bool GetRequestedTabChange(NSVostrane::s16* tab);
    // True once after a click of the button.
    bool IsUpActionRequested();
    bool IsRescanActionRequested();

    void HandleChangeRequests() override;
    // The tabs 118 wide from 1 right of the left edge, 3 below the top to 6
    // above the bottom; Rescan 20 x 12 at 21 left of the right edge and 4
    // below the top, Up touching it on its left.
    void PositionSubViews() override;
    void DrawExceptSubViews() override;

    CTabBarView& GetTabBar() { return fTabBar; }
    CBitmapPushButton& GetUpButton() const { return *fUpButton; }
    CBitmapPushButton& GetRescanButton() const { return *fRescanButton; }

private:
    CTabBarView fTabBar;
    std::unique_ptr<CBitmapPushButton> fUpButton;
    std::unique_ptr<CBitmapPushButton> fRescanButton;
    bool fTabRequest = false;
    bool fUpRequest = false;
    bool fRescanRequest = false;
    NSVostrane::s16 fRequestedTab = 0;
};
