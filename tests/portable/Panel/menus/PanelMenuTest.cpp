// The panel menu: a right click on a module panel of the patch on the test
// canvas selects the panel first (a patch-settings panel: nothing), opens
// the menu with its items enabled by the panel and the patch, hangs the knob
// assignment submenus on it where the module type has assignable
// parameters, and carries a choice out as one undoable edit.

#include "tests/portable/Panel/menus/MenusFixture.h"

#include "Vostrane/Core/views/CGroupView.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/items/CNameBar.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/items/CPnlHole.h"
#include "portable/Panel/menus/CControlMenu.h"
#include "portable/Panel/menus/CKnobAssignMenu.h"
#include "portable/Panel/menus/CPanelMenu.h"

#include <fstream>
#include <set>

namespace NSMenusTest
{
namespace
{

using CPanelMenu = CPanel::CPanelMenu;

constexpr u8 kMixer = 40;   // ten assignable parameters
constexpr u8 kLfo = 26;     // eight
constexpr u8 kKeyboard = 1; // none

class PanelMenuTest : public MenusFixture
{
protected:
    // The base setup comes first, as Add needs its factory, patch and canvas. The modules get the
    // IDs 1, 2 and 3, by which the tests look them up again.
    void SetUp() override
    {
        MenusFixture::SetUp();
        fA = Add(kMixer, 1, 20, 20)->GetPanel();
        fB = Add(kLfo, 2, 300, 20)->GetPanel();
        fC = Add(kKeyboard, 3, 300, 150)->GetPanel();
    }

