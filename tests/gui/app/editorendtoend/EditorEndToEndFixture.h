#pragma once

// The editor application started headless on its built resource file (the
// menu tests' fixture: commands, scripted file dialogs, the recent files),
// with the simulated instrument ready to be plugged into the fake USB
// transport that the application's own port manager opens. The user's mouse
// and keys are scripted on the headless window system and reach the windows
// through the application's event loop; every wait is a bounded number of
// loop passes on the headless clock.

#include "Vostrane/Core/windows/CWindowToggler.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/floaters/keyboard/CKeyboardFloater.h"
#include "messages/stream/CRC.h"
#include "platform/usb/CFakeUsbService.h"
#include "platform/window/SInputEvent.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Modules/SModuleTypeEntry.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/items/CPnlKnobABC.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"
#include "portable/Utility/NamedRanges.h"
#include "tests/gui/app/editormenus/EditorMenuFixture.h"
#include "tests/portable/Panel/menus/CMenuPicker.h"
#include "tests/sim/CSimClock.h"
#include "tests/sim/CSimEditorProtocol.h"
#include "tests/sim/CSimInstrument.h"
#include "tests/sim/CSimSynthRig.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/CSynthSlotRig.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ScriptedMouse.h"
#include "usb/CUSBManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NSEditorEndToEndTest
{

using NSVostrane::s16;
using NSVostrane::u8;

// USB HID usages of the letter keys the user presses with Ctrl.
constexpr std::uint16_t kOUsage = 18;
constexpr std::uint16_t kSUsage = 22;
constexpr std::uint16_t kWUsage = 26;
constexpr std::uint16_t kYUsage = 28;
constexpr std::uint16_t kZUsage = 29;
// The Insert item of a canvas's context menu.
constexpr NSVostrane::u16 kInsertItem = 4;
// Loop passes a step may take before the test gives up on it.
constexpr int kMaxPasses = 2000;

class EditorEndToEndFixture : public NSEditorMenuTest::EditorMenuFixture
{
protected:
    void SetUp() override
    {
        // The menu fixture's start, with a USB service whose devices the
        // test plugs in.
        NSEditorAppTest::EditorAppFixture::SetUp();
        CRC_Init();
        fInstrument.SetEditorSide([this](NSSim::SHostFrame const& frame)
                                  { return fProtocol.Frame(frame); });
        CUSBManager::InstallServiceMaker(
            [this](std::uint16_t, std::uint16_t)
            {
                auto service = std::make_unique<NSPlatform::CFakeUsbService>();
                fService = service.get();
                return service;
            });
        MakeApp().StartRunning();
        // A first start opens the virtual keyboard, a floating window that
        // stands before every other one and takes the keys typed there; the
        // tests type into the windows they open, so it goes.
        if (NSVostrane::CWindowToggler<CKeyboardFloater>::GetFloater() != nullptr)
            NSVostrane::CWindowToggler<CKeyboardFloater>::Toggle();
        NSVostrane::CABCWindow::CloseAllMarkedForClosing();
        fAnswerer->fWhileOpen = [this](int) { fAlertTexts.push_back(OpenAlertTexts()); };
        // A knob follows the pointer's vertical moves, whatever the
        // preferences say.
        fMouseMode = CPnlKnobABC::gMouseMode;
        CPnlKnobABC::gMouseMode = CPnlKnobABC::kVerticalDrag;
    }

    void TearDown() override
    {
        CPnlKnobABC::gMouseMode = fMouseMode;
        EditorMenuFixture::TearDown();
    }

    // ---- Documents
    // The fixture patch (CPatchWindowHost's content: modules and cables in
    // both areas) written as a document into the folder under its file
    // system (UTF-8) name; answers its path.
    static std::string WriteFixture(CTempFolder const& folder, std::string const& name)
    {
        CPatch patch(false, nullptr);
        patch.ClearAllDirtyFlags();
        NSTestSupport::CPatchWindowHost::FillFixture(patch);
        patch.ClearAllDirtyFlags();
        const NSPlatform::SFileSpec file{folder.Path(), name};
        if (!patch.SaveToFile(NSVostrane::CFileSpec(&file)))
            ADD_FAILURE() << "the fixture document is not written";
        return file.Path();
    }

    // ---- Waiting
    // One idle pass of the application; with the instrument's port open,
    // then the wait until the port's receive thread has taken all the
    // instrument sent.
    void Pass()
    {
        IdlePass();
        if (fPlugged && CPortManager::gManager != nullptr &&
            CPortManager::gManager->GetPortType(CSimSynthRig::kPort) != Port::kDisabled)
            fInstrument.WaitForBlockedInterruptRead();
    }
    // Passes until the condition holds (bounded); whether it held.
    bool PassUntil(std::function<bool()> const& condition)
    {
        for (int pass = 0; pass < kMaxPasses && !HasFatalFailure(); ++pass)
        {
            if (condition())
                return true;
            Pass();
        }
        return condition();
    }

    // ---- The instrument
    void Plug()
    {
        ASSERT_NE(fService, nullptr) << "the application opened no USB service";
        fInstrument.PlugInto(*fService);
        fPlugged = true;
    }
    // Passes until the editor has synchronised with the instrument: it sent
    // the release of the editor-sync lock, and the answer is taken.
    bool Synchronised()
    {
        const bool unlocked = PassUntil(
            [this]
            {
                auto const& received = fProtocol.Received();
                return !received.empty() &&
                       received.back().fFrame.fData == std::vector<std::uint8_t>{0x7D, 0x00};
            });
        Pass();
        return unlocked;
    }
    // Passes until a pass sends nothing but the clean-up's requests and no
    // user bubble awaits its answer: every edit has reached the instrument.
    bool EditsSettled()
    {
        for (int pass = 0; pass < kMaxPasses; ++pass)
        {
            const std::size_t before = fProtocol.Received().size();
            Pass();
            auto const& received = fProtocol.Received();
            const bool edits =
                std::any_of(received.begin() + static_cast<std::ptrdiff_t>(before), received.end(),
                            [](CSimEditorProtocol::SReceived const& r)
                            { return !NSTestSupport::CSynthSlotRig::IsCleanUp(r); });
            CSynth const* synth = CPortManager::gManager->GetSynth(CSimSynthRig::kPort);
            if (!edits && synth != nullptr && !synth->IsSynthLocked())
                return true;
        }
        return false;
    }

    // ---- The user's mouse and keys
    // Loop passes with the clock moved on past the idle rate, after a
    // scripted event.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
        {
            fClock.AdvanceTicks(4);
            fEditor->DriveCompleteEventLoop();
        }
    }
    // Ctrl and the key, pressed and released, left to the loop.
    void ScriptCtrlKey(std::uint16_t usage)
    {
        NSPlatform::SInputEvent key;
        key.type = NSPlatform::SInputEvent::EType::kKey;
        key.key = usage;
        key.modifiers = NSPlatform::kInputCtrl;
        key.pressed = true;
        fSystem->Script(key, fClock.Ticks());
        key.pressed = false;
        fSystem->Script(key, fClock.Ticks() + 1);
    }
    // Ctrl and the key pressed and released, then the passes that handle
    // them.
    void CtrlKey(std::uint16_t usage)
    {
        ScriptCtrlKey(usage);
        for (int i = 0; i < 4; ++i)
            Pass();
    }

    // A module of the catalogue type inserted from the context menu of the
    // window's voice canvas: a right click on the place, Insert, the type's
    // category and the type (the menu picked as the user picks it, while
    // the menu tracks), then a click on the same place, where the module
    // the clipboard places drops.
    void InsertFromCanvasMenu(CPatchView& window, u8 type, NSVostrane::CLocalPoint at)
    {
        SModuleTypeEntry const* entry = nullptr;
        for (SModuleTypeEntry const& e : ModuleCatalogue::Types())
            if (e.type == type)
                entry = &e;
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->category, SModuleTypeEntry::kNone);
        fClock.AdvanceTicks(60);
        fSystem->Script(NSTestSupport::MotionEventAt(window, at.fX, at.fY));
        Settle();
        {
            NSMenusTest::CMenuPicker picker(*fSystem, "Canvas",
                                            {kInsertItem, entry->category, entry->toolbarIndex});
            NSPlatform::SInputEvent right =
                NSTestSupport::LeftButtonEventAt(window, true, at.fX, at.fY);
            right.button = NSPlatform::kInputRightButton;
            fSystem->Script(right);
            right.pressed = false;
            fSystem->Script(right);
            Settle();
            ASSERT_TRUE(picker.Clicked()) << "the Insert item was not chosen";
        }
        fClock.AdvanceTicks(60);
        fSystem->Script(NSTestSupport::MotionEventAt(window, at.fX, at.fY));
        Settle();
        fSystem->Script(NSTestSupport::LeftButtonEventAt(window, true, at.fX, at.fY));
        Settle();
        fSystem->Script(NSTestSupport::LeftButtonEventAt(window, false, at.fX, at.fY));
        Settle();
    }

    // A window-local point of the voice canvas's column 2, halfway down its
    // visible part: no module of the fixture lies there.
    static NSVostrane::CLocalPoint FreePlace(CPatchView& window)
    {
        CPatchBackground const& canvas = *window.GetBkg(NSFile_V7::kVoiceArea);
        const NSVostrane::CLocalRect inner = canvas.GetInnerRect();
        const NSVostrane::CLocalRect outer = canvas.GetOuterRect();
        EXPECT_GT(outer.fRight, inner.fLeft + 2 * CPanel::kWidthQuant + 100) << "column 2 shows";
        return NSVostrane::CLocalPoint(
            static_cast<s16>(inner.fLeft + 2 * CPanel::kWidthQuant + 100),
            static_cast<s16>(outer.fTop + outer.GetHeight() / 2));
    }

    // How many modules of the type the patch's voice area holds.
    static int CountModules(CPatch& patch, u8 type)
    {
        int count = 0;
        for (CModule* module : patch.GetPatchData(NSFile_V7::kVoiceArea))
            count += module->GetType() == type ? 1 : 0;
        return count;
    }

    // The first knob (control 0) of a voice area module's panel.
    static CPnlControl* Knob(CPatch& patch, u8 module)
    {
        CModule* found = patch.GetPatchData(NSFile_V7::kVoiceArea).GetModule(module);
        if (found == nullptr || found->GetPanel() == nullptr)
            return nullptr;
        return found->GetPanel()->GetControl(0);
    }
    static u8 KnobValue(CPatch& patch, u8 module)
    {
        return patch.GetPatchData(NSFile_V7::kVoiceArea)
            .GetModule(module)
            ->GetParamValue(0, patch.GetFocusedParamSetting());
    }

    // The knob dragged up by `up` pixels in its patch window: pointer over
    // it, button down, a relative move up (the knob hides the pointer and
    // follows relative motion), button up.
    void DragKnobUp(CPatchView& window, CPnlControl& knob, s16 up)
    {
        const NSVostrane::CLocalRect r = knob.GetRect();
        const s16 x = static_cast<s16>(r.fLeft + r.GetWidth() / 2);
        const s16 y = static_cast<s16>(r.fTop + r.GetHeight() / 2);
        fClock.AdvanceTicks(60);
        fSystem->Script(NSTestSupport::MotionEventAt(window, x, y));
        Settle();
        fSystem->Script(NSTestSupport::LeftButtonEventAt(window, true, x, y));
        Settle();
        NSPlatform::SInputEvent move;
        move.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        move.motion = NSPlatform::SPoint{static_cast<std::int16_t>(-up), 0};
        move.position = fSystem->MousePosition();
        fSystem->Script(move);
        Settle();
        fSystem->Script(NSTestSupport::LeftButtonEvent(false, fSystem->MousePosition()));
        Settle();
    }

    CTempFolder fFixtures;
    CSimClock fSimClock{fClock};
    CSimInstrument fInstrument{fSimClock};
    CSimEditorProtocol fProtocol;
    NSPlatform::CFakeUsbService* fService = nullptr; // the USB layer owns it
    bool fPlugged = false;
    CPnlKnobABC::EMouseMode fMouseMode = CPnlKnobABC::kCircular;
};

} // namespace NSEditorEndToEndTest
