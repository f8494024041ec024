/*
 * Checks how CContextMenu finds items by command through nested submenus, how it hangs, frees and
 * unhangs submenus, and how the ContextUtils builders fill a menu. Each test builds small menus,
 * makes the calls and reads the items back through Item. Where a whole menu or tree matters,
 * Describe turns it into text, so a change to a wrong item shows up as well as a missing one. The
 * menu tests need just a headless desktop; the flash bank test runs on the module factory fixture
 * with a real synth behind a port that drops its output.
 */
#include "Vostrane/Core/support/CScopeExit.h"
#include "gui/menus/CContextMenu.h"
#include "gui/menus/ContextUtils.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Port/CFlashData.h"
#include "portable/Port/CSynth.h"
#include "portable/Utility/NamedRanges.h"
#include "tests/portable/Modules/factory/ModuleFactoryFixture.h"
#include "tests/support/CHeadlessDesktopTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using NSVostrane::CMenu;
using NSVostrane::CMenuItemInfo;
using NSVostrane::u16;

// A menu that counts how often it is freed.
class CCountedMenu : public CMenu
{
public:
    // The counter is held by reference, so it must outlive the menu: the tests declare it before
    // the menu that adopts this one.
    explicit CCountedMenu(int& freed) : fFreed(freed) {}
    ~CCountedMenu() override { ++fFreed; }

private:
    int& fFreed;
};

// The index counts from 0 and is not checked here, so callers pass positions they know exist.
CMenuItemInfo Item(CMenu const& menu, u16 index)
{
    CMenuItemInfo info;
    menu.GetItemInfo(index, &info);
    return info;
}

// Every item of the menu: name, command, enabled and checked.
std::string Describe(CMenu const& menu)
{
    std::string text;
    for (u16 i = 0; i < menu.CountItems(); ++i)
    {
        CMenuItemInfo const info = Item(menu, i);
        // A plain item reads "One/1/on"; the same item disabled and checked reads
        // "One/1/off/checked". Submenus are not followed, so each menu of a tree has to be
        // described by itself.
        text += std::string(info.fName) + "/" + std::to_string(info.fCommandID) +
                (info.fDisabledFlag ? "/off" : "/on") + (info.fCheckedFlag ? "/checked" : "") +
                "\n";
    }
    return text;
}

// A synth port on no line: what its synth sends goes nowhere and nothing
// answers.
class CPortWithoutLine final : public CSynthPort
{
public:
    CPortWithoutLine() : CSynthPort(TPortNumber(1), Port::kUSB) {}
    NSVostrane::s32 SendData(const COutputMessage& /*message*/) override { return 0; }
};

class ContextMenuTest : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override { InstallDesktop(22); }
    void TearDown() override { UninstallDesktop(); }
};

// A three-level tree: top (1, 2, submenu 3), middle (4, submenu 5), bottom
// (6, 7).
class CThreeLevels
{
public:
    CThreeLevels()
    {
        fTop.AppendItem("One", 1);
        fTop.AppendItem("Two", 2);
        fTop.AppendItem("Middle", 3);
        // SetSubMenu takes a position from 0, not a command: position 2 is "Middle", whose command
        // is 3.
        fTop.SetSubMenu(2, &fMiddle);
        fMiddle.AppendItem("Four", 4);
        fMiddle.AppendItem("Bottom", 5);
        fMiddle.SetSubMenu(1, &fBottom);
        fBottom.AppendItem("Six", 6);
        fBottom.AppendItem("Seven", 7);
    }
    std::string All() const
    {
        return Describe(fTop) + "--\n" + Describe(fMiddle) + "--\n" + Describe(fBottom);
    }

    // The lower menus are members hung by address, not adopted, so the tree object owns all three
    // levels itself.
    CContextMenu fTop;
    CMenu fMiddle;
    CMenu fBottom;
};