    // After a delete the tests ask the patch for modules by ID and do not go through these
    // pointers, since the panels they point to may be gone.
    CPanel* fA = nullptr;
    CPanel* fB = nullptr;
    CPanel* fC = nullptr;
};

TEST_F(PanelMenuTest, TheMenuOpensOnASelectionHoldingThePanelWithItsItemsEnabled)
{
    enum EWhere
    {
        kPanel,
        kNameBar,
        kSettings
    };
    struct SCase
    {
        char const* name;
        bool performance;
        std::vector<int> selectedBefore; // 0 A, 1 B, 2 C
        // The 3 is a label only: it lies outside panels[], and the kSettings branch makes its own
        // panel without using it.
        int clicked;                     // 0 A, 1 B, 2 C; 3 a patch-settings panel
        EWhere where;
        std::vector<int> selectedAfter;
        // An item not in the set must be disabled. Paste and paste parameters are in none of the
        // sets, so every row expects them disabled.
        std::set<unsigned long> enabled; // of the panel menu's own items
        bool knobMenu;
        bool globalKnobMenu;
    };
    const std::set<unsigned long> all = {CPanelMenu::kCut,    CPanelMenu::kCopy,
                                         CPanelMenu::kRename, CPanelMenu::kHelp,
                                         CPanelMenu::kDelete, CPanelMenu::kMutatorLock};
    std::set<unsigned long> withKnobs = all;
    withKnobs.insert(CPanelMenu::kKnobs);
    std::set<unsigned long> withBoth = withKnobs;
    withBoth.insert(CPanelMenu::kGlobalKnobs);
    // The order of the rows matters, since they share one fixture. A connection once made stays,
    // so the rows without a performance come first. The settings row is last because SettingsPanel
    // shrinks the voice area's canvas to nothing, after which A, B and C could no longer be
    // clicked.
    const SCase cases[] = {
        {"an unselected panel while others are selected",
         false,
         {1, 2},
         0,
         kPanel,
         {0},
         withKnobs,
         true,
         false},
        {"a selected panel keeps the selection",
         false,
         {0, 1},
         1,
         kPanel,
         {0, 1},
         withKnobs,
         true,
         false},
        {"the name bar opens it too", false, {}, 0, kNameBar, {0}, withKnobs, true, false},
        {"in a performance: the global knobs too", true, {}, 0, kPanel, {0}, withBoth, true, true},
        {"a type without assignable parameters", true, {}, 2, kPanel, {2}, all, false, false},
        {"a panel of the patch settings",
         true,
         {0},
         3,
         kSettings,
         {},
         {CPanelMenu::kHelp, CPanelMenu::kKnobs, CPanelMenu::kGlobalKnobs},
         true,
         true},
    };
    CPanel* panels[] = {fA, fB, fC};
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        // Connects once, at the first row that needs a performance; later rows find it there.
        if (t.performance && fPatch->GetPerformance() == nullptr)
            Connect();
        fPatch->ClearSelection();
        for (int i : t.selectedBefore)
            fPatch->AddToSelection(panels[i]);
        CPanel* clicked = nullptr;
        CLocalPoint at;
        switch (t.where)
        {
        case kPanel:
            clicked = panels[t.clicked];
            at = EmptyPlace(*clicked);
            break;
        case kNameBar:
            clicked = panels[t.clicked];
            ASSERT_NE(clicked->GetNameBar(), nullptr);
            at = CentreOf(*clicked->GetNameBar());
            break;
        case kSettings:
            clicked = SettingsPanel(kLfo, 9, 20, 20);
            ASSERT_NE(clicked, nullptr);
            at = EmptyPlace(*clicked);
            break;
        }
        // With an empty path the picker chooses nothing, so the menu can be read without an edit.
        const auto picker = Choose(at, "Module", {});
        ASSERT_TRUE(picker->WasShown());
        std::vector<CPanel*> expected;
        for (int i : t.selectedAfter)
            expected.push_back(panels[i]);
        // Selected() sorts by pointer, so the expected panels are sorted the same way and the
        // order of selection does not count.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Selected(), expected);
        SShownMenu const& shown = *picker->Shown();
        // Both directions are checked: for the keyboard the six items of the set must be enabled
        // and the other four disabled.
        for (unsigned long id :
             {CPanelMenu::kCut, CPanelMenu::kCopy, CPanelMenu::kPaste, CPanelMenu::kPasteParameters,
              CPanelMenu::kRename, CPanelMenu::kHelp, CPanelMenu::kDelete, CPanelMenu::kMutatorLock,
              CPanelMenu::kKnobs, CPanelMenu::kGlobalKnobs})
            EXPECT_EQ(shown.IsEnabled(id), t.enabled.count(id) == 1) << id;
        // The submenu is checked apart from the enabled state: the item must be in the menu in
        // every row, but carries a submenu only where knobs can be assigned.
        EXPECT_EQ(shown.Command(CPanelMenu::kKnobs)->fSubMenu != nullptr, t.knobMenu);
        EXPECT_EQ(shown.Command(CPanelMenu::kGlobalKnobs)->fSubMenu != nullptr, t.globalKnobMenu);
        // Changing the selection and opening the menu must leave no step in the undo history.
        EXPECT_FALSE(fPatch->AnyUndo());
    }
}

TEST_F(PanelMenuTest, TheMutatorLockShowsTheClickedModulesLock)
{
    // Lock is called on the module directly, so the mark is tested without the menu's own lock
    // command. The second menu shows that the mark is worked out afresh at each opening.
    fA->GetModule()->Lock(true);
    const auto locked = Choose(EmptyPlace(*fA), "Module", {});
    ASSERT_TRUE(locked->WasShown());
    EXPECT_TRUE(locked->Shown()->Command(CPanelMenu::kMutatorLock)->fInfo.fCheckedFlag);
    fA->GetModule()->Lock(false);
    const auto unlocked = Choose(EmptyPlace(*fA), "Module", {});
    EXPECT_FALSE(unlocked->Shown()->Command(CPanelMenu::kMutatorLock)->fInfo.fCheckedFlag);
}

TEST_F(PanelMenuTest, DeleteRemovesTheSelectionAsOneUndoableEdit)
{
    Connect();
    fPatch->AddToSelection(fB);
    fPatch->AddToSelection(fC);
    const u16 item = ItemIndex(CPanelMenu::kScriptID, CPanelMenu::kDelete);
    // B is already selected, so the right click keeps C selected with it. A click on A would have
    // reduced the selection to A and deleted the wrong module.
    const auto picker = Choose(EmptyPlace(*fB), "Module", {item});
    ASSERT_TRUE(picker->WasShown());
    CPatchData const& area = fPatch->GetPatchData(NSFile_V7::kVoiceArea);
    EXPECT_NE(area.GetModule(1), nullptr);
    EXPECT_EQ(area.GetModule(2), nullptr);
    EXPECT_EQ(area.GetModule(3), nullptr);
    // Two modules went but one undo brings both back, so the delete is a single pair in the
    // history.
    EXPECT_EQ(UndoAll(), 1);
    EXPECT_NE(area.GetModule(2), nullptr);
    EXPECT_NE(area.GetModule(3), nullptr);
}

TEST_F(PanelMenuTest, ItemsLeftForLaterChangeNothing)
{
    Connect();
    struct SCase
    {
        char const* name;
        unsigned long id;
    };
    // Rename asks the patch window's name dialog, and these panels lie on a
    // test canvas of no patch window (renames are in PatchRenameTest); cut
    // and copy go up the views to a window that does not handle them yet.
    // (The mutator lock: LockSelectionTest; help: PanelMenuHelpTest.)
    const SCase cases[] = {
        {"rename", CPanelMenu::kRename},
        {"cut", CPanelMenu::kCut},
        {"copy", CPanelMenu::kCopy},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        const auto picker =
            Choose(EmptyPlace(*fA), "Module", {ItemIndex(CPanelMenu::kScriptID, t.id)});
        ASSERT_TRUE(picker->WasShown());
        // Without this the checks below would also pass if the choice had never been made.
        EXPECT_TRUE(picker->Clicked());
        EXPECT_FALSE(fPatch->AnyUndo());
        // Compares pointers: the same module object must still be in the patch, not an equal one
        // put in its place.
        EXPECT_EQ(fPatch->GetPatchData(NSFile_V7::kVoiceArea).GetModule(1), fA->GetModule());
        EXPECT_FALSE(fA->GetModule()->IsLocked());
    }
}

TEST_F(PanelMenuTest, AClickOnAnItemOpensNoPanelMenu)
{
    // A connector has its own menu, which is dismissed here.
    ASSERT_GT(fA->GetNoOfInputs(), 0);
    // Input 0 of module 1, which is A; the assertion above makes sure that it exists.
    const NSFile_V11::CConnectorSpec in0(1, 0, false, NSFile_V11::kCableColor0);
    const auto picker = Choose(CentreOf(*fA->GetHole(in0)), "Module", {});
    EXPECT_FALSE(picker->WasShown());
    EXPECT_TRUE(picker->Clicked());
    // The click on the connector must not select the panel either, unlike a click on its empty
    // place or name bar.
    EXPECT_TRUE(fPatch->IsSelectionEmpty());
}

TEST_F(PanelMenuTest, AClickOnAControlOpensItsControlMenu)
{
    Connect();
    ASSERT_GT(fB->GetNoOfControls(), 0);
    CPnlControl* control = fB->GetControl(0);
    const NSFile_V7::CParamSpec spec = fB->GetControlContainer().CtrlGetParamSpec(control);
    // Read once, so that the value is set, reset and checked in the same variation.
    const u8 variation = fPatch->GetFocusedParamSetting();
    const u8 reset = fB->GetControlContainer().CtrlGetDefaultValue(control);
    // A value that surely differs from the default: 1 when the default is 0, otherwise 0. Were
    // they equal, the reset would have nothing to change.
    const u8 other = reset == 0 ? 1 : 0;
    // Set on the module itself, outside the history, so the one undo counted below belongs to the
    // menu's command alone.
    fB->GetModule()->SetParamValue(spec.fParamNumber, variation, other);
    const u16 item = ItemIndex(CControlMenu::kMenuScript, CControlMenu::kCmdDefaultValue);
    const auto picker = Choose(CentreOf(*control), "Control", {item});
    ASSERT_TRUE(picker->WasShown());
    EXPECT_EQ(fB->GetModule()->GetParamValue(spec.fParamNumber, variation), reset);
    EXPECT_EQ(UndoAll(), 1);
    // Undo returns the value set before the click, not the default.
    EXPECT_EQ(fB->GetModule()->GetParamValue(spec.fParamNumber, variation), other);
}

TEST_F(PanelMenuTest, APictureShowsTheMenuWithItsKnobSubmenuOpen)
{
    Connect();
    const u16 knobs = ItemIndex(CPanelMenu::kScriptID, CPanelMenu::kKnobs);
    std::string png;
    std::size_t open = 0;
    // The callback needs the picker it is passed to, which does not exist yet while its arguments
    // are made. It captures this variable by reference, and the pointer is filled in before the
    // click can start the callback.
    CMenuPicker* picker = nullptr;
    auto made = std::make_unique<CMenuPicker>(
        *fSystem, "Module", std::vector<u16>{knobs, 2, 2},
        [&](std::size_t level)
        {
            // Levels count from 0, so 2 is the last step of the path, reached when both submenus
            // are open. Earlier levels would give a picture of fewer menus.
            if (level != 2)
                return;
            // Counted here, while the menus are up, and compared after the click.
            open = picker->Levels().size();
            png = picker->WriteScreenPng(*fWindow->GetNative(), "panel-menu-knob-submenu.png");
        });
    picker = made.get();
    // Draws the panels first, so that the picture has them behind the menus.
    Paint();
    RightClick(EmptyPlace(*fA));
    ASSERT_TRUE(picker->WasShown());
    // The panel menu, the page list and page C's columns.
    EXPECT_EQ(open, 3u);
    std::ifstream file(png, std::ios::binary | std::ios::ate);
    ASSERT_TRUE(file) << png;
    // The file was opened at its end, so tellg gives its size; the bound rules out an empty or
    // barely begun picture.
    EXPECT_GT(file.tellg(), 1000);
    // Column 2 of page C was chosen: the mixer lies on knob page 7.
    NSFile_V11::TKnob knob(0);
    // Looks up parameter 0 of module 1, the first one the page assignment places.
    EXPECT_TRUE(fPatch->GetKnobMap().FindKnobFromParam(
        NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 1, 0), knob));
    // 7 * 8 = 56: the first knob of page 7, with pages counted from 0 and eight knobs to a page.
    EXPECT_EQ(knob.fValue, 56);
}

