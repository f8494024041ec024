/*
 * Lays tabs out in columns and turns clicks and the Tab key into requests for another tab.
 * TabClicked and RouteKeySpec both end in RequestValue, which stores the id in fRequest; the
 * selection itself moves only when the owner takes the request and calls SetValue. Ids are
 * positions in fTabs, so the key handling can step to a neighbour by arithmetic.
 */
#include "gui/toolbar/CTabBarView.h"

#include "gui/toolbar/CTabView.h"

using NSVostrane::s16;

// A column size of 0 is raised to 1, so that each column holds at least one tab.
CTabBarView::CTabBarView(NSVostrane::CGroupView* parent, bool, NSVostrane::u8 tabsPerColumn)
    : CGroupView(parent), fTabsPerColumn(tabsPerColumn > 0 ? tabsPerColumn : 1)
{
}

CTabBarView::~CTabBarView() = default;

CTabView& CTabBarView::CreateTab(std::string const& name, NSVostrane::CRGBColor const& colour,
                                 s16 width, bool stripe)
{
    const auto id = static_cast<NSVostrane::u8>(fTabs.size());
    fTabs.push_back(std::make_unique<CTabView>(this, name, width, id, colour, stripe));
    PositionSubViews();
    return *fTabs.back();
}

void CTabBarView::TabClicked(s16 id)
{
    if (id != fSelectedTab)
        RequestValue(id);
}

void CTabBarView::RequestValue(s16 id)
{
    fRequest.Request(id);
}

bool CTabBarView::GetRequestedChange(s16* id)
{
    return fRequest.Take(*id);
}

bool CTabBarView::RouteKeySpec(NSVostrane::CKeySpec const* key)
{
    if (key == nullptr || key->fVirtualKey != NSVostrane::CKeySpec::kTab)
        return false;
    if (key->fState != NSVostrane::CKeySpec::kDown && key->fState != NSVostrane::CKeySpec::kRepeat)
        return false;
    const NSVostrane::CModifierKeyStatus& keys = key->fModifiers;
    if (keys.MacIsAlternateKeyDown() || keys.MacIsControlKeyDown() || keys.MacIsCommandKeyDown() ||
        keys.MacIsAltGraphicsKeyDown())
        return false;
    const auto count = static_cast<s16>(fTabs.size());
    // The key counts as used even with no tab to go to.
    if (count == 0)
        return true;
    // With three tabs and tab 2 selected, Tab gives 0; with tab 0 selected, Shift+Tab gives 2. A
    // single tab leads back to itself and requests nothing.
    s16 next = 0;
    if (keys.IsShiftKeyDown())
        next = static_cast<s16>(fSelectedTab <= 0 ? count - 1 : fSelectedTab - 1);
    else
        next = static_cast<s16>(fSelectedTab + 1 >= count ? 0 : fSelectedTab + 1);
    if (next != fSelectedTab)
        RequestValue(next);
    return true;
}

void CTabBarView::PositionSubViews()
{
    CGroupView::PositionSubViews();
    const NSVostrane::CLocalRect bar = GetRect();
    s16 x = bar.fLeft;
    s16 y = bar.fTop;
    s16 lastWidth = 0;
    NSVostrane::u8 inColumn = 0;
    for (std::unique_ptr<CTabView> const& tab : fTabs)
    {
        if (inColumn == fTabsPerColumn)
        {
            // The new column shares its left border with the last tab's right one.
            x = static_cast<s16>(x + lastWidth - 1);
            y = bar.fTop;
            inColumn = 0;
        }
        const NSVostrane::CLocalRect r(x, y, static_cast<s16>(x + tab->GetWidth()),
                                       static_cast<s16>(y + tab->GetHeight()));
        tab->Position(&r);
        // One pixel less than the height, so that the next tab's top border falls on this one's
        // bottom border.
        y = static_cast<s16>(y + tab->GetHeight() - 1);
        lastWidth = tab->GetWidth();
        ++inColumn;
    }
}
