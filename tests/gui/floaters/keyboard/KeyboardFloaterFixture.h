#pragma once

// The virtual keyboard floater on the headless desktop of a running editor
// test application (the floaters' fixture: preferences, patch windows,
// alerts answered), opened through its window toggler as the menu command
// opens it, with the simulated instrument connected on demand and its first
// slot focused. The user's clicks are scripted on the desktop's input.

#include "Vostrane/Core/windows/CWindowToggler.h"
#include "gui/floaters/keyboard/CKeyboardFloater.h"
#include "messages/synth/CMPlayNote.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"
#include "tests/portable/Dialogs/floaters/FloaterFixture.h"
#include "tests/support/ScriptedMouse.h"

#include <utility>
#include <vector>

namespace NSKeyboardFloaterTest
{

using NSVostrane::CGlobalRect;
using NSVostrane::s16;
using NSVostrane::u8;
using TKeyboardToggler = NSVostrane::CWindowToggler<CKeyboardFloater>;

class KeyboardFloaterFixture : public NSFloaterTest::FloaterFixture
{
protected:
    // Played note: on (true) or off, and the note.
    using TPlayed = std::pair<bool, u8>;

    // The floater with content `width` x 50 (the picture centred), drawn.
    CKeyboardFloater& OpenKeyboard(s16 width = CKeyboardBmp::kWidth)
    {
        TKeyboardToggler::Open();
        CKeyboardFloater& floater = *TKeyboardToggler::GetFloater();
        Resize(floater, width);
        return floater;
    }

    // Its command closes it; the window goes at the next closing pass.
    void CloseKeyboard()
    {
        TKeyboardToggler::Toggle();
        for (int i = 0; i < 50 && TKeyboardToggler::GetFloater() != nullptr; ++i)
            Pump();
        ASSERT_EQ(TKeyboardToggler::GetFloater(), nullptr);
    }

    // Content `width` x 50; a width past the floater's limit as a window
    // manager that ignores the limits imposes it.
    void Resize(CKeyboardFloater& floater, s16 width)
    {
        if (width > CKeyboardFloater::kMaxWidth)
            floater.GetNative()->SetSizeLimits(1, 1, 32767, 32767);
        const CGlobalRect client(40, 500, static_cast<s16>(40 + width), 550);
        CGlobalRect frame;
        floater.ClientToFrame(&client, &frame);
        floater.Position(&frame);
        floater.Select();
        Pump(2);
    }

    // The simulated instrument, its first slot focused.
    CSynth& Connect()
    {
        fSlotRig = std::make_unique<NSTestSupport::CSynthSlotRig>(fClock);
        CPortManager& ports = fSlotRig->Rig().Manager();
        ports.SetFocusedSlot(CSimSynthRig::kPort, CPortManager::TSlotNumber(0));
        EXPECT_TRUE(ports.DoesSlotFocusExist());
        fSlotRig->Forget();
        return fSlotRig->Synth();
    }

    // The mouse goes down (or up) on the picture at a point of its own; then
    // the synth sends what it was asked, as the running editor's idle has it
    // do, unless `settle` is false (the instrument's passes move the clock).
    void MouseOnPicture(CKeyboardFloater& floater, bool down, int x, int y, bool settle = true)
    {
        const NSVostrane::CLocalRect r = floater.Keyboard().GetRect();
        fSystem->Script(NSTestSupport::LeftButtonEventAt(
            floater, down, static_cast<s16>(r.fLeft + x), static_cast<s16>(r.fTop + y)));
        TakeInput();
        if (settle)
            Settle();
    }

    // The synth sends what it was asked (nothing without the instrument).
    void Settle()
    {
        if (fSlotRig != nullptr)
            fSlotRig->SettleEdits();
    }

    // A click in the middle of the view, long after the last one (no
    // double click); then the synth sends what it was asked.
    void ClickOn(NSVostrane::CView const& view)
    {
        fClock.AdvanceTicks(60);
        const NSVostrane::CLocalRect r = view.GetRect();
        const auto x = static_cast<s16>((r.fLeft + r.fRight) / 2);
        const auto y = static_cast<s16>((r.fTop + r.fBottom) / 2);
        CKeyboardFloater& floater = *TKeyboardToggler::GetFloater();
        fSystem->Script(NSTestSupport::LeftButtonEventAt(floater, true, x, y));
        fSystem->Script(NSTestSupport::LeftButtonEventAt(floater, false, x, y));
        TakeInput();
        Settle();
    }

    // The loop takes in every scripted event.
    void TakeInput()
    {
        for (int i = 0; i < 100 && fSystem->HasScriptedInput(); ++i)
            Pump();
        Pump();
    }

    // The play-note messages the instrument received since the last call
    // (or the connection), once the synth has sent what it was asked.
    std::vector<TPlayed> Played()
    {
        std::vector<TPlayed> played;
        for (auto const& frame : fSlotRig->Received())
            for (auto const& molecule : frame.fMolecules)
                if (molecule.size() == 3 && molecule[0] == CMPlayNote::kCommand)
                    played.emplace_back(molecule[1] == CMPlayNote::kNoteOn, molecule[2]);
        fSlotRig->Forget();
        return played;
    }
};

} // namespace NSKeyboardFloaterTest
