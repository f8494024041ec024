// The context menu of a patch area canvas: its clipboard items, the Insert
// submenu over the module catalogue, and the instrument items for the
// patch's place.

#include "tests/gui/PatchWindow/canvasmenu/CanvasMenuFixture.h"

#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Modules/SModuleTypeEntry.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatchSelection.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CSynth.h"
#include "tests/sim/SimDocuments.h"
#include "tests/support/ParamNames.h"

#include <functional>
#include <ostream>

namespace NSCanvasMenuTest
{
namespace
{

using Menu = CPatchBackground::CPatchBkgContextMenu;

class CanvasContextMenuTest : public CanvasMenuFixture
{
};

TEST_F(CanvasContextMenuTest, WithoutAnInstrumentTheMenuHoldsTheClipboardItemsAndInsert)
{
    CPatch* patch = fPatches->CreateEmptyLocalPatch();
    ASSERT_NE(patch, nullptr);
    const Menu menu(patch);
    EXPECT_EQ(Lines(menu.GetMenu()), ClipboardAndInsert());
    EXPECT_EQ(UserData(menu.GetMenu()), std::vector<u32>(5, 0));
    EXPECT_EQ(menu.GetMenu().GetCommandID(0), Menu::kCut);
    EXPECT_EQ(menu.GetMenu().GetCommandID(1), Menu::kCopy);
    EXPECT_EQ(menu.GetMenu().GetCommandID(2), Menu::kPaste);
}

// Each category of the catalogue is a submenu titled with its name; each
// type the catalogue places in it stands at its position, named with its
// hint and carrying kModuleIndex | type; every other position is a divider.
TEST_F(CanvasContextMenuTest, InsertOffersEveryTypeOfTheCatalogueByCategory)
{
    CPatch* patch = fPatches->CreateEmptyLocalPatch();
    ASSERT_NE(patch, nullptr);
    const Menu menu(patch);
    CMenu const* insert = SubMenu(menu.GetMenu(), 4);
    ASSERT_NE(insert, nullptr);
    const auto categories = ModuleCatalogue::Categories();
    ASSERT_EQ(insert->CountItems(), categories.size());

    std::size_t typeItems = 0;
    std::vector<CMenu const*> byCategory;
    for (u16 c = 0; c < insert->CountItems(); ++c)
    {
        EXPECT_EQ(Line(Item(*insert, c)), std::string(categories[c].name) + " >");
        byCategory.push_back(SubMenu(*insert, c));
        ASSERT_NE(byCategory.back(), nullptr);
        for (u16 i = 0; i < byCategory.back()->CountItems(); ++i)
            if (Item(*byCategory.back(), i).fItemType != CMenuItemInfo::kTypeDivider)
                ++typeItems;
    }
    std::size_t placed = 0;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        if (entry.category == SModuleTypeEntry::kNone)
            continue;
        ++placed;
        SCOPED_TRACE(int(entry.type));
        ASSERT_LT(entry.category, byCategory.size());
        CMenu const& types = *byCategory[entry.category];
        ASSERT_LT(entry.toolbarIndex, types.CountItems());
        const CMenuItemInfo item = Item(types, entry.toolbarIndex);
        std::string hint;
        fModules->GetModuleBuilder(entry.type)->GetToolbarHintText(hint);
        EXPECT_EQ(Line(item), hint);
        EXPECT_EQ(item.fUserData, Menu::kModuleIndex | entry.type);
    }
    EXPECT_GT(placed, 100u);
    EXPECT_EQ(typeItems, placed);
}

// One instrument with four slots: its items go straight into the top menu,
// after a divider.
TEST_F(CanvasContextMenuTest, OneInstrumentsSlotsFollowInsertForEachKindOfPatch)
{
    Connect();
    struct SRow
    {
        const char* fPatch;
        std::vector<std::string> fItems;
        std::vector<u32> fUserData;
    };
    const SRow rows[] = {
        {"slot B of the instrument's performance",
         {"-", "Disconnect Performance", "Slot A", "Slot B *", "Slot C", "Slot D", "Local"},
         {0, 0x20004, 0x20000, 0x20001, 0x20002, 0x20003, 0x2FF00}},
        {"local",
         {"-", "Slot A", "Slot B", "Slot C", "Slot D"},
         {0, 0x20000, 0x20001, 0x20002, 0x20003}},
    };
    for (SRow const& row : rows)
    {
        SCOPED_TRACE(row.fPatch);
        CPatch* patch = row.fItems.size() == 7 ? Patch(1) : fPatches->CreateEmptyLocalPatch();
        ASSERT_NE(patch, nullptr);
        const Menu menu(patch);
        std::vector<std::string> items = ClipboardAndInsert();
        items.insert(items.end(), row.fItems.begin(), row.fItems.end());
        EXPECT_EQ(Lines(menu.GetMenu()), items);
        std::vector<u32> data(5, 0);
        data.insert(data.end(), row.fUserData.begin(), row.fUserData.end());
        EXPECT_EQ(UserData(menu.GetMenu()), data);
    }
}

// Cut and Copy act on the module selection: enabled while it holds a
// panel.
TEST_F(CanvasContextMenuTest, ASelectionEnablesCutAndCopy)
{
    Connect();
    CPatch* patch = Patch(1);
    ASSERT_NE(patch, nullptr);
    CPatchData& voices = patch->GetPatchData(NSFile_V7::kVoiceArea);
    ASSERT_NE(voices.begin(), voices.end());
    patch->AddToSelection((*voices.begin())->GetPanel());
    ASSERT_FALSE(patch->IsSelectionEmpty());
    const Menu menu(patch);
    const std::vector<std::string> lines = Lines(menu.GetMenu());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
              (std::vector<std::string>{"Cut", "Copy", "Paste (off)"}));
}

