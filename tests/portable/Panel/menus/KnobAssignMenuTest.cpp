// The knob assignment menu: five pages A to E of three columns each, a
// multi-column item only for types with more than eight assignable
// parameters, "(used)" marks from the patch's or the performance's knob map,
// and a choice in the panel menu's submenu laying the module onto its knob
// page as one undoable edit.

#include "tests/portable/Panel/menus/MenusFixture.h"

#include "portable/Panel/menus/CKnobAssignMenu.h"
#include "portable/Panel/menus/CPanelMenu.h"
#include "portable/Patch/maps/CPerfKnobMap.h"

#include <optional>

namespace NSMenusTest
{
namespace
{

using NSFile_V11::CBarbTargetSpec;
using NSFile_V11::TKnob;

constexpr u8 kId = 4;

std::vector<std::string> Names(CMenu const& menu)
{
    std::vector<std::string> names;
    for (u16 i = 0; i < menu.CountItems(); ++i)
    {
        CMenuItemInfo info;
        menu.GetItemInfo(i, &info);
        names.emplace_back(info.fName);
    }
    return names;
}

// Reads the number an item carries beside its name; the tests use it to check which knob page an
// item stands for.
u32 UserData(CMenu const& menu, u16 item)
{
    CMenuItemInfo info;
    menu.GetItemInfo(item, &info);
    return info.fUserData;
}

// The knob's target in the map, if it has one.
std::optional<CBarbTargetSpec> TargetOf(NSFile_V11::CKnobMapData_11 const& map, unsigned knob)
{
    // The lookup reports through its return value whether target was filled, so target is handed
    // on only after a true result.
    CBarbTargetSpec target;
    if (!map.FindTargetFromKnob(TKnob(static_cast<unsigned short>(knob)), target))
        return std::nullopt;
    return target;
}

class KnobAssignMenuTest : public MenusFixture
{
};

TEST_F(KnobAssignMenuTest, TheMultiColumnItemComesOnlyAboveEightAssignableParameters)
{
    struct SCase
    {
        u8 type;
        int assignable; // a parameter another one names as companion does not count
        std::vector<std::string> pageA;
    };
    const std::vector<std::string> columns = {"Column 1", "Column 2", "Column 3"};
    // 8 and 9 assignable parameters sit on either side of the limit: type 26 still fits one column
    // of eight knobs, while type 202 gets the extra item. Type 1 has none, so HasKnobAssignMenu is
    // false, yet building the menu directly still gives all five pages with their columns.
    const SCase cases[] = {
        {26, 8, columns},
        {9, 7, columns},
        {202, 9, {"Multi Column (9 knobs)", "Column 1", "Column 2", "Column 3"}},
        {161, 18, {"Multi Column (18 knobs)", "Column 1", "Column 2", "Column 3"}},
        {1, 0, columns},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(static_cast<int>(t.type));
        EXPECT_EQ(CKnobAssignMenu::GetNoOfAssignableParams(t.type), t.assignable);
        EXPECT_EQ(CKnobAssignMenu::HasKnobAssignMenu(t.type), t.assignable > 0);
        EXPECT_FALSE(CKnobAssignMenu::HasCustomImplementation(t.type));
        CKnobAssignMenu menu(t.type, fPatch.get(), NSFile_V7::kVoiceArea, kId);
        menu.CreateKnobAssignMenu(CKnobAssignMenu::kNormalMenu);
        EXPECT_EQ(Names(menu),
                  (std::vector<std::string>{"Page A", "Page B", "Page C", "Page D", "Page E"}));
        for (u16 page = 0; page < 5; ++page)
        {
            ASSERT_NE(menu.GetSubMenu(page), nullptr);
            EXPECT_EQ(Names(*menu.GetSubMenu(page)), t.pageA);
        }
    }
    // A type the catalogue does not describe has nothing to assign.
    EXPECT_EQ(CKnobAssignMenu::GetNoOfAssignableParams(250), 0);
}

TEST_F(KnobAssignMenuTest, UsedMarksFollowTheKnobsOfEachPageAndColumn)
{
    Connect();
    // The global cases write into the performance's knob map, so the test cannot go on without
    // one.
    ASSERT_NE(fPatch->GetPerformance(), nullptr);
    struct SCase
    {
        char const* name;
        CKnobAssignMenu::EMenuType kind;
        // A page holds 24 knobs and a column 8. Knob 47 is 1 * 24 + 2 * 8 + 7, the last knob of
        // page B, column 3; knob 56 is 2 * 24 + 8, the first of page C, column 2. The cases thus
        // lie on the edges of columns, where a wrong division would show.
        unsigned knob; // given a target in the kind's map
        u16 page;      // where it shows as used
        std::vector<std::string> columns;
        u32 bit7;
    };
    const SCase cases[] = {
        {"patch knob 47: page B, column 3",
         CKnobAssignMenu::kNormalMenu,
         47,
         1,
         {"Multi Column (10 knobs)", "Column 1", "Column 2", "Column 3 (used)"},
         0},
        {"patch knob 56: page C, column 2",
         CKnobAssignMenu::kNormalMenu,
         56,
         2,
         {"Multi Column (10 knobs)", "Column 1", "Column 2 (used)", "Column 3"},
         0},
        {"global knob 0: page A, column 1",
         CKnobAssignMenu::kGlobalMenu,
         0,
         0,
         {"Multi Column (10 knobs)", "Column 1 (used)", "Column 2", "Column 3"},
         0x80},
        {"global knob 119: page E, column 3",
         CKnobAssignMenu::kGlobalMenu,
         119,
         4,
         {"Multi Column (10 knobs)", "Column 1", "Column 2", "Column 3 (used)"},
         0x80},
    };
    // The target belongs to module 9, while the menu is built for kId: a knob counts as used
    // whichever module holds it.
    const CBarbTargetSpec param(NSFile_V7::kVoiceArea, 9, 0, NSFile_V11::kAssignParameter);
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        // The casts bring both maps to one base reference, so the conditional yields the live map
        // and AddKnob changes what the menu will read.
        NSFile_V11::CKnobMapData_11& map =
            t.kind == CKnobAssignMenu::kNormalMenu
                ? static_cast<NSFile_V11::CKnobMapData_11&>(fPatch->GetKnobMap())
                : static_cast<NSFile_V11::CKnobMapData_11&>(fPatch->GetPerformance()->GetKnobMap());
        CBarbTargetSpec target = param;
        // A target in the performance's map also names a slot; one in the patch's map keeps fSlot
        // as constructed.
        if (t.kind == CKnobAssignMenu::kGlobalMenu)
            target.fSlot = CBarbTargetSpec::TSlot(0);
        ASSERT_TRUE(map.AddKnob(target, TKnob(static_cast<unsigned short>(t.knob))));
        CKnobAssignMenu menu(40, fPatch.get(), NSFile_V7::kVoiceArea, kId);
        menu.CreateKnobAssignMenu(t.kind);
        for (u16 page = 0; page < 5; ++page)
        {
            const std::string letter(1, static_cast<char>('A' + page));
            CMenuItemInfo info;
            menu.GetItemInfo(page, &info);
            EXPECT_EQ(std::string(info.fName),
                      page == t.page ? "Page " + letter + " (used)" : "Page " + letter);
            // The page item and its multi-column item carry the same number: the page's first knob
            // page, 3 * page, plus 0x40, and 0x80 more in the global menu. Page E of the global
            // menu gives 12 + 0x40 + 0x80 = 0xCC.
            EXPECT_EQ(info.fUserData, 3u * page + 0x40 + t.bit7);
            CMenu const& columns = *menu.GetSubMenu(page);
            if (page == t.page)
            {
                EXPECT_EQ(Names(columns), t.columns);
            }
            EXPECT_EQ(UserData(columns, 0), 3u * page + 0x40 + t.bit7);
            // A single column carries its knob page without the 0x40. Column 3 of page B gives 3 +
            // 3 - 1 = 5, the knob page of knobs 40 to 47.
            for (u16 column = 1; column <= 3; ++column)
                EXPECT_EQ(UserData(columns, column), 3u * page + column - 1 + t.bit7);
        }
        // Cases of one kind share a map, so a knob left here would add a second "(used)" mark to
        // the next case.
        map.RemoveKnob(TKnob(static_cast<unsigned short>(t.knob)));
    }
}

TEST_F(KnobAssignMenuTest, AChoiceInThePanelMenuLaysTheModuleOntoItsKnobPage)
{
    Connect();
    CPanel* panel = Add(40, kId, 20, 20)->GetPanel();
    // The edit order gives the parameter index for each successive knob; it is indexed below,
    // hence the null check.
    u8 const* order = fFactory->GetModuleBuilder(40)->GetEditOrder();
    ASSERT_NE(order, nullptr);
    struct SCase
    {
        char const* name;
        bool global;
        u16 column; // in page C's submenu: 0 multi column, 1 to 3 the columns
        unsigned firstKnob;
        // Type 40 has ten assignable parameters. A single column takes the first eight (56 to 63)
        // and leaves two out, while the multi-column choice runs on into the next column (48 to
        // 57).
        unsigned lastKnob; // of the module's parameters
    };
    const SCase cases[] = {
        {"column 2 of page C: knob page 7", false, 2, 56, 63},
        {"multi column of page C: from knob page 6, spilling", false, 0, 48, 57},
        {"global, column 3 of page E: knob page 14", true, 3, 112, 119},
        {"global, multi column of page A", true, 0, 0, 9},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        const u16 item =
            ItemIndex(CPanel::CPanelMenu::kScriptID,
                      t.global ? CPanel::CPanelMenu::kGlobalKnobs : CPanel::CPanelMenu::kKnobs);
        // Turns the first knob into the page's place in the submenu: 56 / 24 = 2 is page C, 112 /
        // 24 = 4 is page E.
        const u16 page = static_cast<u16>(t.firstKnob / 24);
        const auto picker = Choose(EmptyPlace(*panel), "Module", {item, page, t.column});
        ASSERT_TRUE(picker->WasShown());
        // Bound by reference, so the loop after UndoAll sees the map as the undo left it.
        NSFile_V11::CKnobMapData_11 const& map =
            t.global ? static_cast<NSFile_V11::CKnobMapData_11 const&>(
                           fPatch->GetPerformance()->GetKnobMap())
                     : fPatch->GetKnobMap();
        // All 120 knobs (5 pages of 24) are checked, so an assignment outside the expected range
        // fails too.
        for (unsigned knob = 0; knob < 120; ++knob)
        {
            const std::optional<CBarbTargetSpec> target = TargetOf(map, knob);
            if (knob < t.firstKnob || knob > t.lastKnob)
            {
                EXPECT_FALSE(target) << knob;
                continue;
            }
            ASSERT_TRUE(target) << knob;
            // In the first case knob 56 must hold order[0] and knob 63 order[7].
            EXPECT_EQ(target->fParamSpec,
                      NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, kId, order[knob - t.firstKnob]));
            EXPECT_EQ(target->fSlot, t.global
                                         ? CBarbTargetSpec::TSlot(0)
                                         : CBarbTargetSpec::TSlot(CBarbTargetSpec::TSlot::kNone));
        }
        // However many knobs were laid, one undo step takes them all back, in the global cases as
        // well. The map is then empty again, which the next case relies on.
        EXPECT_EQ(UndoAll(), 1);
        for (unsigned knob = 0; knob < 120; ++knob)
            EXPECT_FALSE(TargetOf(map, knob)) << knob;
    }
}

TEST_F(KnobAssignMenuTest, ATypeWithoutParametersOffersNoKnobAssignment)
{
    Connect();
    CPanel* panel = Add(1, kId, 20, 20)->GetPanel();
    const auto picker = Choose(EmptyPlace(*panel), "Module", {});
    ASSERT_TRUE(picker->WasShown());
    // Both items must still be listed, but disabled and without a submenu, so there is no page to
    // choose.
    for (unsigned long id : {CPanel::CPanelMenu::kKnobs, CPanel::CPanelMenu::kGlobalKnobs})
    {
        SShownMenu::SItem const* item = picker->Shown()->Command(id);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->fInfo.fDisabledFlag);
        EXPECT_EQ(item->fSubMenu, nullptr);
    }
    EXPECT_FALSE(fPatch->AnyUndo());
}

} // namespace
} // namespace NSMenusTest
