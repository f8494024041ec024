// The save alert (its items, its answers and the one-alert rule), a patch
// window's answer to a request to close, and the patch manager's order of
// the patch windows: real local patches in their real windows.

#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/PatchWindow/CPatchViewSavePatchAlert.h"
#include "platform/files/SFileSpec.h"
#include "platform/window/SInputEvent.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "tests/portable/Patch/managers/PatchManagerFixture.h"
#include "tests/support/CSaveAlertAnswerer.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

using NSTestSupport::CSaveAlertAnswerer;
using NSVostrane::CABCWindow;
using NSVostrane::CPushButtonView;
using EAnswer = CSaveAlertAnswerer::EAnswer;

// The keys' HID usages.
constexpr std::uint16_t kReturnUsage = 40;
constexpr std::uint16_t kEscapeUsage = 41;

// The save alert that is open, or none.
CPatchView::CSavePatchAlert* FindAlert()
{
    for (NSVostrane::u16 i = 0; i < CABCWindow::CountWindows(); ++i)
        if (auto* alert = dynamic_cast<CPatchView::CSavePatchAlert*>(CABCWindow::GetEnumWindow(i)))
            return alert;
    return nullptr;
}

std::string TitleOf(CPushButtonView const& button)
{
    char title[256] = {};
    button.GetTitle(title);
    return title;
}

// The windows go with their patches at the end.
class PatchClosingTest : public NSPatchManagerTest::PatchManagerFixture
{
protected:
    // A local patch named name in its window; edited when asked.
    CPatch* PatchInWindow(std::string const& name, bool edited)
    {
        CPatch* patch = fManager->CreateEmptyLocalPatch();
        patch->SetFlashName(name);
        patch->OpenPatchView(nullptr);
        Pump(2);
        // Opening a window leaves the patch unedited: the edit comes after.
        if (edited)
            patch->SetEdited();
        return patch;
    }

    // Asks the patch's window to close, then lets the closing pass run.
    void RequestClose(CPatch* patch)
    {
        patch->ViewTryClosing();
        IdlePasses();
    }

    // Loop passes with their idle passes (each after more than the idle
    // rate): the closing pass deletes the windows marked for closing.
    void IdlePasses()
    {
        for (int i = 0; i < 2; ++i)
        {
            fClock.AdvanceTicks(4);
            Pump();
        }
    }

    CTempFolder fFolder;
};

// ---- The alert

TEST_F(PatchClosingTest, TheAlertAsksAboutThePatchByNameWithSaveAsDefaultAndCancelAsCancelButton)
{
    CSaveAlertAnswerer answerer(*fApp, {EAnswer::kCancel});
    answerer.fOnAsk = [&]
    {
        CPatchView::CSavePatchAlert* alert = FindAlert();
        ASSERT_NE(alert, nullptr);
        char text[NSVostrane::CStaticTextView::kMaxStringLength + 1] = {};
        alert->GetText()->GetString(text);
        EXPECT_STREQ(text, "Patch    Bass Line    not Saved!");
        EXPECT_EQ(TitleOf(*alert->GetButton(EAnswer::kSave)), "Save");
        EXPECT_EQ(TitleOf(*alert->GetButton(EAnswer::kCancel)), "Cancel");
        EXPECT_EQ(TitleOf(*alert->GetButton(EAnswer::kDontSave)), "Don't Save");
        EXPECT_EQ(TitleOf(*alert->GetButton(EAnswer::kFourth)), "Discard All");
        EXPECT_EQ(alert->GetDefaultItem(), alert->GetButton(EAnswer::kSave));
        EXPECT_EQ(alert->GetCancelItem(), alert->GetButton(EAnswer::kCancel));
    };

    EXPECT_EQ(CPatchView::SaveAlert("Bass Line", true), EAnswer::kCancel);
    EXPECT_EQ(answerer.fAsked.size(), 1u);
}

TEST_F(PatchClosingTest, ReturnSavesAndEscapeCancels)
{
    struct SCase
    {
        std::uint16_t usage;
        EAnswer answer;
    };
    const SCase cases[] = {{kReturnUsage, EAnswer::kSave}, {kEscapeUsage, EAnswer::kCancel}};
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.usage);
        // The key is typed once, when the alert has opened.
        bool typed = false;
        fApp->fOnIdle = [&]
        {
            if (typed || FindAlert() == nullptr)
                return;
            typed = true;
            NSPlatform::SInputEvent key;
            key.type = NSPlatform::SInputEvent::EType::kKey;
            key.key = c.usage;
            key.pressed = true;
            fSystem->Script(key, fClock.Ticks());
            key.pressed = false;
            fSystem->Script(key, fClock.Ticks() + 1);
        };

        EXPECT_EQ(CPatchView::SaveAlert("P", true), c.answer);

        EXPECT_TRUE(typed);
        fApp->fOnIdle = nullptr;
    }
}