// An instrument item chosen with a right click on the empty canvas of the
// patch in slot B of the one instrument: each carries out its own edit.
struct SChoice
{
    const char* fItem;
    u16 fIndex; // in the top menu
    // What the edit leaves: the patch, its performance before the click,
    // the instrument's synth.
    std::function<void(CPatch&, CPerformance*, CSynth&, CanvasMenuFixture&)> fCheck;
};

void PrintTo(SChoice const& choice, std::ostream* out)
{
    *out << choice.fItem;
}

class CanvasContextMenuChoiceTest : public CanvasMenuFixture,
                                    public testing::WithParamInterface<SChoice>
{
public:
    CPatch* SlotPatch(unsigned char slot) const { return Patch(slot); }
    CSimSynthRig& Rig() { return *fRig; }
};

TEST_P(CanvasContextMenuChoiceTest, EachInstrumentItemCarriesOutItsEdit)
{
    Connect();
    CPatch* patch = Patch(1);
    ASSERT_NE(patch, nullptr);
    CPerformance* performance = patch->GetPerformance();
    Host(patch);
    const auto picker = RightClick(EmptyPlace(), "Canvas", {GetParam().fIndex});
    ASSERT_TRUE(picker->WasShown());
    ASSERT_GT(picker->Shown()->fItems.size(), GetParam().fIndex);
    EXPECT_EQ(picker->Shown()->Names()[GetParam().fIndex], GetParam().fItem);
    GetParam().fCheck(*patch, performance, *Synth(), *this);
    EXPECT_TRUE(Alerts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Items, CanvasContextMenuChoiceTest,
    testing::Values(
        // The patch goes to slot C and is sent there whole; slot B is
        // filled again from the instrument.
        SChoice{"Slot C", 9,
                [](CPatch& patch, CPerformance*, CSynth&, CanvasMenuFixture& f)
                {
                    auto& test = static_cast<CanvasContextMenuChoiceTest&>(f);
                    EXPECT_TRUE(patch.IsConnected());
                    EXPECT_EQ(patch.GetSlotNumber().fValue, 2);
                    EXPECT_EQ(test.SlotPatch(2), &patch);
                    EXPECT_NE(test.SlotPatch(1), &patch);
                    CPatchFileCurrent const& document = test.Rig().Protocol().fSlots[2].fDocument;
                    EXPECT_TRUE(test.Rig().IdleUntil(
                        [&]
                        {
                            return !patch.IsPatchDirty() &&
                                   NSSimDocuments::PatchBody(patch, document) ==
                                       NSSimDocuments::DocumentBody(document);
                        }));
                }},
        // The patch leaves its slot and stays as a local patch; the slot
        // gets another.
        SChoice{"Local", 11,
                [](CPatch& patch, CPerformance*, CSynth&, CanvasMenuFixture& f)
                {
                    auto& test = static_cast<CanvasContextMenuChoiceTest&>(f);
                    EXPECT_FALSE(patch.IsConnected());
                    EXPECT_EQ(patch.GetPerformance(), nullptr);
                    EXPECT_NE(test.SlotPatch(1), nullptr);
                    EXPECT_NE(test.SlotPatch(1), &patch);
                }},
        // The performance leaves the instrument, which makes a new one;
        // the patch stays in it.
        SChoice{"Disconnect Performance", 6,
                [](CPatch& patch, CPerformance* performance, CSynth& synth, CanvasMenuFixture&)
                {
                    ASSERT_NE(performance, nullptr);
                    EXPECT_EQ(performance->GetSynth(), nullptr);
                    EXPECT_NE(synth.GetPerformance(), performance);
                    EXPECT_NE(synth.GetPerformance(), nullptr);
                    EXPECT_EQ(patch.GetPerformance(), performance);
                    EXPECT_FALSE(patch.IsConnected());
                }}),
    NSTestSupport::SPrintedWordsName());

// A context click on the empty voice canvas first clears a selection of
// the other area, so that Cut and Copy are off in the menu it shows; a
// selection of its own area stays, with Cut and Copy on.
TEST_F(CanvasContextMenuTest, AClickOnTheVoiceCanvasClearsASelectionOfTheFxArea)
{
    Connect();
    CPatch* patch = Patch(1);
    ASSERT_NE(patch, nullptr);
    Host(patch);
    struct SRow
    {
        NSFile_V7::EContext fSelected;
        bool fKept;
    };
    for (SRow const row : {SRow{NSFile_V7::kFXArea, false}, SRow{NSFile_V7::kVoiceArea, true}})
    {
        SCOPED_TRACE(int(row.fSelected));
        CPatchData& area = patch->GetPatchData(row.fSelected);
        ASSERT_NE(area.begin(), area.end());
        patch->ClearSelection();
        patch->AddToSelection((*area.begin())->GetPanel());
        ASSERT_EQ(patch->GetSelection().GetContext(), row.fSelected);

        const auto picker = RightClick(EmptyPlace(), "Canvas", {});
        ASSERT_TRUE(picker->WasShown());
        EXPECT_EQ(patch->IsSelectionEmpty(), !row.fKept);
        EXPECT_EQ(picker->Shown()->IsEnabled(Menu::kCut), row.fKept);
        EXPECT_EQ(picker->Shown()->IsEnabled(Menu::kCopy), row.fKept);
    }
}

// A context click on a panel opens the panel's own menu, not the canvas's;
// the panel's menu acts on the panel, which it selects.
TEST_F(CanvasContextMenuTest, AClickOnAPanelOpensThePanelsMenu)
{
    Connect();
    CPatch* patch = Patch(1);
    ASSERT_NE(patch, nullptr);
    Host(patch);
    CPatchData& voices = patch->GetPatchData(NSFile_V7::kVoiceArea);
    ASSERT_NE(voices.begin(), voices.end());
    CPanel* panel = (*voices.begin())->GetPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetSuperView(), fCanvas);
    ASSERT_TRUE(patch->IsSelectionEmpty());

    const auto picker = RightClick(PlaceOn(*panel), "Module", {});
    EXPECT_TRUE(picker->WasShown());
    const auto& selected = patch->GetSelection().GetPanels();
    EXPECT_EQ(std::vector<CPanel*>(selected.begin(), selected.end()), std::vector<CPanel*>{panel});
}