// The panel menu's script lacks the knob items; the failed-check alert is
// left out of the resources, so that a failed check is logged.
class PanelMenuScriptTest : public PanelMenuTest
{
protected:
    std::string ResourceFilePath() const override
    {
        // Static, so the resource file is derived once and stays in place for every later call
        // that asks for its path.
        static const NSTestSupport::CSavedResourceFile file(
            WithMenus("VMNU 128 { 20 \"Module;Delete=1012;Help=1011\" }\n", {10004}));
        return file.Path();
    }
};

TEST_F(PanelMenuScriptTest, AScriptWithoutTheKnobItemsFailsTheCheckAndStillOpens)
{
    Connect();
    // The index is looked up in the replaced script, where Delete comes first, so it is 0 here and
    // may differ from the index in the full menu.
    const u16 deleteItem = ItemIndex(CPanelMenu::kScriptID, CPanelMenu::kDelete);
    // Capturing starts after the connection and the lookup, so the log covers only the click and
    // the menu. It is ended before the next assertion, which could return early and leave stderr
    // captured.
    testing::internal::CaptureStderr();
    const auto picker = Choose(EmptyPlace(*fB), "Module", {deleteItem});
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(picker->WasShown());
    EXPECT_EQ(picker->Shown()->Names(), (std::vector<std::string>{"Delete", "Help"}));
    // One failed check for each of the two knob items.
    std::size_t checks = 0;
    // Each search starts one past the last match, so every occurrence is counted once and the loop
    // ends when none is left.
    for (std::size_t at = log.find("Verify failed"); at != std::string::npos;
         at = log.find("Verify failed", at + 1))
        ++checks;
    EXPECT_EQ(checks, 2u) << log;
    EXPECT_NE(log.find("CPanelContextMenus.cpp"), std::string::npos) << log;
    // The failed checks do not stop the menu: Delete still removes B's module, and as one undoable
    // edit.
    EXPECT_EQ(fPatch->GetPatchData(NSFile_V7::kVoiceArea).GetModule(2), nullptr);
    EXPECT_EQ(UndoAll(), 1);
}

} // namespace
} // namespace NSMenusTest