TEST_F(PatchClosingTest, EachButtonGivesItsAnswerAndTheFourthOnlyWhenAllowed)
{
    struct SCase
    {
        EAnswer pushed;
        bool allowFourth;
    };
    const SCase cases[] = {{EAnswer::kSave, false},
                           {EAnswer::kDontSave, false},
                           {EAnswer::kCancel, false},
                           {EAnswer::kFourth, true}};
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.pushed);
        CSaveAlertAnswerer answerer(*fApp, {c.pushed});

        EXPECT_EQ(CPatchView::SaveAlert("P", c.allowFourth), c.pushed);

        ASSERT_EQ(answerer.fAsked.size(), 1u);
        EXPECT_EQ(answerer.fAsked[0].fFourthEnabled, c.allowFourth);
    }
    // A push of the disabled fourth button is no answer: the alert stays
    // until the next push (here the answerer's Cancel).
    CSaveAlertAnswerer answerer(*fApp, {});
    answerer.fOnAsk = [&]
    {
        CPatchView::CSavePatchAlert* alert = FindAlert();
        ASSERT_NE(alert, nullptr);
        alert->GetButton(EAnswer::kFourth)->Push(true);
        EXPECT_FALSE(alert->IsMarkedForClosing());
    };
    EXPECT_EQ(CPatchView::SaveAlert("P", false), EAnswer::kCancel);
}

TEST_F(PatchClosingTest, ASecondSaveAlertAnswersFourAtOnceWhileOneIsOpen)
{
    CPatch* patch = PatchInWindow("edited", true);
    CSaveAlertAnswerer answerer(*fApp, {EAnswer::kDontSave});
    NSVostrane::s16 nested = -1;
    bool closeAllowed = true;
    answerer.fOnAsk = [&]
    {
        nested = CPatchView::SaveAlert("inner", true);
        // The edited patch's window cannot ask either: it stays.
        closeAllowed = patch->GetPatchView()->IsCloseOK();
    };

    EXPECT_EQ(CPatchView::SaveAlert("outer", true), EAnswer::kDontSave);

    EXPECT_EQ(nested, 4);
    EXPECT_FALSE(closeAllowed);
    ASSERT_EQ(answerer.fAsked.size(), 1u);
    EXPECT_EQ(answerer.fAsked[0].fName, "outer");
    EXPECT_TRUE(patch->IsEdited());
    // The first alert has gone: the next one is shown again.
    EXPECT_EQ(CPatchView::SaveAlert("again", false), EAnswer::kCancel);
    EXPECT_EQ(answerer.fAsked.size(), 2u);
}

// ---- Closing

TEST_F(PatchClosingTest, AnEditedLocalPatchAsksWithoutTheFourthChoiceAndActsOnTheAnswer)
{
    struct SCase
    {
        EAnswer answer;
        bool closed;
        bool editedAfter;
    };
    const SCase cases[] = {
        {EAnswer::kDontSave, true, false},
        {EAnswer::kCancel, false, true},
        {EAnswer::kSave, true, false},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.answer);
        CPatch* patch = PatchInWindow("Lead", false);
        // The save goes to the patch's own document, without a dialog.
        const NSPlatform::SFileSpec file{fFolder.Path(), "Lead.vxp"};
        ASSERT_TRUE(patch->SaveToFile(NSVostrane::CFileSpec(&file)));
        patch->SetTextpadString("Edited");
        CSaveAlertAnswerer answerer(*fApp, {c.answer});

        RequestClose(patch);

        ASSERT_EQ(answerer.fAsked.size(), 1u);
        EXPECT_EQ(answerer.fAsked[0].fName, "Lead");
        EXPECT_FALSE(answerer.fAsked[0].fFourthEnabled);
        EXPECT_EQ(!patch->HasPatchView(), c.closed);
        EXPECT_EQ(patch->IsEdited(), c.editedAfter);
        fManager->DeleteAll();
    }
}

TEST_F(PatchClosingTest, CleanAndSlotPatchesCloseWithoutAsking)
{
    CPatch* clean = PatchInWindow("clean", false);
    CPerformance* performance = CPerformanceManager::CreateEmptyPerformance();
    CPatch* slot = fManager->CreateInitialPatchForPerformance(*performance, CPatch::TSlot{0});
    slot->OpenPatchView(nullptr);
    Pump(2);
    slot->SetEdited();
    ASSERT_FALSE(slot->NeedToBeSaved());
    CSaveAlertAnswerer answerer(*fApp, {});

    RequestClose(clean);
    RequestClose(slot);

    EXPECT_TRUE(answerer.fAsked.empty());
    EXPECT_FALSE(clean->HasPatchView());
    EXPECT_FALSE(slot->HasPatchView());
}

TEST_F(PatchClosingTest, APatchDeletedWithItsWindowOpenTakesTheWindowWithIt)
{
    PatchInWindow("gone", true);
    const NSVostrane::u16 windows = CABCWindow::CountWindows();

    fManager->DeleteAll();

    EXPECT_EQ(CABCWindow::CountWindows(), windows - 1);
    for (NSVostrane::u16 i = 0; i < CABCWindow::CountWindows(); ++i)
        EXPECT_EQ(dynamic_cast<CPatchView*>(CABCWindow::GetEnumWindow(i)), nullptr);
}

