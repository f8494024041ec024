// The flash lists' context menus for an entry, a selection, a header in
// each order and the background, with and without memory protection; each
// choice's request to the flash data, as the instrument receives it, and
// the state it leaves; a choice made through the real menu tracker.

#include "tests/portable/Dialogs/Browser/FlashListFixture.h"

#include "tests/portable/Panel/menus/CMenuPicker.h"

namespace NSFlashListTest
{
namespace
{

using EState = CFlashListView::EState;

class FlashListMenuTest : public FlashListFixture
{
protected:
    std::vector<std::string> MenuOf(CFlashListView& list, const CFLViewItem* item)
    {
        fMenu = list.CreateContextMenu(item);
        return Lines(*fMenu);
    }
    CMenu const& Sub(CMenu const& menu, u16 index)
    {
        CMenu const* sub = menu.GetSubMenu(index);
        EXPECT_NE(sub, nullptr) << index;
        return sub != nullptr ? *sub : menu;
    }
    // An Option-click on an entry row (which joins a multiple selection).
    void OptionSelect(CFlashListView& list, std::string const& caption)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kModifiers;
        in.modifiers = NSPlatform::kInputAlt;
        fSystem->Script(in);
        Pump();
        list.ItemClicked(&RowOf(list, caption));
        in.modifiers = 0;
        fSystem->Script(in);
        Pump();
        Settle();
    }
    // Idle passes until the list is back in its idle state.
    void UntilIdle(CFlashListView& list)
    {
        EXPECT_TRUE(fRig->IdleUntil([&] { return list.GetState() == EState::kIdle; }));
        Settle();
    }
    CSimFlashMemory& Memory() { return fRig->Protocol().fFlash; }

    std::unique_ptr<CContextMenu> fMenu;
};

TEST_F(FlashListMenuTest, EachRowAndTheBackgroundGetTheirItems)
{
    ConnectWithFlash();
    ASSERT_EQ(fRig->Manager().GetFocusedSlot().fValue, 0) << "slot A has the focus";
    CFlashListView& patches = List(kPatch);
    CFlashListView& performances = List(kPerformance);
    const std::string sortBy = "Sort By >";

    // An entry, alone.
    patches.ItemClicked(&RowOf(patches, "1-5 : Bass"));
    Settle();
    EXPECT_EQ(MenuOf(patches, &ItemOf(patches, "1-5 : Bass")),
              (std::vector<std::string>{"Delete #4", "Save Slot A To 1-5 : Bass #2", "-", sortBy}));
    EXPECT_EQ(Lines(Sub(*fMenu, 3)),
              (std::vector<std::string>{"Program (off) #6", "Name #6", "Category #6"}));
    EXPECT_EQ(UserValues(Sub(*fMenu, 3)), (std::vector<u32>{0, 1, 2}));

    // A selection.
    OptionSelect(patches, "1-10 : Lead");
    ASSERT_EQ(patches.GetNumberOfSelectedItems(), 2u);
    EXPECT_EQ(MenuOf(patches, &ItemOf(patches, "1-10 : Lead")),
              (std::vector<std::string>{"Delete all selected patches #5", "-", sortBy}));

    // A header with entries, and an empty one: the bank's 128 locations.
    EXPECT_EQ(MenuOf(patches, &ItemOf(patches, "Bank 1")),
              (std::vector<std::string>{"Save Slot A To > #2", "Delete Bank 1 #3", "-", sortBy}));
    CMenu const& locations = Sub(*fMenu, 0);
    ASSERT_EQ(locations.CountItems(), 128);
    const std::vector<std::string> lines = Lines(locations);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
              (std::vector<std::string>{"1  Strings", "2  Empty Location", "3  Empty Location",
                                        "4  Empty Location", "5  Bass", "6  Empty Location"}));
    EXPECT_EQ(lines[127], "128  Empty Location");
    EXPECT_EQ(UserValues(locations), std::vector<u32>(128, 64));
    EXPECT_EQ(MenuOf(patches, &ItemOf(patches, "Bank 6")),
              (std::vector<std::string>{"Save Slot A To > #2", "Delete Bank 6 #3", "-", sortBy}));
    EXPECT_EQ(UserValues(Sub(*fMenu, 0)), std::vector<u32>(128, 6 * 64));
    EXPECT_EQ(MenuOf(patches, &ItemOf(patches, "Bank 2")),
              (std::vector<std::string>{"Save Slot A To > #2", "-", sortBy}));