// Paste follows the module clipboard: off without one and while it holds
// no modules.
TEST_F(CanvasContextMenuTest, PasteIsOnOnlyWhileTheClipboardHoldsModules)
{
    CPatch* patch = fPatches->CreateEmptyLocalPatch();
    ASSERT_NE(patch, nullptr);
    CModule& module =
        patch->InternalNewModule(NSFile_V7::kVoiceArea, 97, 1, 0, 0, NSFile_V11::kModuleColor0,
                                 NSFile_V11::kControlRate, {}, false);
    module.CleanAllDirtyFlags();
    Host(patch);
    patch->AddToSelection(module.GetPanel());
    CClipboard empty;
    CClipboard holding;
    holding.CopySelection(&patch->GetSelection(), 0);
    ASSERT_FALSE(holding.IsEmpty());
    patch->ClearSelection();
    struct SRow
    {
        CClipboard* fClipboard;
        bool fPaste;
    };
    for (SRow const row : {SRow{nullptr, false}, SRow{&empty, false}, SRow{&holding, true}})
    {
        SCOPED_TRACE(row.fPaste);
        CClipboard::gClipboard = row.fClipboard;
        const Menu menu(patch);
        EXPECT_EQ(Line(Item(menu.GetMenu(), 2)), row.fPaste ? "Paste" : "Paste (off)");
    }
}

