// The module tabs' bar and pages: the catalogue's 16 categories as 8
// columns of 2 tabs over a row of module buttons, the Tab keys that walk the
// tabs round, and a click on a tab.

#include "tests/gui/toolbar/tabs/TabsFixture.h"

#include <gtest/gtest.h>

namespace NSTestSupport
{
namespace
{

using NSVostrane::CKeySpec;
using NSVostrane::CModifierKeyStatus;
using NSVostrane::s16;

// Eight columns 60 pixels apart, the last 61 wide, take 481 of the bar's 490 pixels; two rows
// sharing a border take 14 + 15 = 29, its whole height. The pages start 5 pixels below it.
TEST_F(TabsFixture, SixteenCategoriesMakeEightColumnsOfTwoTabsOverTheirPages)
{
    ASSERT_EQ(CModuleFactory::gFactory->GetNumberOfCategorys(), 16);
    ASSERT_EQ(TabBar().CountTabs(), 16u);
    ASSERT_EQ(Pages().CountBars(), 16u);
    const s16 left = CTabsHostWindow::kTabsLeft;
    const s16 top = CTabsHostWindow::kTabsTop;
    EXPECT_TRUE(Tabs().GetRect().IsEqual(NSVostrane::CLocalRect(left, top, left + 490, top + 58)));
    EXPECT_TRUE(
        TabBar().GetRect().IsEqual(NSVostrane::CLocalRect(left, top, left + 490, top + 29)));
    EXPECT_TRUE(
        Pages().GetRect().IsEqual(NSVostrane::CLocalRect(left, top + 34, left + 490, top + 58)));
    for (std::size_t i = 0; i < 16; ++i)
    {
        SCOPED_TRACE(i);
        CTabView const& tab = *TabBar().GetTab(i);
        EXPECT_EQ(tab.GetID(), i);
        EXPECT_EQ(tab.GetCaption(), CModuleFactory::gFactory->GetCategoryName(NSVostrane::u8(i)));
        // Neighbours share their border: 60 pixels apart across, 14 down.
        const auto x = static_cast<s16>(left + 60 * int(i / 2));
        const auto y = static_cast<s16>(top + 14 * int(i % 2));
        EXPECT_TRUE(tab.GetRect().IsEqual(NSVostrane::CLocalRect(x, y, x + 61, y + 15)));
        // Each page holds the category's buttons and spacings in order.
        EXPECT_EQ(Bar(i).CountSubViews(),
                  CModuleFactory::gFactory->GetCategoryItemCount(NSVostrane::u8(i)));
    }
    // Only page 0 is shown, at the pages' corner; its items one pixel apart.
    CTabButtonBar& shown = Bar(0);
    EXPECT_EQ(Pages().GetSelectedSubView(), &shown);
    EXPECT_EQ(shown.GetRect().fLeft, left);
    EXPECT_EQ(shown.GetRect().fTop, top + 34);
    // A page that is not selected still exists but stands at the parked position, out of the
    // pages' corner.
    EXPECT_EQ(Bar(1).GetRect().fLeft, NSVostrane::CPagedGroupView::kParkedPosition);
    s16 x = left;
    for (std::size_t i = 0; i < shown.CountSubViews(); ++i)
    {
        const NSVostrane::CLocalRect r = shown.GetSubView(i)->GetRect();
        EXPECT_EQ(r.fLeft, x) << i;
        // Items are centred in a band 22 pixels high: one of height 18 would start 2 pixels down.
        EXPECT_EQ(r.fTop, top + 34 + (22 - r.GetHeight()) / 2) << i;
        x = static_cast<s16>(r.fRight + 1);
    }
}

// Down and repeat both move the selection, going up does not. Shift only turns the direction
// round, and any of the three other modifiers leaves the key unused, even along with Shift.
TEST_F(TabsFixture, TabWrapsRoundAndTabWithCtrlAltOrSuperIsNotUsed)
{
    constexpr NSVostrane::u16 kShift = CModifierKeyStatus::kShiftBit;
    struct SCase
    {
        s16 fFrom;
        NSVostrane::u16 fModifiers;
        CKeySpec::EState fState;
        // What routing the key returns; when it is false, fTo equals fFrom because the selection
        // must stay.
        bool fUsed;
        s16 fTo;
        char const* fWhat;
    };
    const SCase cases[] = {
        {15, 0, CKeySpec::kDown, true, 0, "Tab on the last tab wraps to tab 0"},
        {0, kShift, CKeySpec::kDown, true, 15, "Shift+Tab on tab 0 wraps to the last"},
        {3, 0, CKeySpec::kRepeat, true, 4, "a repeating Tab goes on"},
        {3, kShift, CKeySpec::kDown, true, 2, "Shift+Tab goes back"},
        {3, 0, CKeySpec::kUp, false, 3, "the key going up"},
        {3, CModifierKeyStatus::kCommandBit, CKeySpec::kDown, false, 3, "Ctrl+Tab"},
        {3, CModifierKeyStatus::kOptionBit, CKeySpec::kDown, false, 3, "Alt+Tab"},
        {3, CModifierKeyStatus::kControlBit, CKeySpec::kDown, false, 3, "Super+Tab"},
        {3, CModifierKeyStatus::kControlBit | kShift, CKeySpec::kDown, false, 3, "Super+Shift+Tab"},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fWhat);
        // Every case starts from its own tab, so none depends on where the one before ended.
        ChooseTab(std::size_t(c.fFrom));
        ASSERT_EQ(TabBar().GetSelectedTabID(), c.fFrom);
        EXPECT_EQ(Route(Key(CKeySpec::kTab, '\t', c.fModifiers, c.fState)), c.fUsed);
        EXPECT_EQ(TabBar().GetSelectedTabID(), c.fTo);
        // The bar, the page index, the page shown and the tab's own state must all agree after the
        // key.
        EXPECT_EQ(Pages().GetCurrentPage(), c.fTo);
        EXPECT_EQ(Pages().GetSelectedSubView(), &Bar(std::size_t(c.fTo)));
        EXPECT_TRUE(TabBar().GetTab(std::size_t(c.fTo))->IsSelected());
    }
    // Other keys are left to the buttons and the patch window.
    EXPECT_FALSE(Route(Key(CKeySpec::kA, 'a')));
}

TEST_F(TabsFixture, ClickingTheSelectedTabMakesNoRequestAnotherTabIsShown)
{
    ChooseTab(5);
    // Read after tab 5 is chosen, so that the passes of that choice are not counted.
    const int passes = fWindow->Passes();
    TabBar().GetTab(5)->Click(ClickAt(0, 0));
    EXPECT_EQ(fWindow->Passes(), passes) << "no setup pass: nothing requested";

    TabBar().GetTab(6)->Click(ClickAt(0, 0));
    // The click on another tab brings a setup pass by itself, and the bar already reports the new
    // id; the page and the tabs' selected states are checked after one more.
    EXPECT_GT(fWindow->Passes(), passes);
    EXPECT_EQ(TabBar().GetSelectedTabID(), 6);
    Passes(1);
    EXPECT_EQ(Pages().GetSelectedSubView(), &Bar(6));
    EXPECT_TRUE(TabBar().GetTab(6)->IsSelected());
    EXPECT_FALSE(TabBar().GetTab(5)->IsSelected());
    // Module buttons share this window, so the list of started drags shows whether a tab click was
    // taken for the start of one.
    EXPECT_TRUE(fWindow->Started().empty()) << "a tab starts no drag";
}

} // namespace
} // namespace NSTestSupport
