#pragma once

// The main toolbar as the editor makes it: the real application started
// headless (the end-to-end fixture), whose start-up hands its toolbar to the
// framework, and up to two simulated instruments on the fake USB transport
// that the application's own port manager opens. The second instrument's
// frames are waited for on every pass as the first one's are.

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "gui/toolbar/CTBWindow.h"
#include "gui/widgets/CHideableButton.h"
#include "platform/window/SInputEvent.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"
#include "tests/gui/app/editorendtoend/EditorEndToEndFixture.h"
#include "tests/sim/CSimEditorProtocol.h"
#include "tests/sim/CSimInstrument.h"
#include "tests/support/CSynthSlotRig.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace NSTBWindowTest
{

using NSVostrane::s16;
using NSVostrane::u8;
using TPort = CPortManager::TPortNumber;
using TSlot = CPortManager::TSlotNumber;

class TBWindowFixture : public NSEditorEndToEndTest::EditorEndToEndFixture
{
protected:
    static constexpr TPort kFirstPort{0};
    static constexpr TPort kSecondPort{1};

    void TearDown() override
    {
        EditorEndToEndFixture::TearDown();
        fSecond.reset();
    }

    CTBWindow& Toolbar() const { return *CTBWindow::gToolbar; }

    // One pass, waiting for both instruments.
    void Both()
    {
        Pass();
        if (fSecond != nullptr && CPortManager::gManager != nullptr &&
            CPortManager::gManager->GetPortType(kSecondPort) != Port::kDisabled)
            fSecond->WaitForBlockedInterruptRead();
    }
    bool BothUntil(std::function<bool()> const& condition)
    {
        for (int pass = 0; pass < NSEditorEndToEndTest::kMaxPasses && !HasFatalFailure(); ++pass)
        {
            if (condition())
                return true;
            Both();
        }
        return condition();
    }
    // Passes until neither instrument's synth waits for an answer and a
    // pass sends no edit to either.
    bool BothSettled()
    {
        for (int pass = 0; pass < NSEditorEndToEndTest::kMaxPasses && !HasFatalFailure(); ++pass)
        {
            const std::size_t first = fProtocol.Received().size();
            const std::size_t second = fSecondProtocol.Received().size();
            Both();
            bool locked = false;
            for (TPort port : {kFirstPort, kSecondPort})
            {
                CSynth const* synth = CPortManager::gManager->GetSynth(port);
                locked = locked || (synth != nullptr && synth->IsSynthLocked());
            }
            if (!locked && EditsSince(fProtocol, first) == 0 &&
                EditsSince(fSecondProtocol, second) == 0)
                return true;
        }
        return false;
    }
    // Every view shows the model: the set-up pass, the graphics update and a
    // loop pass.
    void Refresh()
    {
        fEditor->ForceSetup();
        fEditor->ForceInvalidate();
        Both();
    }

    // The instrument (the first, or both) plugged in and in step: its synth
    // has its name and no user bubble waits.
    bool Ready(TPort port)
    {
        return BothUntil(
            [port]
            {
                CSynth const* synth = CPortManager::gManager->GetSynth(port);
                return synth != nullptr && synth->IsSynthNameAvailable() &&
                       synth->GetPerformance() != nullptr && !synth->IsSynthLocked();
            });
    }
    void PlugFirst()
    {
        Plug();
        ASSERT_TRUE(Synchronised());
        ASSERT_TRUE(Ready(kFirstPort));
    }
    void PlugSecond()
    {
        fSecond = std::make_unique<CSimInstrument>(fSimClock);
        fSecond->SetEditorSide([this](NSSim::SHostFrame const& frame)
                               { return fSecondProtocol.Frame(frame); });
        fSecond->PlugInto(*fService);
        ASSERT_TRUE(Ready(kSecondPort));
    }

    // A click on the toolbar at a window-local point, with the modifier keys
    // (kInput... bits); the passes that handle it.
    void ClickAt(s16 x, s16 y, std::uint8_t modifiers = 0)
    {
        fClock.AdvanceTicks(60);
        fSystem->Script(NSTestSupport::MotionEventAt(Toolbar(), x, y, modifiers));
        Settle();
        fSystem->Script(NSTestSupport::LeftButtonEventAt(Toolbar(), true, x, y, modifiers));
        Settle();
        fSystem->Script(NSTestSupport::LeftButtonEventAt(Toolbar(), false, x, y, modifiers));
        Settle();
    }
    // The same in the middle of a view of the toolbar.
    void ClickOn(NSVostrane::CView const& view, std::uint8_t modifiers = 0)
    {
        const NSVostrane::CLocalRect r = view.GetRect();
        ClickAt(static_cast<s16>(r.fLeft + r.GetWidth() / 2), static_cast<s16>(r.fBottom - 4),
                modifiers);
    }

    // Frames the instruments received since `from` that are not the
    // clean-up's requests.
    static std::size_t EditsSince(CSimEditorProtocol const& protocol, std::size_t from)
    {
        std::size_t edits = 0;
        auto const& received = protocol.Received();
        for (std::size_t i = from; i < received.size(); ++i)
            edits += NSTestSupport::CSynthSlotRig::IsCleanUp(received[i]) ? 0 : 1;
        return edits;
    }

    CSimEditorProtocol fSecondProtocol;
    std::unique_ptr<CSimInstrument> fSecond;
};

} // namespace NSTBWindowTest
