/*
 * Joins a tab bar and a scroll view of button pages so that they act as one control. The two are
 * filled in step, and a tab chosen in the bar selects the page of the same index. A pressed module
 * button travels upwards: HandleChangeRequests takes it from the scroll view and puts it into
 * fRequest, where the owner collects it through GetRequestedChange.
 */
#include "gui/toolbar/CTBTabsView.h"

#include "gui/toolbar/CTabButton.h"

using NSVostrane::s16;

CTBTabsView::CTBTabsView(NSVostrane::CGroupView* parent)
    : CGroupView(parent), fScrollView(this), fTabBar(this, false, kTabsPerColumn)
{
    NSVostrane::CLocalRect r = parent != nullptr ? parent->GetRect() : NSVostrane::CLocalRect();
    r.SetSize(kWidth, kHeight);
    Position(&r);
}

CTBTabsView::~CTBTabsView() = default;

void CTBTabsView::CreateTab(std::string const& name, NSVostrane::CRGBColor const& colour)
{
    // Tab and page are made together because HandleChangeRequests uses the tab's index as the
    // page's index; adding one without the other would shift all later pages.
    fTabBar.CreateTab(name, colour, kTabWidth, true);
    fScrollView.CreateButtonBar();
}

CTabButton& CTBTabsView::CreateButtonOnFocusedTab(NSVostrane::u8 type, std::string const& caption)
{
    return fScrollView.CreateButtonOnFocusedBar(type, caption);
}

void CTBTabsView::CreateSpacingOnFocusedTab()
{
    fScrollView.CreateSpacingOnFocusedBar();
}

void CTBTabsView::RequestValue(CTabButton* button)
{
    fRequest.Request(button);
}

bool CTBTabsView::GetRequestedChange(CTabButton*& button)
{
    return fRequest.Take(button);
}

bool CTBTabsView::RouteKeySpec(NSVostrane::CKeySpec const* key)
{
    return fTabBar.RouteKeySpec(key) || fScrollView.RouteKeySpec(key);
}

void CTBTabsView::MouseEntered()
{
    if (fPassMouseEvents)
        CGroupView::MouseEntered();
}

void CTBTabsView::MouseExited()
{
    if (fPassMouseEvents)
        CGroupView::MouseExited();
}

void CTBTabsView::HandleChangeRequests()
{
    CGroupView::HandleChangeRequests();
    s16 tab = 0;
    if (fTabBar.GetRequestedChange(&tab))
    {
        // The bar only reports the wish; its value and the shown page are both set here, so they
        // cannot drift apart.
        fTabBar.SetValue(tab);
        fScrollView.SetTab(tab);
    }
    CTabButton* button = nullptr;
    if (fScrollView.GetRequestedChange(button))
        RequestValue(button);
}

void CTBTabsView::PositionSubViews()
{
    CGroupView::PositionSubViews();
    const NSVostrane::CLocalRect own = GetRect();
    NSVostrane::CLocalRect bar = own;
    bar.SetHeight(kTabBarHeight);
    fTabBar.Position(&bar);
    NSVostrane::CLocalRect pages = own;
    // The pages take y 34 to 58, down to the view's bottom edge, 5 pixels below the bar's end at
    // 29.
    pages.Offset(0, kPagesOffset);
    pages.SetHeight(kPagesHeight);
    fScrollView.Position(&pages);
}