// A type chosen under Insert starts placing a new module of that type on
// this canvas by the clipboard; without a clipboard nothing happens.
TEST_F(CanvasContextMenuTest, InsertStartsPlacingTheChosenTypeByTheClipboard)
{
    Connect();
    CPatch* patch = Patch(1);
    ASSERT_NE(patch, nullptr);
    Host(patch);
    // The first type of the first category.
    SModuleTypeEntry const* first = nullptr;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
        if (entry.category == 0 && (first == nullptr || entry.toolbarIndex < first->toolbarIndex))
            first = &entry;
    ASSERT_NE(first, nullptr);
    // The clipboard's drags run in the top patch's window.
    patch->OpenPatchView(nullptr);
    ASSERT_EQ(CPatchManager::gManager->GetTopPatch(), patch);
    CClipboard clipboard;
    for (bool const withClipboard : {true, false})
    {
        SCOPED_TRACE(withClipboard);
        CClipboard::gClipboard = withClipboard ? &clipboard : nullptr;
        const std::size_t modules = patch->GetPatchData(NSFile_V7::kVoiceArea).size();
        const auto picker = RightClick(EmptyPlace(), "Canvas", {4, 0, first->toolbarIndex});
        ASSERT_TRUE(picker->WasShown());
        // The new module follows the mouse until it is dropped; nothing is
        // inserted yet.
        EXPECT_EQ(clipboard.IsDragging(), withClipboard);
        if (withClipboard)
        {
            EXPECT_EQ(clipboard.GetMode(), CClipboard::kNewModule);
        }
        EXPECT_EQ(patch->GetPatchData(NSFile_V7::kVoiceArea).size(), modules);
        clipboard.Abort();
    }
}

} // namespace
} // namespace NSCanvasMenuTest

