#pragma once

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/views/CIconView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "tests/support/CScriptedViewClick.h"

#include <functional>
#include <string>
#include <vector>

// Answers the alerts a test's program shows while a connected instrument
// runs, so that an alert's modal loop never holds the test. Pass() belongs in
// the application's idle: an alert's loop idles too, so the answer comes from
// inside it. Every alert is recorded at its first pass: "[STOP]" or "[?]"
// for its icon, its message as shown (without the blank a single text ends
// with), and, when asked, its button titles each in brackets. Then it is
// either closed at once, or its default button is clicked passesBeforeClick
// passes later, as a user clicks it. Main thread only.
class CAlertAnswerer
{
public:
    enum class EButtons
    {
        kLeftOut,
        kRecorded
    };
    // passesBeforeClick 0: closed at its first pass, without a click.
    CAlertAnswerer(NSPlatform::CHeadlessWindowSystem& system,
                   const NSPlatform::CHeadlessClock& clock, int passesBeforeClick, EButtons buttons)
        : fSystem(system), fClock(clock), fPassesBeforeClick(passesBeforeClick), fButtons(buttons)
    {
    }

    // Runs at an alert's first pass, with its index in Shown(), before it is
    // answered.
    std::function<void(int)> fWhileOpen;

    const std::vector<std::string>& Shown() const { return fShown; }
    void Forget() { fShown.clear(); }

    void Pass()
    {
        using NSVostrane::CABCWindow;
        for (NSVostrane::u16 i = 0; i < CABCWindow::CountWindows(); ++i)
        {
            auto* box = dynamic_cast<NSVostrane::CAlertBox*>(CABCWindow::GetEnumWindow(i));
            if (box == nullptr || box->IsMarkedForClosing())
                continue;
            char title[256] = {};
            box->GetTitle(title);
            if (std::string(title) != kSeenTitle)
            {
                box->SetTitle(kSeenTitle);
                fPassesOpen = 0;
                fShown.push_back(Describe(*box));
                if (fWhileOpen)
                    fWhileOpen(static_cast<int>(fShown.size()) - 1);
                if (fPassesBeforeClick == 0)
                {
                    box->MarkForClosing();
                    continue;
                }
                return;
            }
            ++fPassesOpen;
            if (fPassesOpen == fPassesBeforeClick)
                NSTestSupport::CScriptedViewClick::Script(fSystem, fClock, *box->GetButton(0));
            // A click that did not answer fails the test instead of hanging
            // it in the alert's loop.
            if (fPassesOpen > kMaxPassesOpen)
                box->MarkForClosing();
            return;
        }
    }

private:
    // The title a seen alert box is given, to tell it from the next one.
    static constexpr const char* kSeenTitle = "seen by the test";
    static constexpr int kMaxPassesOpen = 1000;

    std::string Describe(const NSVostrane::CAlertBox& box) const
    {
        std::string shown =
            box.GetIconView()->GetIcon() == NSVostrane::CIconView::kStop ? "[STOP]" : "[?]";
        std::vector<char> text(NSVostrane::CStaticTextView::kMaxStringLength + 1);
        box.GetText(0)->GetString(text.data());
        std::string message = text.data();
        message.erase(message.find_last_not_of(' ') + 1);
        shown += message;
        if (fButtons == EButtons::kRecorded)
            for (int i = 0; i < 3; ++i)
            {
                if (box.GetButton(i) == nullptr)
                    continue;
                char title[256] = {};
                box.GetButton(i)->GetTitle(title);
                shown += std::string("[") + title + "]";
            }
        return shown;
    }

    NSPlatform::CHeadlessWindowSystem& fSystem;
    const NSPlatform::CHeadlessClock& fClock;
    const int fPassesBeforeClick;
    const EButtons fButtons;
    std::vector<std::string> fShown;
    int fPassesOpen = 0;
};