    // The background: a submenu per bank.
    EXPECT_EQ(MenuOf(patches, nullptr),
              (std::vector<std::string>{"Save Slot A To > #2", "-", sortBy}));
    CMenu const& banks = Sub(*fMenu, 0);
    ASSERT_EQ(banks.CountItems(), 32);
    EXPECT_EQ(Line(banks, 0), "Bank 1 >");
    EXPECT_EQ(Line(banks, 31), "Bank 32 >");
    EXPECT_EQ(UserValues(Sub(banks, 31)), std::vector<u32>(128, 32 * 64));

    // Name order: the same; category order: a header has no item of its
    // own.
    patches.ServeChoice(std::nullopt, CFlashListView::kSortBy, 1, 1);
    Settle();
    EXPECT_EQ(MenuOf(patches, &ItemOf(patches, "Bank 1")),
              (std::vector<std::string>{"Save Slot A To > #2", "Delete Bank 1 #3", "-", sortBy}));
    EXPECT_EQ(Lines(Sub(*fMenu, 3)),
              (std::vector<std::string>{"Program #6", "Name (off) #6", "Category #6"}));
    patches.ServeChoice(std::nullopt, CFlashListView::kSortBy, 2, 2);
    Settle();
    EXPECT_EQ(MenuOf(patches, &ItemOf(patches, "Bass")), (std::vector<std::string>{sortBy}));
    EXPECT_EQ(Lines(Sub(*fMenu, 0)),
              (std::vector<std::string>{"Program #6", "Name #6", "Category (off) #6"}));

    // Performances: their own names, and no category order.
    performances.ItemClicked(&RowOf(performances, "Bank 2"));
    Settle();
    performances.ItemClicked(&RowOf(performances, "2-4 : Live"));
    Settle();
    EXPECT_EQ(MenuOf(performances, &ItemOf(performances, "2-4 : Live")),
              (std::vector<std::string>{"Delete #4", "Save Current Performance To 2-4 : Live #2",
                                        "-", sortBy}));
    EXPECT_EQ(Lines(Sub(*fMenu, 3)),
              (std::vector<std::string>{"Program (off) #6", "Name #6", "Category (off) #6"}));
    EXPECT_EQ(MenuOf(performances, &ItemOf(performances, "Bank 2")),
              (std::vector<std::string>{"Save Current Performance To > #2", "Delete Bank 2 #3", "-",
                                        sortBy}));
    EXPECT_EQ(MenuOf(performances, nullptr),
              (std::vector<std::string>{"Save Performance To > #2", "-", sortBy}));
    EXPECT_EQ(Sub(*fMenu, 0).CountItems(), 8);
}

TEST_F(FlashListMenuTest, MemoryProtectionDisablesStoresAndDeletesButNotTheOrder)
{
    fRig->Protocol().fSettings.EnableFileProtect(true);
    fProtected = true;
    ConnectWithFlash();
    CFlashListView& patches = List(kPatch);
    patches.ItemClicked(&RowOf(patches, "1-5 : Bass"));
    Settle();
    EXPECT_EQ(MenuOf(patches, &ItemOf(patches, "1-5 : Bass")),
              (std::vector<std::string>{"Delete (off) #4", "Save Slot A To 1-5 : Bass (off) #2",
                                        "-", "Sort By >"}));
    EXPECT_EQ(Lines(Sub(*fMenu, 3)),
              (std::vector<std::string>{"Program (off) #6", "Name #6", "Category #6"}));
    OptionSelect(patches, "1-10 : Lead");
    EXPECT_EQ(MenuOf(patches, &ItemOf(patches, "1-10 : Lead")),
              (std::vector<std::string>{"Delete all selected patches (off) #5", "-", "Sort By >"}));
    EXPECT_EQ(MenuOf(patches, &ItemOf(patches, "Bank 1")),
              (std::vector<std::string>{"Save Slot A To > (off) #2", "Delete Bank 1 (off) #3", "-",
                                        "Sort By >"}));
    EXPECT_EQ(MenuOf(patches, nullptr),
              (std::vector<std::string>{"Save Slot A To > (off) #2", "-", "Sort By >"}));
}

