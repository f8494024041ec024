// An edited performance document asks before a closing would lose its
// edits, on every route: the last slot window's Ctrl+W, Close All Patch
// Windows, Quit and the desktop's termination request; Save writes the
// .vxf, Don't Save closes without writing, Cancel keeps everything open.
#include "tests/gui/app/editorapp/EditorAppFixture.h"

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/PatchWindow/CPatchViewSavePatchAlert.h"
#include "gui/app/EditorMenuCommands.h"
#include "platform/files/SFileSpec.h"
#include "platform/window/CQuitSignal.h"
#include "platform/window/SInputEvent.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Patch/performance/CPerformanceHeader.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace NSEditorAppTest
{
namespace
{

using EAnswer = CPatchView::CSavePatchAlert::EAnswer;

enum class ERoute
{
    kCtrlW,
    kCloseAll,
    kQuit,
    kTermination
};

// The keys' HID usages.
constexpr std::uint16_t kAUsage = 4;
constexpr std::uint16_t kWUsage = 26;
constexpr NSVostrane::u8 kAddedModule = 7;

class PerformanceCloseTest : public EditorAppFixture
{
protected:
    // A performance document of four empty slots, slots A and B enabled
    // (each opens its window), written into the documents folder.
    NSVostrane::CFileSpec WriteDocument()
    {
        CPerformanceFileCurrent document;
        CPatchParamSetting variations;
        for (unsigned char v = 0; v < 9; ++v)
            variations.AddParamSetting(v);
        for (unsigned char slot = 0; slot < 4; ++slot)
        {
            // Without a window: the next idle pass deletes it.
            CPatch* patch = CPatchManager::gManager->CreateEmptyPatch(false);
            CPatchFileCurrent image;
            patch->PatchToFile(&image, variations);
            document.fPatch[slot] = image;
            document.fPerformanceHeader.SetPatchName(CPerformanceHeader::TSlot(slot), "Slot Patch");
            document.fPerformanceHeader.EnableSlot(CPerformanceHeader::TSlot(slot), slot < 2);
        }
        const NSPlatform::SFileSpec file{fDocuments.Path(), "Live.vxf"};
        NSVostrane::CFileSpec spec(&file);
        CPatchFilePort().SaveFromEditor(spec, document);
        fPath = file.Path();
        return spec;
    }

    // The slot's patch of the one performance open, or none.
    static CPatch* SlotPatch(unsigned char slot)
    {
        CPatch* top = CPatchManager::gManager->GetTopPatch();
        CPerformance* performance = top != nullptr ? top->GetPerformance() : nullptr;
        return performance != nullptr ? performance->GetPatch(CPerformance::TSlot{slot}) : nullptr;
    }

    // The save alert is open.
    static bool AlertOpen()
    {
        for (NSVostrane::u16 i = 0; i < NSVostrane::CABCWindow::CountWindows(); ++i)
            if (dynamic_cast<CPatchView::CSavePatchAlert*>(
                    NSVostrane::CABCWindow::GetEnumWindow(i)))
                return true;
        return false;
    }

    // Ctrl+W typed into the slot's window.
    void CloseByKey(unsigned char slot) { TypeInto(slot, kWUsage, NSPlatform::kInputCtrl); }

    // A key typed into the slot's window.
    void TypeInto(unsigned char slot, std::uint16_t usage, std::uint32_t modifiers)
    {
        CPatch* patch = SlotPatch(slot);
        ASSERT_NE(patch, nullptr);
        ASSERT_NE(patch->GetPatchView(), nullptr);
        patch->GetPatchView()->Select();
        NSPlatform::SInputEvent key;
        key.type = NSPlatform::SInputEvent::EType::kKey;
        key.key = usage;
        key.modifiers = modifiers;
        key.pressed = true;
        fSystem->Script(key, fClock.Ticks());
        key.pressed = false;
        fSystem->Script(key, fClock.Ticks() + 1);
    }

    void Trigger(ERoute route)
    {
        switch (route)
        {
        case ERoute::kCtrlW:
            CloseByKey(1);
            return;
        case ERoute::kCloseAll:
            fEditor->DispatchHandleMenuSelection(fEditor->GetMenuBar(),
                                                 NSEditorMenuCommands::kCloseAllPatchWindows);
            return;
        case ERoute::kQuit:
            fEditor->DispatchHandleMenuSelection(fEditor->GetMenuBar(), CEditorApp::kQuitCommand);
            return;
        case ERoute::kTermination:
            NSPlatform::CQuitSignal::Install();
            std::raise(SIGTERM);
            return;
        }
    }

    std::string fPath;
};

TEST_F(PerformanceCloseTest, EveryClosingRouteAsksOnceAndTheAnswerDecidesTheFileAndTheWindows)
{
    struct SCase
    {
        const char* name;
        ERoute route;
        EAnswer answer;
    };
    const SCase cases[] = {
        {"Ctrl+W, Save", ERoute::kCtrlW, EAnswer::kSave},
        {"Ctrl+W, Don't Save", ERoute::kCtrlW, EAnswer::kDontSave},
        {"Ctrl+W, Cancel", ERoute::kCtrlW, EAnswer::kCancel},
        {"Close All, Save", ERoute::kCloseAll, EAnswer::kSave},
        {"Close All, Don't Save", ERoute::kCloseAll, EAnswer::kDontSave},
        {"Close All, Cancel", ERoute::kCloseAll, EAnswer::kCancel},
        {"Quit, Save", ERoute::kQuit, EAnswer::kSave},
        {"Quit, Don't Save", ERoute::kQuit, EAnswer::kDontSave},
        {"Quit, Cancel", ERoute::kQuit, EAnswer::kCancel},
        {"termination, Save", ERoute::kTermination, EAnswer::kSave},
        {"termination, Don't Save", ERoute::kTermination, EAnswer::kDontSave},
        {"termination, Cancel", ERoute::kTermination, EAnswer::kCancel},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestEditorApp& app = MakeApp();
        const bool quits = c.route == ERoute::kQuit || c.route == ERoute::kTermination;
        std::string before;
        // What the first slot window's Ctrl+W did: the other window stays,
        // so nothing is lost and nothing is asked.
        int windowsAfterFirstClose = -1;
        std::size_t askedAfterFirstClose = 99;
        bool firstClosedEdited = false;
        // The state once the question has been answered (quit routes that
        // went on record nothing: the loop ended).
        bool answered = false;
        int windowsAfter = -1;
        bool editedAfter = false;
        int stage = 0;
        int waitUntil = 0;
        fOnPass = [&]
        {
            if (AlertOpen())
                return;
            if (stage == 0 && app.fIdleCount == 1)
            {
                CPatchFilePort().LoadComplete(WriteDocument());
                before = CTempFolder::Read(fPath);
                // Slot A gets a module, as the toolbar inserts one.
                CPatch* slotA = SlotPatch(0);
                ASSERT_NE(slotA, nullptr);
                NSTestSupport::CPatchWindowHost::AddModule(
                    *slotA, NSFile_V7::kVoiceArea, NSTestSupport::CPatchWindowHost::kOscType,
                    kAddedModule, 0, 0);
                slotA->SetEdited();
                fSaveAnswerer->fAnswers = {c.answer};
                // The stage moves on first: the question's own loop runs
                // these passes.
                waitUntil = app.fIdleCount + 5;
                if (c.route == ERoute::kCtrlW)
                {
                    stage = 1;
                    CloseByKey(0);
                    return;
                }
                stage = 2;
                Trigger(c.route);
                return;
            }
            if (stage == 1 && app.fIdleCount >= waitUntil)
            {
                windowsAfterFirstClose = CPatchManager::gManager->GetNumberOfPatchesWithView();
                askedAfterFirstClose = fSaveAnswerer->fAsked.size();
                CPatch* slotB = SlotPatch(1);
                firstClosedEdited = slotB != nullptr && slotB->ShowsEdited();
                stage = 2;
                waitUntil = app.fIdleCount + 5;
                Trigger(c.route);
                return;
            }
            if (stage == 2 && app.fIdleCount >= waitUntil && !app.IsClosing())
            {
                answered = true;
                windowsAfter = CPatchManager::gManager->GetNumberOfPatchesWithView();
                CPatch* slotA = SlotPatch(0);
                editedAfter = slotA != nullptr && slotA->GetPerformance()->IsEdited();
                // The end of the run asks nothing more.
                fSaveAnswerer->fAnswers = {EAnswer::kDontSave};
                stage = 3;
                app.RequestQuit();
                return;
            }
            if (app.fIdleCount > 400 && stage != 4)
            {
                // Stuck: end the run; the expectations fail.
                stage = 4;
                fSaveAnswerer->fAnswers = {EAnswer::kDontSave};
                app.RequestQuit();
            }
        };

        app.Run();

        EXPECT_LT(app.fIdleCount, 400);
        ASSERT_FALSE(fSaveAnswerer->fAsked.empty());
        EXPECT_EQ(fSaveAnswerer->fAsked[0].fName, "Live");
        // Close All and Quit offer the choice that covers every other
        // document; a window's own close does not.
        EXPECT_EQ(fSaveAnswerer->fAsked[0].fFourthEnabled, c.route != ERoute::kCtrlW);
        if (c.route == ERoute::kCtrlW)
        {
            EXPECT_EQ(windowsAfterFirstClose, 1);
            EXPECT_EQ(askedAfterFirstClose, 0u);
            EXPECT_TRUE(firstClosedEdited);
        }

        const std::string after = CTempFolder::Read(fPath);
        if (c.answer == EAnswer::kSave)
        {
            EXPECT_NE(after, before);
            const NSPlatform::SFileSpec file = NSPlatform::FileSpecFromPath(fPath);
            CPerformanceFileCurrent const saved(
                *CPatchFilePort().Load(NSVostrane::CFileSpec(&file), nullptr));
            EXPECT_EQ(saved.fPatch[0].fModuleData[0].GetNumberOfModules(), 1u);
        }
        else
            EXPECT_EQ(after, before);

        if (c.answer == EAnswer::kCancel)
        {
            // Still running, the windows and the edit kept; the end of the
            // run asked once more.
            EXPECT_TRUE(answered);
            EXPECT_EQ(windowsAfter, c.route == ERoute::kCtrlW ? 1 : 2);
            EXPECT_TRUE(editedAfter);
            EXPECT_EQ(fSaveAnswerer->fAsked.size(), 2u);
        }
        else if (quits)
        {
            // The loop ended with the answer.
            EXPECT_FALSE(answered);
            EXPECT_EQ(fSaveAnswerer->fAsked.size(), 1u);
        }
        else
        {
            EXPECT_TRUE(answered);
            EXPECT_EQ(windowsAfter, 0);
            EXPECT_EQ(fSaveAnswerer->fAsked.size(), 1u);
        }

        EndApp();
        NSVostrane::CABCWindow::CloseAll();
        fResources.Close();
        std::filesystem::remove(fPath);
    }
}

TEST_F(PerformanceCloseTest, ASlotWindowClosedAndBroughtBackByItsSlotKeyStillShowsTheEdit)
{
    CTestEditorApp& app = MakeApp();
    int stage = 0;
    int waitUntil = 0;
    bool closedWithoutQuestion = false;
    bool reopened = false;
    bool shownEdited = false;
    fOnPass = [&]
    {
        if (AlertOpen())
            return;
        if (stage == 0 && app.fIdleCount == 1)
        {
            CPatchFilePort().LoadComplete(WriteDocument());
            CPatch* slotA = SlotPatch(0);
            ASSERT_NE(slotA, nullptr);
            NSTestSupport::CPatchWindowHost::AddModule(*slotA, NSFile_V7::kVoiceArea,
                                                       NSTestSupport::CPatchWindowHost::kOscType,
                                                       kAddedModule, 0, 0);
            slotA->SetEdited();
            CloseByKey(0);
            stage = 1;
            waitUntil = app.fIdleCount + 5;
            return;
        }
        if (stage == 1 && app.fIdleCount >= waitUntil)
        {
            CPatch* slotA = SlotPatch(0);
            closedWithoutQuestion = fSaveAnswerer->fAsked.empty() && slotA != nullptr &&
                                    slotA->GetPatchView() == nullptr;
            // Slot A's key, typed into slot B's window.
            TypeInto(1, kAUsage, 0);
            stage = 2;
            waitUntil = app.fIdleCount + 5;
            return;
        }
        if (stage == 2 && app.fIdleCount >= waitUntil)
        {
            CPatch* slotA = SlotPatch(0);
            reopened = slotA != nullptr && slotA->GetPatchView() != nullptr;
            shownEdited = slotA != nullptr && slotA->ShowsEdited();
            fSaveAnswerer->fAnswers = {EAnswer::kDontSave};
            stage = 3;
            app.RequestQuit();
            return;
        }
        if (app.fIdleCount > 400 && stage != 4)
        {
            stage = 4;
            fSaveAnswerer->fAnswers = {EAnswer::kDontSave};
            app.RequestQuit();
        }
    };

    app.Run();

    EXPECT_TRUE(closedWithoutQuestion);
    EXPECT_TRUE(reopened);
    EXPECT_TRUE(shownEdited);
    // The quit asked about the edited performance.
    ASSERT_EQ(fSaveAnswerer->fAsked.size(), 1u);
    EXPECT_EQ(fSaveAnswerer->fAsked[0].fName, "Live");
}

} // namespace
} // namespace NSEditorAppTest
