#pragma once

// Answers name dialogs from the idle passes of their modal loops, as a user
// would: each dialog that opens is recorded (its title, the name its field
// holds and the screen point of its client area) and answered with the next
// scripted answer: a text typed over the selected name and confirmed with
// Return, or Escape for none. With the script used up a dialog is cancelled,
// so that a test that asks once more than it expected ends instead of
// hanging. fOnAsk, when set, runs as each dialog opens, before it is
// answered (inside the dialog's modal loop).
//
// The answerer takes the application's idle hook for its lifetime and gives
// back the hook it found, which it calls first meanwhile.

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/controls/CSingleLineTextEditView.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "portable/Dialogs/CNameDialog.h"
#include "tests/support/CRunningTestApplication.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace NSTestSupport
{

class CNameDialogAnswerer
{
public:
    struct SAsked
    {
        std::string fTitle;
        std::string fName;
        TPixel fAt;
    };

    CNameDialogAnswerer(CRunningTestApplication& app,
                        std::deque<std::optional<std::string>> answers = {})
        : fAnswers(std::move(answers)), fHook(app.fOnIdle), fSavedHook(std::move(app.fOnIdle))
    {
        fHook = [this]
        {
            if (fSavedHook)
                fSavedHook();
            AnswerOpenDialog();
        };
    }
    ~CNameDialogAnswerer() { fHook = std::move(fSavedHook); }

    CNameDialogAnswerer(CNameDialogAnswerer const&) = delete;
    CNameDialogAnswerer& operator=(CNameDialogAnswerer const&) = delete;

    // A text to confirm, or none for Escape.
    std::deque<std::optional<std::string>> fAnswers;
    std::vector<SAsked> fAsked;
    std::function<void(CNameDialog&)> fOnAsk;

private:
    static void Press(NSVostrane::CKeySpec::EVirtualKey key, char c)
    {
        for (auto state : {NSVostrane::CKeySpec::kDown, NSVostrane::CKeySpec::kUp})
        {
            NSVostrane::CKeySpec spec;
            spec.fVirtualKey = key;
            spec.fState = state;
            spec.fASCII = static_cast<NSVostrane::u8>(c);
            spec.fMacMessage = static_cast<NSVostrane::u8>(c);
            NSVostrane::CApplication::Get()->DispatchKeyDownUp(&spec);
        }
    }

    void AnswerOpenDialog()
    {
        for (NSVostrane::u16 i = 0; i < NSVostrane::CABCWindow::CountWindows(); ++i)
        {
            auto* dialog = dynamic_cast<CNameDialog*>(NSVostrane::CABCWindow::GetEnumWindow(i));
            if (dialog == nullptr || dialog->IsMarkedForClosing())
                continue;
            SAsked asked;
            char title[256];
            dialog->GetTitle(title);
            asked.fTitle = title;
            char text[NSVostrane::CSingleLineTextEditView::kMaxLength + 1];
            dialog->GetField().GetString(text);
            asked.fName = text;
            NSVostrane::CGlobalRect client;
            dialog->GetClientRect(&client);
            asked.fAt = TPixel{client.fLeft, client.fTop};
            fAsked.push_back(asked);
            if (fOnAsk)
                fOnAsk(*dialog);
            std::optional<std::string> answer;
            if (!fAnswers.empty())
            {
                answer = fAnswers.front();
                fAnswers.pop_front();
            }
            if (!answer)
            {
                Press(NSVostrane::CKeySpec::kEscape, 27);
                return;
            }
            // Typed over the selected name, as a user types a new one.
            if (answer->empty())
                Press(NSVostrane::CKeySpec::kBackspace, 8);
            for (char c : *answer)
                Press(NSVostrane::CKeySpec::kA, c);
            Press(NSVostrane::CKeySpec::kReturn, 13);
            return;
        }
    }

    std::function<void()>& fHook;
    std::function<void()> fSavedHook;
};

} // namespace NSTestSupport
