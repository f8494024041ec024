#pragma once

// Answers the patch window's save alerts from the idle passes of their modal
// loops, as a user would: each alert that opens is recorded (the patch name,
// and whether its fourth button was enabled) and answered by pushing the
// button of the next scripted answer. With the script used up, an alert is
// answered with Cancel, so that a test that asks once more than it expected
// ends instead of hanging. fOnAsk, when set, runs as each alert opens, before
// it is answered (inside the alert's modal loop).
//
// The answerer takes an idle hook (the test application's, or any hook the
// application calls from its idle passes) for its lifetime and gives back
// the hook it found, which it calls first meanwhile.

#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/PatchWindow/CPatchViewSavePatchAlert.h"
#include "tests/support/CRunningTestApplication.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace NSTestSupport
{

class CSaveAlertAnswerer
{
public:
    using EAnswer = CPatchView::CSavePatchAlert::EAnswer;

    struct SAsked
    {
        std::string fName;
        bool fFourthEnabled = false;
    };

    // hook: the application's idle hook (called at the end of each idle
    // pass); it must outlive the answerer.
    CSaveAlertAnswerer(std::function<void()>& hook, std::deque<EAnswer> answers = {})
        : fAnswers(std::move(answers)), fHook(hook), fSavedHook(std::move(hook))
    {
        fHook = [this]
        {
            if (fSavedHook)
                fSavedHook();
            AnswerOpenAlert();
        };
    }

    CSaveAlertAnswerer(CRunningTestApplication& app, std::deque<EAnswer> answers = {})
        : CSaveAlertAnswerer(app.fOnIdle, std::move(answers))
    {
    }

    ~CSaveAlertAnswerer() { fHook = std::move(fSavedHook); }

    CSaveAlertAnswerer(CSaveAlertAnswerer const&) = delete;
    CSaveAlertAnswerer& operator=(CSaveAlertAnswerer const&) = delete;

    std::deque<EAnswer> fAnswers;
    std::vector<SAsked> fAsked;
    std::function<void()> fOnAsk;

private:
    void AnswerOpenAlert()
    {
        for (NSVostrane::u16 i = 0; i < NSVostrane::CABCWindow::CountWindows(); ++i)
        {
            auto* alert = dynamic_cast<CPatchView::CSavePatchAlert*>(
                NSVostrane::CABCWindow::GetEnumWindow(i));
            // A pushed button closes its alert at once: one marked for
            // closing has been answered.
            if (alert == nullptr || alert->IsMarkedForClosing())
                continue;
            fAsked.push_back(
                {alert->GetPatchName(), alert->GetButton(EAnswer::kFourth)->IsEnabled()});
            if (fOnAsk)
                fOnAsk();
            EAnswer answer = EAnswer::kCancel;
            if (!fAnswers.empty())
            {
                answer = fAnswers.front();
                fAnswers.pop_front();
            }
            alert->GetButton(answer)->Push(true);
            return;
        }
    }

    std::function<void()>& fHook;
    std::function<void()> fSavedHook;
};

} // namespace NSTestSupport
