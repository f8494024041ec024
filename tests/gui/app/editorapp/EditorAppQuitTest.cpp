// The quit sequence through the real event loop: by the menu, by the
// desktop's quit signal, by the menu's key; the question about edited
// patches, cancelled and answered; the preferences written at the end.
#include "tests/gui/app/editorapp/EditorAppFixture.h"

#include "Vostrane/Core/menus/CMenuBar.h"
#include "gui/PatchWindow/CPatchViewSavePatchAlert.h"
#include "gui/clipboard/CClipboard.h"
#include "platform/window/CQuitSignal.h"
#include "platform/window/SInputEvent.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "tests/support/CPatchWindowHost.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

namespace NSEditorAppTest
{
namespace
{

class EditorAppQuitTest : public EditorAppFixture
{
protected:
    enum class ETrigger
    {
        kMenu,
        kSignal,
        kKey
    };

    void Trigger(ETrigger trigger)
    {
        switch (trigger)
        {
        case ETrigger::kMenu:
            fEditor->DispatchHandleMenuSelection(fEditor->GetMenuBar(), CEditorApp::kQuitCommand);
            return;
        case ETrigger::kSignal:
            NSPlatform::CQuitSignal::Install();
            std::raise(SIGTERM);
            return;
        case ETrigger::kKey:
        {
            // Ctrl+Q: the Q key is usage 20.
            NSPlatform::SInputEvent key;
            key.type = NSPlatform::SInputEvent::EType::kKey;
            key.key = 20;
            key.modifiers = NSPlatform::kInputCtrl;
            key.pressed = true;
            fSystem->Script(key, fClock.Ticks());
            key.pressed = false;
            fSystem->Script(key, fClock.Ticks() + 1);
            return;
        }
        }
    }
};

using EAnswer = CPatchView::CSavePatchAlert::EAnswer;

TEST_F(EditorAppQuitTest, AnEditedPatchIsAskedAboutCancelKeepsRunningDontSaveQuits)
{
    struct SCase
    {
        const char* name;
        ETrigger trigger;
    };
    const SCase cases[] = {
        {"the Quit command", ETrigger::kMenu},
        {"SIGTERM", ETrigger::kSignal},
        {"Ctrl+Q", ETrigger::kKey},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestEditorApp& app = MakeApp();
        CPatch* patch = nullptr;
        // The state after the cancelled quit: still running, the patch
        // still there and in its window, no preferences written yet.
        bool keptRunning = false;
        bool keptPatch = false;
        bool prefsBeforeQuit = true;
        bool copied = false;
        fOnPass = [&]
        {
            if (app.fIdleCount == 1)
            {
                // In its own window, one module copied from it.
                patch = CPatchManager::gManager->CreateEmptyLocalPatch();
                NSTestSupport::CPatchWindowHost::AddModule(
                    *patch, NSFile_V7::kVoiceArea, NSTestSupport::CPatchWindowHost::kOscType, 1,
                    0, 0);
                patch->SelectAll();
                CClipboard::gClipboard->CopySelection(&patch->GetSelection(), 0);
                copied = !CClipboard::gClipboard->IsEmpty();
                patch->SetEdited();
                fSaveAnswerer->fAnswers = {EAnswer::kCancel, EAnswer::kDontSave};
                Trigger(c.trigger);
            }
            // Once the refused quit has ended (its alert's own passes come
            // while it runs).
            else if (fSaveAnswerer->fAsked.size() == 1 && !app.IsClosing() && !keptRunning)
            {
                keptRunning = app.IsRunningEventLoop();
                keptPatch = CPatchManager::gManager->GetNumberOfPatchesWithView() == 1 &&
                            patch->IsEdited();
                prefsBeforeQuit = PreferencesFile().has_value();
                Trigger(c.trigger);
            }
            else if (app.fIdleCount > 300)
            {
                // Not quit by now: end the run; the expectations fail.
                fSaveAnswerer->fAnswers = {EAnswer::kDontSave};
                app.RequestQuit();
            }
        };

        app.Run();

        EXPECT_TRUE(keptRunning);
        EXPECT_TRUE(keptPatch);
        EXPECT_FALSE(prefsBeforeQuit);
        ASSERT_EQ(fSaveAnswerer->fAsked.size(), 2u);
        EXPECT_TRUE(fSaveAnswerer->fAsked[1].fFourthEnabled);
        EXPECT_LT(app.fIdleCount, 300);
        EXPECT_TRUE(PreferencesFile().has_value());
        EXPECT_EQ(CPatchManager::gManager->GetNumberOfPatches(), 0);
        EXPECT_TRUE(copied);
        EXPECT_TRUE(CClipboard::gClipboard->IsEmpty());

        EndApp();
        NSVostrane::CABCWindow::CloseAll();
        fResources.Close();
        if (auto file = PreferencesFile())
            std::filesystem::remove(*file);
    }
}

} // namespace
} // namespace NSEditorAppTest
