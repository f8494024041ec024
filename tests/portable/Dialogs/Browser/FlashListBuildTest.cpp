// The flash bank lists built from the real directories of the simulated
// instrument: the three orders, the rows' captions, icons and selection,
// opening and collapsing by header clicks, when a rebuild happens, and the
// empty list without a focused slot.

#include "tests/portable/Dialogs/Browser/FlashListFixture.h"

#include "messages/flash/CMFlashDeleteDump.h"
#include "tests/portable/Panel/menus/CMenuPicker.h"
#include "tests/sim/SimFrames.h"

namespace NSFlashListTest
{
namespace
{

class FlashListBuildTest : public FlashListFixture
{
protected:
    // Headers "Bank n {n-1} [icon]" for banks from..to-1, with the given
    // banks' icons, the rest empty.
    static std::vector<std::string> Headers(int from, int to, std::map<int, int> const& icons)
    {
        std::vector<std::string> rows;
        for (int b = from; b < to; ++b)
        {
            const auto icon = icons.find(b);
            rows.push_back("Bank " + std::to_string(b + 1) + " {" + std::to_string(b) + "} [" +
                           std::to_string(icon == icons.end() ? 1004 : icon->second) + "]");
        }
        return rows;
    }
    static std::vector<std::string> Join(std::vector<std::vector<std::string>> const& parts)
    {
        std::vector<std::string> all;
        for (auto const& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    // A header click as the row makes it; then the setup pass and drawing.
    void ClickHeader(CFlashListView& list, std::string const& caption)
    {
        list.ItemClicked(&RowOf(list, caption));
        Settle();
    }
    // The instrument deletes a patch on its own: its notice arrives.
    void InstrumentDeletes(int bank, int location)
    {
        fRig->Protocol().fFlash.Erase(kPatch, At(bank, location));
        fRig->Send(
            NSSim::MakeMessage(0x01, 4, CSimEditorProtocol::kVoidSession,
                               std::vector<std::uint8_t>{CMFlashDeleteDump::kCommand, 0x00,
                                                         static_cast<std::uint8_t>(bank),
                                                         static_cast<std::uint8_t>(location)}));
        EXPECT_TRUE(fRig->IdleUntil([&] { return !Flash(kPatch).Exists(At(bank, location)); }));
    }
};

TEST_F(FlashListBuildTest, BankNameAndCategoryOrdersShowTheOpenBanksEntries)
{
    ConnectWithFlash();
    ASSERT_EQ(Flash(kPatch).GetNumberOfBanks(), 32);
    CFlashListView& list = List(kPatch);
    // Program order, bank 1 open: its entries by location.
    EXPECT_EQ(Rows(list), Join({{"Bank 1 {0} [1003] *", "1-1 : Strings [1000]", "1-5 : Bass [1000]",
                                 "1-10 : Lead [1000]"},
                                Headers(1, 32, {{2, 1001}, {5, 1001}})}));

    // Name order: the same bank by name.
    List(kPatch).ServeChoice(std::nullopt, CFlashListView::kSortBy, 1, 1);
    Settle();
    EXPECT_EQ(list.GetSortMode(), CFlashListView::ESortMode::kName);
    EXPECT_EQ(Rows(list), Join({{"Bank 1 {0} [1003] *", "1-5 : Bass [1000]", "1-10 : Lead [1000]",
                                 "1-1 : Strings [1000]"},
                                Headers(1, 32, {{2, 1001}, {5, 1001}})}));

    // Program order, bank 3 opened by its header.
    List(kPatch).ServeChoice(std::nullopt, CFlashListView::kSortBy, 0, 0);
    ClickHeader(list, "Bank 3");
    EXPECT_EQ(Rows(list), Join({{"Bank 1 {0} [1001]", "Bank 2 {1} [1004]", "Bank 3 {2} [1003] *",
                                 "3-17 : Strings [1000]"},
                                Headers(3, 32, {{5, 1001}})}));

    // Category order: a header per category, named; "bank" 2 is open and
    // has no entry.
    List(kPatch).ServeChoice(std::nullopt, CFlashListView::kSortBy, 2, 2);
    Settle();
    std::vector<std::string> categories;
    for (int c = 0; c < 16; ++c)
        categories.push_back(std::string(ParamText::PatchCategory(c)) + " {" + std::to_string(c) +
                             "} [" + (c == 1 || c == 3 || c == 7 ? "1001" : "1004") + "]" +
                             (c == 2 ? " *" : ""));
    EXPECT_EQ(Rows(list), categories);
    // Category 3 across the banks, by bank and location.
    ClickHeader(list, ParamText::PatchCategory(3));
    const std::vector<std::string> rows = Rows(list);
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows[3], "Bass {3} [1003] *");
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 4, rows.begin() + 7),
              (std::vector<std::string>{"1-1 : Strings [1000]", "1-10 : Lead [1000]",
                                        "3-17 : Strings [1000]"}));
    const CFLViewItem& strings = ItemOf(list, "3-17 : Strings");
    EXPECT_EQ(strings.GetBank(), 2);
    EXPECT_EQ(strings.GetLocation(), 16);
    EXPECT_FALSE(strings.IsHeader());
}

TEST_F(FlashListBuildTest, APerformanceListShowsItsBanksInEveryOrder)
{
    ConnectWithFlash();
    CFlashListView& list = List(kPerformance);
    ASSERT_EQ(Flash(kPerformance).GetNumberOfBanks(), 8);
    EXPECT_EQ(Rows(list), Join({{"Bank 1 {0} [1004] *"}, Headers(1, 8, {{1, 1001}})}));
    ClickHeader(list, "Bank 2");
    const std::vector<std::string> open = Join(
        {{"Bank 1 {0} [1004]", "Bank 2 {1} [1003] *", "2-4 : Live [1002]", "2-8 : Show [1002]"},
         Headers(2, 8, {})});
    EXPECT_EQ(Rows(list), open);
    // Category order is for patches only: a performance list stays by bank.
    List(kPerformance).ServeChoice(std::nullopt, CFlashListView::kSortBy, 2, 2);
    Settle();
    EXPECT_EQ(Rows(list), open);
}

TEST_F(FlashListBuildTest, AHeaderClickCollapsesAndExpandsItsBankAndKeepsItSelected)
{
    ConnectWithFlash();
    CFlashListView& list = List(kPatch);
    const struct
    {
        const char* fClick;
        std::vector<std::string> fFirstRows;
    } steps[] = {
        {"Bank 1", {"Bank 1 {0} [1001] *", "Bank 2 {1} [1004]"}},
        {"Bank 1", {"Bank 1 {0} [1003] *", "1-1 : Strings [1000]"}},
        {"Bank 6", {"Bank 1 {0} [1001]", "Bank 2 {1} [1004]"}},
        {"Bank 2", {"Bank 1 {0} [1001]", "Bank 2 {1} [1004] *"}}, // empty: open, nothing shown
    };
    for (auto const& step : steps)
    {
        SCOPED_TRACE(step.fClick);
        ClickHeader(list, step.fClick);
        const std::vector<std::string> rows = Rows(list);
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 2), step.fFirstRows);
    }
    ClickHeader(list, "Bank 6");
    const std::vector<std::string> rows = Rows(list);
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 5, rows.begin() + 8),
              (std::vector<std::string>{"Bank 6 {5} [1003] *", "6-1 : Pad [1000]",
                                        "6-128 : Organ [1000]"}));
    // An entry row's click changes the selection only.
    CABCLVItem* first = list.GetItem(0);
    list.ItemClicked(&RowOf(list, "6-1 : Pad"));
    Settle();
    EXPECT_EQ(list.GetItem(0), first) << "no rebuild";
    EXPECT_EQ(Rows(list)[6], "6-1 : Pad [1000] *");
    EXPECT_EQ(list.GetNumberOfSelectedItems(), 1u);
}