TEST_F(PatchClosingTest, AModuleMadeWhileTheWindowIsOpenLiesOnItsCanvasWithTheMutatorLockMark)
{
    CPatch* patch = PatchInWindow("modules", false);
    constexpr NSVostrane::u8 kOscType = 97;
    CModule& module =
        patch->InternalNewModule(NSFile_V7::kVoiceArea, kOscType, 1, 0, 0,
                                 NSFile_V11::kModuleColor0, NSFile_V11::kControlRate, {}, false);
    CPanel* panel = module.GetPanel();
    ASSERT_NE(panel, nullptr);
    CPatchBackground* voice = patch->GetBkg(NSFile_V7::kVoiceArea);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->GetPanel(1), panel);
    EXPECT_EQ(panel->GetBkg(), voice);

    for (const bool visible : {true, false})
    {
        fManager->SetMutaLockVisible(visible);
        EXPECT_EQ(panel->IsMutaLockVisible(), visible);
    }
}

// ---- The patch manager's window order

class PatchWindowOrderTest : public PatchClosingTest
{
protected:
    // Three windows opened in turn: a at the back, c in front.
    void SetUp() override
    {
        PatchClosingTest::SetUp();
        fA = PatchInWindow("a", false);
        fB = PatchInWindow("b", false);
        fC = PatchInWindow("c", false);
    }

    std::vector<int> Orders() const
    {
        return {fA->GetPatchView()->GetWindowOrder(), fB->GetPatchView()->GetWindowOrder(),
                fC->GetPatchView()->GetWindowOrder()};
    }

    CPatch* fA = nullptr;
    CPatch* fB = nullptr;
    CPatch* fC = nullptr;
};

TEST_F(PatchWindowOrderTest, EachOpenedWindowComesToTheFrontAndPushesTheOthersBack)
{
    EXPECT_EQ(Orders(), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(fManager->GetTopPatch(), fC);
    // Moving the rearmost window forward pushes only the ones before it.
    fManager->ZMoveToTop(fA->GetPatchView());
    EXPECT_EQ(Orders(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(fManager->GetTopPatch(), fA);
}

TEST_F(PatchWindowOrderTest, NextSendsTheFrontWindowBackAndPreviousBringsTheRearmostForward)
{
    fManager->SelectNextPatchView();
    Pump(2);
    EXPECT_EQ(Orders(), (std::vector<int>{2, 0, 3}));
    EXPECT_EQ(fManager->GetTopPatch(), fB);

    fManager->SelectPrevPatchView();
    Pump(2);
    // Every window one step back, then the rearmost (c) to the front.
    EXPECT_EQ(Orders(), (std::vector<int>{3, 1, 0}));
    EXPECT_EQ(fManager->GetTopPatch(), fC);
}

TEST_F(PatchWindowOrderTest, TheIdlePassElectsTheFrontWindowOnceTheTopPatchLostItsWindow)
{
    RequestClose(fC);
    ASSERT_FALSE(fC->HasPatchView());

    fManager->Idle();

    EXPECT_EQ(fManager->GetTopPatch(), fB);
}

TEST_F(PatchWindowOrderTest, ClosingAllAsksAboutTheEditedPatchesOnceAndClosesEveryWindow)
{
    fA->SetEdited();
    fC->SetEdited();
    CSaveAlertAnswerer answerer(*fApp, {EAnswer::kDontSave, EAnswer::kDontSave});

    EXPECT_TRUE(fManager->TryClosingAllPatchViews());
    IdlePasses();

    EXPECT_EQ(answerer.fAsked.size(), 2u);
    EXPECT_EQ(fManager->GetNumberOfPatchesWithView(), 0);
}

TEST_F(PatchWindowOrderTest, APatchThatWantsToCloseHasItsWindowAskedInTheIdlePass)
{
    fB->SetStatusWantsToClose();

    fManager->Idle();
    IdlePasses();

    EXPECT_FALSE(fB->HasPatchView());
    EXPECT_TRUE(fA->HasPatchView());
    // Without a window and a performance it goes in the next pass.
    fManager->Idle();
    EXPECT_EQ(fManager->GetNumberOfPatches(), 2);
}

TEST_F(PatchWindowOrderTest, TheCableStyleReachesBothCanvasesOfEveryWindow)
{
    fManager->SetCableStyle(CCableRenderer::kStraightSlimStyle);

    for (CPatch* patch : {fA, fB, fC})
        for (NSFile_V7::EContext context : {NSFile_V7::kFXArea, NSFile_V7::kVoiceArea})
        {
            ASSERT_NE(patch->GetBkg(context), nullptr);
            EXPECT_EQ(patch->GetBkg(context)->GetRenderer().GetRenderStyle(),
                      CCableRenderer::kStraightSlimStyle);
        }
}

} // namespace