TEST_F(FlashListMenuTest, EachCommandAsksTheFlashDataAndSetsTheNextState)
{
    ConnectWithFlash();
    CFlashListView& patches = List(kPatch);
    using SRow = CFlashListView::SRow;

    // 1: a location of a bank submenu: bank 3 (user value 4 x 64), the
    // 21st location.
    patches.ServeChoice(std::nullopt, 0, 4 * 64, 20);
    EXPECT_EQ(patches.GetState(), EState::kWaitingForResult);
    UntilIdle(patches);
    ASSERT_EQ(Memory().fSlotCommands.size(), 1u);
    EXPECT_EQ(Memory().fSlotCommands[0].fCommand, CSimFlashMemory::kStore);
    EXPECT_EQ(Memory().fSlotCommands[0].fSlot, 0);
    EXPECT_EQ(Memory().fSlotCommands[0].fEntry, At(3, 20));
    EXPECT_TRUE(Flash(kPatch).Exists(At(3, 20)));
    EXPECT_TRUE(Alerts().empty());

    // 2: over the row's entry.
    patches.ServeChoice(SRow{0, 4}, CFlashListView::kStoreOverEntry, 0, 1);
    EXPECT_EQ(patches.GetState(), EState::kWaitingForResult);
    UntilIdle(patches);
    ASSERT_EQ(Memory().fSlotCommands.size(), 2u);
    EXPECT_EQ(Memory().fSlotCommands[1].fEntry, At(0, 4));

    // 4: the row's entry deleted.
    patches.ServeChoice(SRow{0, 9}, CFlashListView::kDeleteEntry, 0, 0);
    EXPECT_EQ(patches.GetState(), EState::kWaitingForResult);
    UntilIdle(patches);
    ASSERT_EQ(Memory().fDeletes.size(), 1u);
    EXPECT_EQ(Memory().fDeletes[0].fFirst, At(0, 9));
    EXPECT_FALSE(Memory().fDeletes[0].fRange);
    EXPECT_FALSE(Flash(kPatch).Exists(At(0, 9)));

    // 5: every selected entry, in list order; headers left out.
    const std::string stored =
        CFlashListView::MakePatchName(0, 4, Flash(kPatch).GetEntry(At(0, 4)).fName);
    patches.ItemClicked(&RowOf(patches, stored));
    OptionSelect(patches, "1-1 : Strings");
    patches.ServeChoice(SRow{0, 0}, CFlashListView::kDeleteSelection, 0, 0);
    EXPECT_EQ(patches.GetState(), EState::kDeletingSelection);
    EXPECT_EQ(patches.GetPendingDeletes(),
              (std::vector<CFlashListView::SSingleDeleteItem>{{0, 0}, {0, 4}}));
    UntilIdle(patches);
    ASSERT_EQ(Memory().fDeletes.size(), 3u);
    EXPECT_EQ(Memory().fDeletes[1].fFirst, At(0, 0));
    EXPECT_EQ(Memory().fDeletes[2].fFirst, At(0, 4));

    // 3: the bank to delete, then the confirmation (state 1).
    patches.ServeChoice(SRow{5, -1}, CFlashListView::kDeleteBank, 0, 1);
    EXPECT_EQ(patches.GetState(), EState::kConfirmDeleteBank);
    UntilIdle(patches);

    // 6: the order, at once.
    patches.ServeChoice(std::nullopt, CFlashListView::kSortBy, 2, 2);
    EXPECT_EQ(patches.GetState(), EState::kIdle);
    EXPECT_EQ(patches.GetSortMode(), CFlashListView::ESortMode::kCategory);
    EXPECT_EQ(patches.GetItem(0)->GetCaption(), ParamText::PatchCategory(0));

    // A performance is stored from the performance (no slot).
    CFlashListView& performances = List(kPerformance);
    performances.ServeChoice(std::nullopt, 0, 2 * 64, 5);
    UntilIdle(performances);
    ASSERT_EQ(Memory().fSlotCommands.size(), 3u);
    EXPECT_EQ(Memory().fSlotCommands[2].fSlot, 4);
    EXPECT_EQ(Memory().fSlotCommands[2].fEntry, At(1, 5));
}

