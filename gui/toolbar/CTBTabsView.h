#pragma once

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "gui/toolbar/CTabBarView.h"
#include "gui/toolbar/CTabScrollView.h"
#include "gui/widgets/TplSetupRequest.h"

#include <string>

class CTabButton;

// The module tabs of the main toolbar, 490 x 58 pixels: a bar of category
// tabs, two to a column, over the selected category's row of module
// buttons. Its owner fills it (a tab per category, then the category's
// buttons and spacings), places it, offers it the keys first (RouteKeySpec)
// and, in its change-request pass, asks GetRequestedChange for a pressed
// module button, whose type it starts dragging into a patch. Everything
// else (choosing a tab, moving the button focus, inserting at once, the
// module preview) happens inside. Main thread only.
class CTBTabsView : public NSVostrane::CGroupView
{
public:
    static constexpr NSVostrane::s16 kWidth = 490;
    static constexpr NSVostrane::s16 kHeight = 58;
    static constexpr NSVostrane::s16 kTabWidth = 61;
    static constexpr NSVostrane::u8 kTabsPerColumn = 2;
    static constexpr NSVostrane::s16 kTabBarHeight = 29;
    static constexpr NSVostrane::s16 kPagesOffset = 34;
    static constexpr NSVostrane::s16 kPagesHeight = 24;

    // Made at the parent's top-left corner in its own size; the owner moves
    // it (PositionXY).
    explicit CTBTabsView(NSVostrane::CGroupView* parent);
    ~CTBTabsView() override;

    // A tab with the category's name and a stripe of its colour, and a new
    // page of buttons that the following calls fill.
    void CreateTab(std::string const& name, NSVostrane::CRGBColor const& colour);
    // Both need a tab made before; without one they throw std::logic_error.
    CTabButton& CreateButtonOnFocusedTab(NSVostrane::u8 type, std::string const& caption);
    void CreateSpacingOnFocusedTab();

    void RequestValue(CTabButton* button);
    // True once with the pressed module button while its request is served
    // (a setup pass run from the press).
    bool GetRequestedChange(CTabButton*& button);
    // The tab keys first, then the button keys of the shown page; true when
    // one of them used the key.
    bool RouteKeySpec(NSVostrane::CKeySpec const* key);

    void MouseEntered() override;
    void MouseExited() override;
    void HandleChangeRequests() override;
    void PositionSubViews() override;

    CTabBarView& GetTabBar() { return fTabBar; }
    CTabScrollView& GetScrollView() { return fScrollView; }

private:
    CTabScrollView fScrollView;
    CTabBarView fTabBar;
    TplSetupRequest<CTabButton*> fRequest{nullptr};
    bool fPassMouseEvents = true;
};