TEST_F(ContextMenuTest, ASuffixIsAddedOnceRemovedAndCut)
{
    struct SCase
    {
        char const* fName;
        std::string fItem;
        // The calls to make in order: the text without brackets, and true to add it or false to
        // remove it.
        std::vector<std::pair<char const*, bool>> fCalls;
        std::string fAfter;
    };
    // " (used)" has 7 characters, so 60 + 7 = 67 is over the limit of 64; 60 + 4 leaves " (us". A
    // second add has to recognise that cut suffix and leave the name alone.
    std::string const long60(60, 'k');
    std::vector<SCase> const cases = {
        {"added", "Knob 1", {{"used", true}}, "Knob 1 (used)"},
        {"added twice", "Knob 1", {{"used", true}, {"used", true}}, "Knob 1 (used)"},
        {"added then cleared", "Knob 1", {{"used", true}, {"used", false}}, "Knob 1"},
        {"cleared when missing", "Knob 1", {{"used", false}}, "Knob 1"},
        {"another text kept", "Knob 1 (used)", {{"free", true}}, "Knob 1 (used) (free)"},
        {"first occurrence only", "A (x) B (x)", {{"x", false}}, "A B (x)"},
        {"cut at 64", long60, {{"used", true}}, long60 + " (us"},
        {"cut again the same", long60, {{"used", true}, {"used", true}}, long60 + " (us"},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        CThreeLevels tree;
        // The item deep in the tree.
        CMenuItemInfo info = Item(tree.fBottom, 1);
        // The record is read, renamed and written back whole, so the item keeps its command 7, by
        // which the calls below find it.
        info.SetName(c.fItem.c_str());
        tree.fBottom.SetItemInfo(1, &info);
        std::string const before = tree.All();
        for (auto const& [text, add] : c.fCalls)
        {
            tree.fTop.AppendToMenuItemName(7, text, add);
            // No item has command 99, so this call must leave the tree as it is; the comparison of
            // the whole text below would show a stray change.
            tree.fTop.AppendToMenuItemName(99, text, add);
        }
        EXPECT_EQ(Item(tree.fBottom, 1).fName, c.fAfter);
        std::string expected = before;
        // Only the name in front of "/7" is exchanged: "Knob 1/7/on" becomes "Knob 1 (used)/7/on".
        // The rest of the expected text stays as it was before the calls.
        expected.replace(expected.find(c.fItem + "/7"), c.fItem.size(), c.fAfter);
        EXPECT_EQ(tree.All(), expected);
    }
}

TEST_F(ContextMenuTest, ItemsAreEnabledAndCheckedByCommandAtAnyDepth)
{
    struct SCase
    {
        unsigned long fCommand;
        // Null stands for fTop: that member is a CContextMenu, and C++ does not convert a pointer
        // to it into a pointer to a CMenu member.
        CMenu CThreeLevels::*fMenu;
        u16 fIndex;
    };
    std::vector<SCase> const cases = {{2, nullptr, 1},
                                      {4, &CThreeLevels::fMiddle, 0},
                                      {7, &CThreeLevels::fBottom, 1},
                                      {99, nullptr, 0}};
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fCommand);
        CThreeLevels tree;
        std::string const before = tree.All();
        tree.fTop.SetMenuItemEnable(c.fCommand, false);
        tree.fTop.SetMenuItemChecked(c.fCommand, true);
        // An unknown command has no item to inspect, so the unchanged tree is the whole check.
        if (c.fCommand == 99)
        {
            EXPECT_EQ(tree.All(), before);
            continue;
        }
        CMenu const& menu = c.fMenu != nullptr ? tree.*c.fMenu : tree.fTop;
        CMenuItemInfo const info = Item(menu, c.fIndex);
        EXPECT_EQ(info.fCommandID, c.fCommand);
        EXPECT_TRUE(info.fDisabledFlag);
        EXPECT_TRUE(info.fCheckedFlag);
        // Reversing both calls must bring back the first text, so no flag is left behind on any
        // item.
        tree.fTop.SetMenuItemEnable(c.fCommand, true);
        tree.fTop.SetMenuItemChecked(c.fCommand, false);
        EXPECT_EQ(tree.All(), before);
    }
}