// A double click, Return or keypad Enter on an entry loads it into the
// focused slot (a performance into the performance); on a header it opens
// or collapses the bank; nothing is loaded while the synth is locked.
TEST_F(FlashListMenuTest, ADoubleClickOrReturnLoadsAnEntry)
{
    ConnectWithFlash();
    // The instrument answers the loads without changing its slots: the
    // flash holds no real documents.
    Memory().fLoaded = nullptr;
    CFlashListView& patches = List(kPatch);
    CFlashListView& performances = List(kPerformance);
    // Whether the instrument was asked to load the entry into the slot (4:
    // the performance).
    const auto loaded = [&](CFlashEntry const& entry, int slot)
    {
        for (CSimFlashMemory::SSlotCommand const& c : Memory().fSlotCommands)
            if (c.fCommand == CSimFlashMemory::kLoad && c.fEntry == entry && c.fSlot == slot)
                return true;
        return false;
    };

    patches.ItemSecondClicked(&RowOf(patches, "1-5 : Bass"));
    EXPECT_TRUE(fRig->IdleUntil([&] { return loaded(At(0, 4), 0); }));
    EXPECT_EQ(patches.GetState(), EState::kIdle) << "a load is not followed up";
    Settle();

    // Return, then keypad Enter, on the current row (the one selected).
    const std::pair<CKeySpec::EVirtualKey, const char*> keys[] = {
        {CKeySpec::kReturn, "1-10 : Lead"}, {CKeySpec::kNumberPadEnter, "1-1 : Strings"}};
    for (auto const& [key, caption] : keys)
    {
        patches.ItemClicked(&RowOf(patches, caption));
        Settle();
        ASSERT_EQ(patches.GetCurrentItem(), &RowOf(patches, caption));
        CKeySpec spec;
        spec.fVirtualKey = key;
        patches.HandleNavigationKey(&spec);
        const CFLViewItem& item = ItemOf(patches, caption);
        EXPECT_TRUE(
            fRig->IdleUntil([&] { return loaded(At(item.GetBank(), item.GetLocation()), 0); }))
            << caption;
        Settle();
    }

    // A performance, from the performance list.
    performances.ItemClicked(&RowOf(performances, "Bank 2"));
    Settle();
    performances.ItemSecondClicked(&RowOf(performances, "2-8 : Show"));
    EXPECT_TRUE(fRig->IdleUntil([&] { return loaded(At(1, 7), 4); }));
    Settle();

    // A header: collapsed, nothing loaded.
    patches.ItemSecondClicked(&RowOf(patches, "Bank 1"));
    Settle();
    EXPECT_FALSE(patches.IsExpanded());
    EXPECT_EQ(Rows(patches)[0], "Bank 1 {0} [1001] *");

    // Locked: nothing.
    patches.ItemSecondClicked(&RowOf(patches, "Bank 1"));
    Settle();
    fRig->Protocol().ScriptNextAnswer({CSimEditorProtocol::SScript::EKind::kNoAnswer, {}});
    Flash(kPatch).LoadPatch(At(5, 0), CFlashData::TSlot(0));
    ASSERT_TRUE(fRig->IdleUntil([&] { return Synth()->IsSynthLocked(); }));
    const std::size_t before = Memory().fSlotCommands.size();
    patches.ItemSecondClicked(&RowOf(patches, "1-10 : Lead"));
    for (int pass = 0; pass < 5; ++pass)
        fRig->Pass();
    // Only the unanswered load (and its repetitions) went out.
    for (std::size_t i = before; i < Memory().fSlotCommands.size(); ++i)
        EXPECT_EQ(Memory().fSlotCommands[i].fEntry, At(5, 0)) << i;
}

