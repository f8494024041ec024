// The patch window's menu commands and their enabling, on a real patch of
// catalogue modules in its real window with the editor's module clipboard.
// The name dialogs are in PatchRenameTest.

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/clipboard/CClipboard.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CSynth.h"
#include "portable/Port/CSynthMap.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/CSynthSlotRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

using NSFile_V7::kVoiceArea;
using NSVostrane::u8;

namespace
{

using Cmd = unsigned long;

// Every command the window enables, in menu order.
const std::vector<Cmd> kCommands = {CPatchView::kCmdUndo,
                                    CPatchView::kCmdRedo,
                                    CPatchView::kCmdCut,
                                    CPatchView::kCmdCopy,
                                    CPatchView::kCmdPaste,
                                    CPatchView::kCmdDelete,
                                    CPatchView::kCmdSelectAll,
                                    CPatchView::kCmdPasteParams,
                                    CPatchView::kCmdPatchDownload,
                                    CPatchView::kCmdDeleteUnused,
                                    CPatchView::kCmdControllerSnapshot,
                                    CPatchView::kCmdSaveInSynth,
                                    CPatchView::kCmdAutoAssignCtrl,
                                    CPatchView::kCmdDeassignCtrl,
                                    CPatchView::kCmdDeassignAllCtrl};

class PatchViewMenuTest : public NSTestSupport::CEditorDesktopTest
{
protected:
    void SetUp() override
    {
        StartEditor();
        fHost = std::make_unique<NSTestSupport::CPatchWindowHost>();
        // Before any window opens: a window adds its canvases to the
        // clipboard's drop targets when it is built.
        fClipboard = std::make_unique<CClipboard>();
        CClipboard::gClipboard = fClipboard.get();
        fMenu = std::make_unique<NSVostrane::CMenu>("Edit", 0, '\0');
        for (Cmd command : kCommands)
            fMenu->AppendItem(std::to_string(command).c_str(), command);
        fBar = std::make_unique<NSVostrane::CMenuBar>();
        fBar->AppendMenu(fMenu.get());
        fPatch = &fHost->NewPatch();
    }

    void TearDown() override
    {
        fApp->fOnIdle = nullptr;
        NSVostrane::CABCWindow::CloseAll();
        fSlotRig.reset();
        fHost.reset();
        fBar.reset();
        fMenu.reset();
        // The windows are gone, and their canvases out of the targets.
        CClipboard::gClipboard = nullptr;
        fClipboard.reset();
        StopEditor();
    }

    // The patch's window, opened at the first call; its canvases place the
    // panels of the modules the patch holds then.
    CPatchView& Window()
    {
        if (fWindow == nullptr)
            fWindow = &fHost->Open(*fPatch);
        return *fWindow;
    }

    // Two modules in the voice area, which becomes the focused one.
    void AddTwoModules()
    {
        using Host = NSTestSupport::CPatchWindowHost;
        Host::AddModule(*fPatch, kVoiceArea, Host::kOscType, 1, 0, 0);
        Host::AddModule(*fPatch, kVoiceArea, Host::kLfoType, 2, 0, 8);
        fPatch->SetContextFocus(kVoiceArea);
    }

    CModule* Module(NSFile_V7::EContext context, u8 id) const
    {
        return fPatch->GetPatchData(context).GetModule(id);
    }

    // Selects exactly the panels of the voice area's modules of these ids
    // (the window must be open).
    void Select(std::vector<u8> const& ids)
    {
        fPatch->ClearSelection();
        for (u8 id : ids)
        {
            CModule* module = Module(kVoiceArea, id);
            ASSERT_NE(module, nullptr) << int(id);
            ASSERT_NE(module->GetPanel(), nullptr) << int(id);
            fPatch->AddToSelection(module->GetPanel());
        }
    }

    // Copies the voice area's modules of these ids, with their values of the
    // variation, onto the clipboard, leaving them selected.
    void CopyModules(std::vector<u8> const& ids, u8 variation)
    {
        Select(ids);
        fClipboard->CopySelection(&fPatch->GetSelection(), variation);
    }