TEST_F(ContextMenuTest, DisposedSubmenusLeavePlainItemsAndAreFreedOnce)
{
    int freed = 0;
    CContextMenu top;
    top.AppendItem("Pages", 10);
    top.AppendItem("Again", 11);
    top.AppendItem("Plain", 12);
    // A submenu the caller keeps itself: unhung, not freed.
    CMenu kept;
    kept.AppendItem("Kept item", 20);
    kept.AppendItem("Back to the top", 21);
    top.AppendItem("Kept", 13);
    top.SetSubMenu(3, &kept);
    // This closes a loop from top to kept and back to top. A walk over the submenus that did not
    // notice menus it had already visited would never end.
    kept.SetSubMenu(1, &top);

    // Adopting only hands over ownership; SetSubMenu hangs the menu separately. The plain pointers
    // returned here dangle once DisposeSubmenues has run.
    CMenu* pages = top.AdoptSubmenu(std::make_unique<CCountedMenu>(freed));
    CMenu* shared = top.AdoptSubmenu(std::make_unique<CCountedMenu>(freed));
    CMenu* deep = top.AdoptSubmenu(std::make_unique<CCountedMenu>(freed));
    pages->AppendItem("Page 1", 30);
    pages->AppendItem("Shared", 31);
    pages->SetSubMenu(1, shared);
    shared->AppendItem("Deep", 40);
    shared->SetSubMenu(0, deep);
    deep->AppendItem("Knob", 50);
    top.SetSubMenu(0, pages);
    // The shared submenu is reached a second time from the top.
    top.SetSubMenu(1, shared);
    kept.AppendItem("Shared too", 22);
    // A menu that top owns now hangs from one it does not own. That link must be cleared too, or
    // kept would point at a freed menu.
    kept.SetSubMenu(2, shared);

    top.DisposeSubmenues();
    // Pages, shared and deep are freed once each, though shared hangs in three places: under
    // pages, top and kept.
    EXPECT_EQ(freed, 3);
    // The casts give both pointers one type, which the braced list needs. Reading kept here also
    // relies on it not having been freed.
    for (CMenu const* menu : {static_cast<CMenu const*>(&top), static_cast<CMenu const*>(&kept)})
        for (u16 i = 0; i < menu->CountItems(); ++i)
        {
            CMenuItemInfo const info = Item(*menu, i);
            EXPECT_EQ(info.fItemType, CMenuItemInfo::kTypeString) << info.fName;
            EXPECT_EQ(info.fSubMenu, nullptr) << info.fName;
            EXPECT_EQ(menu->GetSubMenu(i), nullptr) << info.fName;
        }
    EXPECT_EQ(Describe(top), "Pages/10/on\nAgain/11/on\nPlain/12/on\nKept/13/on\n");
    // With nothing left to free, a second call must be harmless and the count stays at 3.
    top.DisposeSubmenues();
    EXPECT_EQ(freed, 3);
}

TEST_F(ContextMenuTest, AMenuFreesTheSubmenusItKeeps)
{
    int freed = 0;
    {
        CContextMenu top;
        top.AppendItem("Sub", 1);
        CMenu* sub = top.AdoptSubmenu(std::make_unique<CCountedMenu>(freed));
        top.SetSubMenu(0, sub);
        sub->AppendItem("Inner", 2);
        // The inner menu hangs under sub but is adopted by top, so leaving the block must free
        // both through top, without a call to DisposeSubmenues.
        sub->SetSubMenu(0, top.AdoptSubmenu(std::make_unique<CCountedMenu>(freed)));
    }
    EXPECT_EQ(freed, 2);
}

TEST_F(ContextMenuTest, TheSlotsMenuNamesEachSlot)
{
    struct SCase
    {
        unsigned fCount;
        std::vector<std::string> fNames;
    };
    for (SCase const& c :
         std::vector<SCase>{{0, {"First"}},
                            {1, {"First", "Slot A"}},
                            {4, {"First", "Slot A", "Slot B", "Slot C", "Slot D"}}})
    {
        SCOPED_TRACE(c.fCount);
        CContextMenu menu;
        menu.AppendItem("First", 5);
        // Slots are appended behind the items already there and lettered from A. The 3 comes back
        // as the user data of each slot item; as they all share command 0 too, only name and
        // position tell them apart.
        ContextUtils::MakeSlotsMenu(c.fCount, menu, 3);
        ASSERT_EQ(menu.CountItems(), c.fNames.size());
        for (u16 i = 0; i < menu.CountItems(); ++i)
        {
            CMenuItemInfo const info = Item(menu, i);
            EXPECT_EQ(info.fName, c.fNames[i]);
            if (i == 0)
                continue;
            EXPECT_EQ(info.fItemType, CMenuItemInfo::kTypeString);
            EXPECT_EQ(info.fCommandID, 0u);
            EXPECT_EQ(info.fUserData, 3u);
            EXPECT_FALSE(info.fDisabledFlag);
        }
    }
}