namespace NSCanvasMenuTest
{
namespace
{

using Menu = CPatchBackground::CPatchBkgContextMenu;

class CanvasContextMenuTwoInstrumentsTest : public CanvasMenuFixture
{
protected:
    static std::vector<u32> SlotData(u32 port, std::vector<u32> slots)
    {
        for (u32& slot : slots)
            slot = Menu::kSlotIndex | port << 8 | slot;
        return slots;
    }
};

// Several instruments: each with more than one slot gets a submenu titled
// with its port's information text (the synth's name).
TEST_F(CanvasContextMenuTwoInstrumentsTest, EachInstrumentWithSlotsHasItsSubmenu)
{
    Connect();
    ConnectSecond(0);
    ASSERT_EQ(fRig->Manager().GetActivePortCount(), 2);
    const Menu menu(Patch(1));
    std::vector<std::string> items = ClipboardAndInsert();
    for (const char* more : {"-", "Left >", "Right >", "Local"})
        items.push_back(more);
    EXPECT_EQ(Lines(menu.GetMenu()), items);
    EXPECT_EQ(Item(menu.GetMenu(), 8).fUserData, Menu::kSlotIndex | Menu::kLocalPort);

    CMenu const* left = SubMenu(menu.GetMenu(), 6);
    CMenu const* right = SubMenu(menu.GetMenu(), 7);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(Lines(*left), (std::vector<std::string>{"Disconnect Performance", "Slot A",
                                                      "Slot B *", "Slot C", "Slot D"}));
    EXPECT_EQ(UserData(*left), SlotData(0, {4, 0, 1, 2, 3}));
    EXPECT_EQ(Lines(*right), (std::vector<std::string>{"Download Performance", "Slot A", "Slot B",
                                                       "Slot C", "Slot D"}));
    EXPECT_EQ(UserData(*right), SlotData(1, {4, 0, 1, 2, 3}));
}

// The editor takes only the four-slot models: a second instrument of the
// one-slot model is refused at identification (its port ends with a stop
// alert), so it has no items and the first one's stand in the top menu.
TEST_F(CanvasContextMenuTwoInstrumentsTest, ASecondInstrumentOfOneSlotIsRefusedAndAddsNothing)
{
    Connect();
    ConnectSecond(4);
    EXPECT_EQ(fRig->Manager().GetActivePortCount(), 1);
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Alerts()[0].rfind("[STOP]", 0), 0u) << Alerts()[0];
    const Menu menu(Patch(1));
    std::vector<std::string> items = ClipboardAndInsert();
    for (const char* more :
         {"-", "Disconnect Performance", "Slot A", "Slot B *", "Slot C", "Slot D", "Local"})
        items.push_back(more);
    EXPECT_EQ(Lines(menu.GetMenu()), items);
}

// "Download Performance" of another instrument, chosen with a right click
// on the empty canvas: the patch's performance leaves its instrument, which
// makes a new one, and goes whole to the chosen instrument.
TEST_F(CanvasContextMenuTwoInstrumentsTest, DownloadPerformanceMovesThePerformance)
{
    Connect();
    ConnectSecond(0);
    CPatch* patch = Patch(1);
    ASSERT_NE(patch, nullptr);
    CPerformance* performance = patch->GetPerformance();
    CSynth* left = Synth();
    CSynth* right = fRig->Manager().GetSynth(kSecondPort);
    ASSERT_NE(right, nullptr);
    Host(patch);

    // The top menu: ..., Insert, -, Left >, Right >, Local.
    const auto picker = RightClick(EmptyPlace(), "Canvas", {7, 0});
    ASSERT_TRUE(picker->WasShown());
    ASSERT_EQ(picker->Shown()->fItems.size(), 9u);
    ASSERT_NE(picker->Shown()->fItems[7].fSubMenu, nullptr);
    EXPECT_EQ(picker->Shown()->fItems[7].fSubMenu->Names().front(), "Download Performance");

    EXPECT_EQ(performance->GetSynth(), right);
    EXPECT_EQ(right->GetPerformance(), performance);
    EXPECT_NE(left->GetPerformance(), performance);
    EXPECT_NE(left->GetPerformance(), nullptr);
    EXPECT_EQ(patch->GetPerformance(), performance);
    // The second instrument's slots take the performance's patches.
    const auto inStep = [&]
    {
        for (unsigned char slot = 0; slot < 4; ++slot)
        {
            CPatch const* held = performance->GetPatch(NSSynthEndToEnd::TSlot(slot));
            CPatchFileCurrent const& document = fSecondProtocol.fSlots[slot].fDocument;
            if (held == nullptr || held->IsPatchDirty() ||
                NSSimDocuments::PatchBody(*held, document) !=
                    NSSimDocuments::DocumentBody(document))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(fRig->IdleUntil(inStep));
    EXPECT_EQ(fSecondProtocol.fSlots[1].fName, "Sim B");
    EXPECT_TRUE(Alerts().empty());
}

} // namespace
} // namespace NSCanvasMenuTest