// A rebuild shows itself by the selection: an entry selected by a click
// stays selected until the list is built again, which selects the open
// bank's header.
TEST_F(FlashListBuildTest, TheListIsRebuiltOnlyWhenTheFlashDataChangesOrARebuildIsAsked)
{
    ConnectWithFlash();
    CFlashListView& list = List(kPatch);
    const auto select = [&](std::string const& caption)
    {
        list.ItemClicked(&RowOf(list, caption));
        Settle();
    };
    const auto firstRows = [&](std::size_t n)
    {
        const std::vector<std::string> rows = Rows(list);
        return std::vector<std::string>(rows.begin(), rows.begin() + std::min(n, rows.size()));
    };
    select("1-5 : Bass");
    for (int pass = 0; pass < 3; ++pass)
        Settle();
    EXPECT_EQ(firstRows(4), (std::vector<std::string>{"Bank 1 {0} [1003]", "1-1 : Strings [1000]",
                                                      "1-5 : Bass [1000] *", "1-10 : Lead [1000]"}))
        << "nothing changed: no rebuild";

    // Two changes on a standing clock, a setup pass after each: two
    // rebuilds, although the change time is the same.
    InstrumentDeletes(0, 9);
    const NSVostrane::u32 time = Flash(kPatch).GetChangeTime();
    Settle();
    EXPECT_EQ(firstRows(4), (std::vector<std::string>{"Bank 1 {0} [1003] *", "1-1 : Strings [1000]",
                                                      "1-5 : Bass [1000]", "Bank 2 {1} [1004]"}));
    select("1-5 : Bass");
    InstrumentDeletes(0, 0);
    EXPECT_EQ(Flash(kPatch).GetChangeTime(), time) << "the clock stood";
    Settle();
    EXPECT_EQ(firstRows(3), (std::vector<std::string>{"Bank 1 {0} [1003] *", "1-5 : Bass [1000]",
                                                      "Bank 2 {1} [1004]"}));

    // A rebuild asked for: a new order.
    select("1-5 : Bass");
    list.ServeChoice(std::nullopt, CFlashListView::kSortBy, 1, 1);
    Settle();
    EXPECT_EQ(firstRows(2), (std::vector<std::string>{"Bank 1 {0} [1003] *", "1-5 : Bass [1000]"}));
}

TEST_F(FlashListBuildTest, WithoutAFocusedSlotTheListIsEmptyAndOpensNoMenu)
{
    ConnectWithFlash();
    CFlashListView& list = List(kPatch);
    ASSERT_GT(list.GetNumberOfItems(), 0u);
    fRig->Unplug();
    ASSERT_TRUE(fRig->IdleUntil([this] { return !fRig->Manager().DoesSlotFocusExist(); }));
    Settle();
    EXPECT_EQ(list.GetNumberOfItems(), 0u);
    EXPECT_EQ(list.GetListHeight(), 0);
    EXPECT_EQ(list.GetNumberOfSelectedItems(), 0u);

    const NSMenusTest::CMenuPicker picker(*fSystem, "Dummy menu name", {});
    list.DoContextMenu(CLocalPoint(40, 40));
    EXPECT_FALSE(picker.WasShown());
    CKeySpec enter;
    enter.fVirtualKey = CKeySpec::kReturn;
    list.HandleNavigationKey(&enter);
    EXPECT_TRUE(fRig->Protocol().fFlash.fSlotCommands.empty());
}

} // namespace
} // namespace NSFlashListTest