// The synth and its port read the editor's texts, and its first performance
// is made of catalogue modules: the editor's resource file as built and the
// module factory.
using ContextMenuSynthTest = NSModuleFactoryTest::ModuleFactoryFixture;

TEST_F(ContextMenuSynthTest, TheBankMenuNamesEveryLocation)
{
    // The synth of a four-slot model, whose performance and patches the
    // patch manager keeps.
    CPatchManager patches;
    CPatchManager::gManager = &patches;
    CPortWithoutLine port;
    std::unique_ptr<CSynth> synth;
    // Declared after the manager, port and synth, so it runs before they are destroyed, also when
    // the ASSERT below leaves the test early. The synth goes first, while the manager is still
    // registered, and the global pointer is cleared before the manager itself is gone.
    const NSVostrane::CScopeExit cleanUp(
        [&]
        {
            synth.reset();
            CPerformanceManager::DeleteAll();
            patches.DeleteAll();
            CPatchManager::gManager = nullptr;
        });
    synth = CSynth::CreateForModel(port, CSynthPort::ESynthModel::kVelorixQ5);
    ASSERT_NE(synth, nullptr);
    // Built on the synth and declared after cleanUp, so it is destroyed before the synth is reset.
    CFlashData flash(*synth, EFlashFileType::kPatch, 32);
    auto const at = [](unsigned char bank, unsigned char location)
    { return CFlashEntry(CFlashEntry::TBank(bank), CFlashEntry::TLocation(location)); };
    flash.SetEntry(at(2, 0), "Lead", NSFile_V11::kNoCategory);
    flash.SetEntry(at(2, 5), "Pad", NSFile_V11::kNoCategory);
    flash.SetEntry(at(2, 127), "Last", NSFile_V11::kNoCategory);
    // Must not leak into the menu of bank 2, where location 1 is expected as "2  Empty Location".
    flash.SetEntry(at(3, 1), "Other bank", NSFile_V11::kNoCategory);
    struct SCase
    {
        unsigned char fBank;
        // Locations from 0 with their full item text; any location not listed is expected to be
        // empty.
        std::vector<std::pair<u16, std::string>> fNamed;
    };
    for (SCase const& c :
         std::vector<SCase>{{2, {{0, "1  Lead"}, {5, "6  Pad"}, {127, "128  Last"}}}, {0, {}}})
    {
        SCOPED_TRACE(static_cast<int>(c.fBank));
        CContextMenu menu;
        menu.AppendItem("Before", 9);
        // The last argument is 192 for bank 2 and 64 for bank 0, so the user data check below
        // cannot pass on a fixed value.
        ContextUtils::MakeFlashBankMenu(flash, menu, CFlashData::TBankNumber(c.fBank),
                                        (c.fBank + 1) * 64);
        // The item that was there before plus 128 locations.
        ASSERT_EQ(menu.CountItems(), 129);
        EXPECT_STREQ(Item(menu, 0).fName, "Before");
        for (u16 location = 0; location < 128; ++location)
        {
            // Locations are stored from 0 but shown from 1, followed by two spaces: location 5
            // reads "6  Pad".
            std::string expected = std::to_string(location + 1) + "  Empty Location";
            for (auto const& [named, name] : c.fNamed)
                if (named == location)
                    expected = name;
            // One further on, because "Before" holds position 0.
            CMenuItemInfo const info = Item(menu, static_cast<u16>(location + 1));
            EXPECT_EQ(info.fName, expected);
            EXPECT_EQ(info.fItemType, CMenuItemInfo::kTypeString);
            EXPECT_EQ(info.fCommandID, 0u);
            EXPECT_EQ(info.fUserData, (c.fBank + 1u) * 64u);
        }
    }
}

} // namespace