// A location item's user value names the bank; one that names no bank of
// the flash data (8 performance banks), or an index past the last
// location, stores nothing and leaves the list idle.
TEST_F(FlashListMenuTest, ALocationChoiceThatNamesNoBankOrLocationStoresNothing)
{
    ConnectWithFlash();
    CFlashListView& performances = List(kPerformance);
    const struct
    {
        const char* fName;
        u32 fUserValue;
        u16 fIndex;
    } cases[] = {
        {"below the first bank", 63, 0},        {"the bank after the last", 9 * 64, 0},
        {"far past the banks", 0xFFFFFFFFu, 3}, {"past the last location", 8 * 64, 128},
        {"the largest index", 1 * 64, 0xFFFF},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        performances.ServeChoice(std::nullopt, 0, c.fUserValue, c.fIndex);
        EXPECT_EQ(performances.GetState(), EState::kIdle);
        Settle();
    }
    EXPECT_TRUE(Memory().fSlotCommands.empty());
    // The last bank's last location is one.
    performances.ServeChoice(std::nullopt, 0, 8 * 64, 127);
    UntilIdle(performances);
    ASSERT_EQ(Memory().fSlotCommands.size(), 1u);
    EXPECT_EQ(Memory().fSlotCommands[0].fEntry, At(7, 127));
}

TEST_F(FlashListMenuTest, AChoiceThroughTheShownMenuIsServed)
{
    ConnectWithFlash();
    CFlashListView& patches = List(kPatch);
    CLVItemView& bass = RowOf(patches, "1-5 : Bass");
    const CLocalRect r = bass.GetRect();
    {
        // A right click on the unselected entry selects it; "Delete".
        const NSMenusTest::CMenuPicker picker(*fSystem, "Dummy menu name", {0});
        patches.ItemDoContextMenu(
            &bass, CLocalPoint(static_cast<s16>(r.fLeft + 40), static_cast<s16>(r.fTop + 8)));
        ASSERT_TRUE(picker.WasShown());
        EXPECT_EQ(picker.Shown()->Names()[0], std::string("Delete"));
    }
    EXPECT_EQ(patches.GetState(), EState::kWaitingForResult);
    UntilIdle(patches);
    ASSERT_EQ(Memory().fDeletes.size(), 1u);
    EXPECT_EQ(Memory().fDeletes[0].fFirst, At(0, 4));
    // The performance page shows its eight banks over white below them:
    // the background's menu, bank 3, its 6th location.
    CFlashListView& performances = List(kPerformance);
    const CLocalRect page = performances.GetRect();
    ASSERT_LT(performances.GetListHeight(), page.GetHeight() - 20);
    const CLocalPoint below(100, static_cast<s16>(page.fBottom - 10));
    {
        const NSMenusTest::CMenuPicker picker(*fSystem, "Dummy menu name", {0, 2, 5});
        performances.DoContextMenu(below);
        ASSERT_TRUE(picker.WasShown());
        EXPECT_EQ(picker.Shown()->Names()[0], std::string("Save Performance To"));
    }
    UntilIdle(performances);
    ASSERT_EQ(Memory().fSlotCommands.size(), 1u);
    EXPECT_EQ(Memory().fSlotCommands[0].fSlot, 4);
    EXPECT_EQ(Memory().fSlotCommands[0].fEntry, At(2, 5));
    {
        // Dismissed: nothing, and the list stays idle.
        const NSMenusTest::CMenuPicker picker(*fSystem, "Dummy menu name", {});
        performances.DoContextMenu(below);
        EXPECT_TRUE(picker.WasShown());
    }
    EXPECT_EQ(performances.GetState(), EState::kIdle);
    EXPECT_EQ(Memory().fSlotCommands.size(), 1u);
}

} // namespace
} // namespace NSFlashListTest