    // Both modules of AddTwoModules are given 1 in the copied variation and 0
    // in the focused one, then copied with their values of the copied
    // variation, leaving them selected.
    void CopyBothWithOtherValuesThanFocused(u8 copiedVariation, u8 focused)
    {
        for (u8 id : {u8(1), u8(2)})
        {
            Module(kVoiceArea, id)->SetParamValue(0, copiedVariation, 1);
            Module(kVoiceArea, id)->SetParamValue(0, focused, 0);
        }
        CopyModules({1, 2}, copiedVariation);
    }

    // The types of the copied modules, sorted; none when nothing is copied.
    std::vector<u8> CopiedTypes() const
    {
        std::vector<u8> types;
        if (CPatchData const* copied = fClipboard->GetCopied())
            for (CModule const* module : *copied)
                types.push_back(module->GetType());
        std::sort(types.begin(), types.end());
        return types;
    }

    // The value of parameter 0 of the voice area's module in the variation.
    u8 Value(u8 id, u8 variation) const
    {
        CModule const* module = Module(kVoiceArea, id);
        return module != nullptr ? module->GetParamValue(0, variation) : u8(0xFF);
    }

    // Binds the patch to the slot of the simulated instrument (plugged in at
    // the first call) through fPerformance, which enables the slot; in step
    // and unlocked.
    void Connect(CPatch::TSlot slot)
    {
        fPerformance.GetPerformanceHeader().EnableSlot(
            NSFile_V11::CPerformanceHeader_11::TSlot(slot.fValue), true);
        if (fSlotRig == nullptr)
            fSlotRig = std::make_unique<NSTestSupport::CSynthSlotRig>(fClock);
        fSlotRig->Bind(fPerformance, *fPatch, slot);
    }
    CSynth& Synth() const { return fSlotRig->Synth(); }

    // The commands the window enables after a menu reset.
    std::set<Cmd> Enabled()
    {
        fBar->ResetAllMenuItems();
        Window().SetupMenus(fBar.get());
        std::set<Cmd> enabled;
        for (Cmd command : kCommands)
        {
            NSVostrane::CMenu* menu = nullptr;
            NSVostrane::u16 index = 0;
            if (!fBar->CommandIDToMenu(command, &menu, &index))
                continue;
            NSVostrane::CMenuItemInfo info;
            menu->GetItemInfo(index, &info);
            if (!info.fDisabledFlag)
                enabled.insert(command);
        }
        return enabled;
    }

    void Command(Cmd command) { Window().HandleMenuSelection(fBar.get(), command); }

    // The controller assignments of the patch.
    std::size_t Assignments() const
    {
        std::size_t count = 0;
        for (NSFile_V11::CCtrlMapData_11::CParamIterator it(fPatch->GetCtrlMap()); !it.IsAtEnd();
             ++it)
            ++count;
        return count;
    }

    std::size_t Modules() const { return fPatch->GetPatchData(kVoiceArea).size(); }
    std::size_t Selected() const { return fPatch->GetSelection().GetPanels().size(); }

    // Answers every alert box the next idle passes find, recording its
    // texts, with its default button (Return).
    void AnswerAlerts()
    {
        fApp->fOnIdle = [this]
        {
            for (NSVostrane::u16 i = 0; i < NSVostrane::CABCWindow::CountWindows(); ++i)
            {
                auto* box =
                    dynamic_cast<NSVostrane::CAlertBox*>(NSVostrane::CABCWindow::GetEnumWindow(i));
                if (box == nullptr || box->IsMarkedForClosing() || fAnswered.count(box) != 0)
                    continue;
                fAnswered.insert(box);
                std::string shown;
                for (int t = 0; t < 2; ++t)
                {
                    if (box->GetText(t) == nullptr)
                        continue;
                    char text[NSVostrane::CStaticTextView::kMaxStringLength + 1] = {};
                    box->GetText(t)->GetString(text);
                    std::string part = text;
                    part.erase(part.find_last_not_of(' ') + 1);
                    shown += "[" + part + "]";
                }
                fAlerts.push_back(shown);
                ScriptKey(40, 0);
            }
        };
    }

    // Declared before the host, whose patches it outlives.
    CPerformance fPerformance;
    std::unique_ptr<NSTestSupport::CPatchWindowHost> fHost;
    std::unique_ptr<NSTestSupport::CSynthSlotRig> fSlotRig;
    CPatch* fPatch = nullptr;      // owned by the host's patch manager
    CPatchView* fWindow = nullptr; // owned by the window list
    std::unique_ptr<CClipboard> fClipboard;
    std::unique_ptr<NSVostrane::CMenu> fMenu;
    std::unique_ptr<NSVostrane::CMenuBar> fBar;
    std::set<void const*> fAnswered;
    std::vector<std::string> fAlerts;
};

} // namespace

// ---- Enabling

TEST_F(PatchViewMenuTest, EnablingFollowsTheSelectionTheHistoryAndTheClipboard)
{
    using V = CPatchView;
    AddTwoModules();
    Window();
    // Module 1 is an oscillator, 2 an LFO.
    struct SCase
    {
        const char* fName;
        std::vector<u8> fCopied;
        std::vector<u8> fSelected;
        bool fHistory;
        std::set<Cmd> fEnabled;
    };
    const SCase cases[] = {
        {"empty selection",
         {},
         {},
         false,
         {V::kCmdSelectAll, V::kCmdDeleteUnused, V::kCmdDeassignAllCtrl}},
        {"selection",
         {},
         {1, 2},
         false,
         {V::kCmdCut, V::kCmdCopy, V::kCmdDelete, V::kCmdSelectAll, V::kCmdDeleteUnused,
          V::kCmdAutoAssignCtrl, V::kCmdDeassignCtrl, V::kCmdDeassignAllCtrl}},
        {"copied, nothing selected",
         {1},
         {},
         false,
         {V::kCmdPaste, V::kCmdSelectAll, V::kCmdDeleteUnused, V::kCmdDeassignAllCtrl}},
        {"copied, parameters do not match the selection",
         {1},
         {2},
         false,
         {V::kCmdCut, V::kCmdCopy, V::kCmdPaste, V::kCmdDelete, V::kCmdSelectAll,
          V::kCmdDeleteUnused, V::kCmdAutoAssignCtrl, V::kCmdDeassignCtrl, V::kCmdDeassignAllCtrl}},
        {"copied, parameters match the selection",
         {1, 2},
         {2, 1},
         false,
         {V::kCmdCut, V::kCmdCopy, V::kCmdPaste, V::kCmdDelete, V::kCmdSelectAll,
          V::kCmdPasteParams, V::kCmdDeleteUnused, V::kCmdAutoAssignCtrl, V::kCmdDeassignCtrl,
          V::kCmdDeassignAllCtrl}},
        // Last: the step deletes the modules.
        {"undo step",
         {},
         {},
         true,
         {V::kCmdUndo, V::kCmdSelectAll, V::kCmdDeleteUnused, V::kCmdDeassignAllCtrl}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        fClipboard->Clear();
        if (!c.fCopied.empty())
        {
            CopyModules(c.fCopied, fPatch->GetFocusedParamSetting());
            ASSERT_FALSE(fClipboard->IsEmpty());
        }
        Select(c.fSelected);
        if (c.fHistory && !fPatch->AnyUndo())
        {
            fPatch->SelectAll();
            Command(CPatchView::kCmdDelete);
            ASSERT_TRUE(fPatch->AnyUndo());
        }
        EXPECT_EQ(Enabled(), c.fEnabled);
    }
}

TEST_F(PatchViewMenuTest, InstrumentCommandsFollowTheConnectionAndTheFileProtection)
{
    using V = CPatchView;
    // Unconnected: no instrument, nothing of the instrument is offered.
    for (Cmd command : {V::kCmdPatchDownload, V::kCmdControllerSnapshot, V::kCmdSaveInSynth})
        EXPECT_EQ(Enabled().count(command), 0u) << command;

    Connect(CPatch::TSlot(0));
    // The instrument's file protection is switched from the editor: the
    // settings go out and are taken locally.
    for (bool protect : {false, true, false})
    {
        SCOPED_TRACE(protect);
        CSynthMap settings = Synth().GetSynthDataSystemInfo();
        settings.EnableFileProtect(protect);
        ASSERT_TRUE(Synth().TrySendingSynthDataSystemInfo(settings));
        fSlotRig->SettleEdits();
        ASSERT_EQ(Synth().GetSynthDataSystemInfo().IsFileProtected(), protect);
        const std::set<Cmd> enabled = Enabled();
        EXPECT_EQ(enabled.count(V::kCmdSaveInSynth), protect ? 0u : 1u);
        EXPECT_EQ(enabled.count(V::kCmdPatchDownload), 1u);
        EXPECT_EQ(enabled.count(V::kCmdControllerSnapshot), 1u);
    }

    // The controller snapshot is asked of the slot.
    fSlotRig->Forget();
    Command(V::kCmdControllerSnapshot);
    const auto edits = fSlotRig->Edits(CPatch::TSlot(0));
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(NSTestSupport::CSynthSlotRig::Commands(edits[0]), std::vector<std::uint8_t>{0x55});
}

// ---- A locked patch

TEST_F(PatchViewMenuTest, ALockedPatchPassesEveryCommandOnAndOffersOnlyTheControllerCommands)
{
    using V = CPatchView;
    AddTwoModules();
    Window();
    // Both modules are copied with their values of variation 3, which a
    // parameter paste would put into the focused variation; the clipboard
    // can paste and its parameters match the selection.
    constexpr u8 kCopiedVariation = 3;
    const u8 focused = fPatch->GetFocusedParamSetting();
    ASSERT_NE(focused, kCopiedVariation);
    CopyBothWithOtherValuesThanFocused(kCopiedVariation, focused);
    ASSERT_TRUE(fClipboard->ValidatePasteParams(fPatch));
    CPatchData const* copied = fClipboard->GetCopied();
    fPatch->MarkCurrentNotesAsDirty();
    ASSERT_TRUE(fPatch->IsLocked());

    EXPECT_EQ(Enabled(),
              (std::set<Cmd>{V::kCmdAutoAssignCtrl, V::kCmdDeassignCtrl, V::kCmdDeassignAllCtrl}));
    fPatch->ClearSelection();
    EXPECT_EQ(Enabled(), std::set<Cmd>{V::kCmdDeassignAllCtrl});

    // Every command reaches the base class, which carries out none of them.
    AnswerAlerts();
    fPatch->SelectAll();
    for (Cmd command : kCommands)
    {
        SCOPED_TRACE(command);
        Command(command);
        EXPECT_EQ(Modules(), 2u);
        EXPECT_EQ(Selected(), 2u);
        EXPECT_FALSE(fPatch->AnyUndo());
    }
    EXPECT_TRUE(fAlerts.empty());
    // Nothing was copied over the clipboard's content, no paste started and
    // no value was pasted.
    EXPECT_EQ(fClipboard->GetCopied(), copied);
    EXPECT_EQ(fClipboard->GetCopiedVariation(), kCopiedVariation);
    EXPECT_EQ(CopiedTypes(), (std::vector<u8>{NSTestSupport::CPatchWindowHost::kLfoType,
                                              NSTestSupport::CPatchWindowHost::kOscType}));
    EXPECT_FALSE(fClipboard->IsDragging());
    EXPECT_EQ(fClipboard->GetSuperView(), nullptr);
    for (u8 id : {u8(1), u8(2)})
        EXPECT_EQ(Value(id, focused), 0) << int(id);
}

// ---- Commands on the patch

TEST_F(PatchViewMenuTest, EditCommandsActOnThePatchAndItsHistory)
{
    AddTwoModules();
    Window();
    struct SStep
    {
        Cmd fCommand;
        std::size_t fModules;
        std::size_t fSelected;
        bool fUndo;
        bool fRedo;
    };
    const SStep steps[] = {
        {CPatchView::kCmdSelectAll, 2, 2, false, false},
        {CPatchView::kCmdDelete, 0, 0, true, false},
        // The modules come back selected.
        {CPatchView::kCmdUndo, 2, 2, false, true},
        {CPatchView::kCmdRedo, 0, 0, true, false},
        {CPatchView::kCmdUndo, 2, 2, false, true},
        {CPatchView::kCmdDeleteUnused, 0, 0, true, false},
        {CPatchView::kCmdUndo, 2, 2, false, true},
    };
    for (SStep const& step : steps)
    {
        SCOPED_TRACE(step.fCommand);
        Command(step.fCommand);
        EXPECT_EQ(Modules(), step.fModules);
        EXPECT_EQ(Selected(), step.fSelected);
        EXPECT_EQ(fPatch->AnyUndo(), step.fUndo);
        EXPECT_EQ(fPatch->AnyRedo(), step.fRedo);
    }

    // The controller commands edit the controller map: of the selected
    // modules, or of the whole patch.
    const std::size_t before = Assignments();
    Command(CPatchView::kCmdAutoAssignCtrl);
    const std::size_t assigned = Assignments();
    EXPECT_GT(assigned, before);
    Command(CPatchView::kCmdDeassignCtrl);
    EXPECT_EQ(Assignments(), before);
    Command(CPatchView::kCmdUndo);
    EXPECT_EQ(Assignments(), assigned);
    // All but the controllers the instrument assigns itself.
    Command(CPatchView::kCmdDeassignAllCtrl);
    EXPECT_EQ(Assignments(), before);
    EXPECT_TRUE(fPatch->AnyUndo());
}

TEST_F(PatchViewMenuTest, CopyCutAndPasteGoThroughTheClipboard)
{
    using Host = NSTestSupport::CPatchWindowHost;
    AddTwoModules();
    Window();
    const u8 focused = fPatch->GetFocusedParamSetting();

    // Copy: the clipboard holds the selected modules, the patch is unchanged.
    fPatch->SelectAll();
    Command(CPatchView::kCmdCopy);
    EXPECT_EQ(CopiedTypes(), (std::vector<u8>{Host::kLfoType, Host::kOscType}));
    EXPECT_EQ(fClipboard->GetCopiedVariation(), focused);
    EXPECT_EQ(Modules(), 2u);
    EXPECT_FALSE(fPatch->AnyUndo());

    // Cut: the clipboard holds the selected module, which leaves the patch
    // as one undo step.
    Select({2});
    Command(CPatchView::kCmdCut);
    EXPECT_EQ(CopiedTypes(), std::vector<u8>{Host::kLfoType});
    EXPECT_EQ(fClipboard->GetCopiedVariation(), focused);
    EXPECT_EQ(Modules(), 1u);
    EXPECT_EQ(Module(kVoiceArea, 2), nullptr);
    ASSERT_TRUE(fPatch->AnyUndo());
    Command(CPatchView::kCmdUndo);
    EXPECT_EQ(Modules(), 2u);
    EXPECT_FALSE(fPatch->AnyUndo());

    // Paste: the copied modules follow the mouse in this window; nothing
    // lands before the drop.
    ASSERT_FALSE(fClipboard->IsDragging());
    Command(CPatchView::kCmdPaste);
    EXPECT_TRUE(fClipboard->IsDragging());
    EXPECT_EQ(fClipboard->GetMode(), CClipboard::kCopiedModules);
    EXPECT_EQ(fClipboard->GetSuperView(), Window().GetRootView());
    EXPECT_EQ(CopiedTypes(), std::vector<u8>{Host::kLfoType});
    EXPECT_EQ(Modules(), 2u);
    EXPECT_FALSE(fPatch->AnyUndo());
}

TEST_F(PatchViewMenuTest, PastingParametersIsRefusedWithAnAlertWhenTheyDoNotMatch)
{
    AddTwoModules();
    Window();
    AnswerAlerts();
    // Both modules are copied with their values of variation 3; the paste
    // puts them into the focused variation, which holds others.
    constexpr u8 kCopiedVariation = 3;
    const u8 focused = fPatch->GetFocusedParamSetting();
    ASSERT_NE(focused, kCopiedVariation);
    CopyBothWithOtherValuesThanFocused(kCopiedVariation, focused);
    struct SCase
    {
        const char* fName;
        std::vector<u8> fSelected;
        std::vector<std::string> fAlerts;
        u8 fPasted; // the focused value of both modules after the command
    };
    const SCase cases[] = {
        {"the LFO alone", {2}, {"[Copy Failed][Selection does not match the original data.]"}, 0},
        {"both modules", {1, 2}, {}, 1},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        fAlerts.clear();
        Select(c.fSelected);
        Command(CPatchView::kCmdPasteParams);
        EXPECT_EQ(fAlerts, c.fAlerts);
        for (u8 id : {u8(1), u8(2)})
            EXPECT_EQ(Value(id, focused), c.fPasted) << int(id);
        // A paste is one undo step, which gives the values back.
        EXPECT_EQ(fPatch->AnyUndo(), c.fAlerts.empty());
        if (!fPatch->AnyUndo())
            continue;
        Command(CPatchView::kCmdUndo);
        EXPECT_FALSE(fPatch->AnyUndo());
        for (u8 id : {u8(1), u8(2)})
            EXPECT_EQ(Value(id, focused), 0) << int(id);
    }
}

