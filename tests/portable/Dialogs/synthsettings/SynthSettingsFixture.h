#pragma once

// The synth settings dialog against the simulated instrument, all real: the
// editor application headless on its built resources, its own port manager
// and synth object, the instrument at the far end of the fake USB line
// (tests/gui/app/editorendtoend's fixture). The instrument's settings record
// (CSimEditorProtocol::fSettings) is what the dialog opens with and what it
// changes. The dialog is shown at the centre and driven by the application's
// loop passes; the user's clicks and keys are scripted on the desktop.

#include "Vostrane/Core/controls/CCheckBoxView.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/controls/CSingleLineTextEditView.h"
#include "Vostrane/Core/controls/CUpDownButtonView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/widgets/CSingleLineNumberEditView.h"
#include "portable/Dialogs/CDialogSynthSettings.h"
#include "portable/Port/CSynthMap.h"
#include "tests/gui/app/editorendtoend/EditorEndToEndFixture.h"
#include "tests/sim/CSimFlashMemory.h"
#include "tests/sim/SimFrames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace NSSynthSettingsTest
{

using NSVostrane::CABCWindow;
using NSVostrane::s16;

// USB HID usage of the Tab key.
constexpr std::uint16_t kTabUsage = 43;

class SynthSettingsFixture : public NSEditorEndToEndTest::EditorEndToEndFixture
{
protected:
    // The instrument's settings: a name, and values away from the defaults.
    void SetUp() override
    {
        EditorEndToEndFixture::SetUp();
        CSynthMap& s = fProtocol.fSettings;
        s.SetName("Velorix");
        for (unsigned char slot = 0; slot < 4; ++slot)
        {
            s.SetChannel(CSynthMap::TSlot(slot), static_cast<std::uint8_t>(slot * 2));
            s.SetMidiEnabled(CSynthMap::TSlot(slot), true);
        }
        s.SetMIDIGlobalChannel(15);
        s.SetMIDISysExId(3);
        s.SetMIDICtrlMode(static_cast<CSynthMap::ESndRecMode>(2));
        s.SetMIDIProgramChangeMode(static_cast<CSynthMap::ESndRecMode>(1));
        s.SetTranspose(2);
        s.SetMasterTune(-30);
        s.SetControlPedalGain(4);
        s.SetOctShift(0);
        s.EnableOctShift(true);
        fInitial = s;
    }

    // Plugs the instrument in, waits until the editor is in step with it,
    // then shows the dialog for its port.
    void Open()
    {
        Plug();
        ASSERT_TRUE(Synchronised());
        Show();
    }
    // A new dialog for the instrument's port, shown at the centre of the
    // screen; what the instrument received before is forgotten.
    void Show()
    {
        fProtocol.ClearReceived();
        fDialog = CABCWindow::Adopt(std::make_unique<CDialogSynthSettings>(
            fEditor.get(), CDialogSynthSettings::TPortNumber(CSimSynthRig::kPort)));
        fDialog->PrimeAtCentre();
        Pass();
    }

    bool IsOpen() const { return CABCWindow::IsWindow(fDialog) && !fDialog->IsMarkedForClosing(); }
    CDialogSynthSettings& Dialog() const { return *fDialog; }
    CDialogSynthSettings::SValues const& Values() const { return fDialog->GetEditedValues(); }

    // The settings messages the instrument received since the dialog opened.
    std::size_t SettingsSent() const
    {
        return fProtocol.ReceivedMolecules(CSynthMap::kCommand).size();
    }

    // ---- The loop
    // One loop pass, then, with the instrument's port open, the wait until
    // the port's receive thread has taken all the instrument sent: the
    // headless clock runs ahead of that thread, and an answer it has not
    // taken would time out.
    void Loop()
    {
        fEditor->DriveCompleteEventLoop();
        if (fPlugged && CPortManager::gManager != nullptr &&
            CPortManager::gManager->GetPortType(CSimSynthRig::kPort) != Port::kDisabled)
            fInstrument.WaitForBlockedInterruptRead();
    }
    // Loop passes with the clock moved on past the idle rate, after a
    // scripted event.
    void Settled()
    {
        for (int i = 0; i < 3; ++i)
        {
            fClock.AdvanceTicks(4);
            Loop();
        }
    }

    // ---- The user
    // A left click at a point of the dialog, pressed and released.
    void ClickAt(s16 x, s16 y)
    {
        fClock.AdvanceTicks(60);
        fSystem->Script(NSTestSupport::MotionEventAt(*fDialog, x, y));
        // Released while the control tracks the press.
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*fDialog, true, x, y));
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*fDialog, false, x, y),
                        fClock.Ticks() + 2);
        Settled();
    }
    void Click(NSVostrane::CView const& view)
    {
        const NSVostrane::CLocalRect r = view.GetRect();
        ClickAt(static_cast<s16>((r.fLeft + r.fRight) / 2),
                static_cast<s16>((r.fTop + r.fBottom) / 2));
    }
    // The upper arrow (step +1) or the lower one (step -1).
    void Step(NSVostrane::CUpDownButtonView const& arrows, int step)
    {
        const NSVostrane::CLocalRect r = arrows.GetRect();
        const int quarter = r.GetHeight() / 4;
        ClickAt(static_cast<s16>((r.fLeft + r.fRight) / 2),
                static_cast<s16>(step > 0 ? r.fTop + quarter : r.fBottom - quarter));
    }
    // The field clicked into, its text selected (as a drag over it does).
    void Select(NSVostrane::CSingleLineTextEditView& field)
    {
        Click(field);
        field.SelectAll();
    }
    // Text typed on the keyboard, each character a key pressed and released.
    void Type(std::string const& text)
    {
        for (char c : text)
        {
            NSPlatform::SInputEvent in;
            in.type = NSPlatform::SInputEvent::EType::kKey;
            in.pressed = true;
            in.key = Usage(c);
            in.text = std::string(1, c);
            fSystem->Script(in);
            in.pressed = false;
            in.text.clear();
            fSystem->Script(in);
        }
        // A loop pass takes one event.
        for (std::size_t i = 0; i < 2 * text.size() + 4; ++i)
            Loop();
        Settled();
    }
    // The USB HID usage of the key that types the character (US layout).
    static std::uint16_t Usage(char c)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 'a' && u <= 'z')
            return static_cast<std::uint16_t>(4 + u - 'a');
        if (u >= 'A' && u <= 'Z')
            return static_cast<std::uint16_t>(4 + u - 'A');
        if (u >= '1' && u <= '9')
            return static_cast<std::uint16_t>(30 + u - '1');
        switch (c)
        {
        case '0':
            return 39;
        case ' ':
            return 44;
        case '-':
            return 45;
        case '\\':
            return 49;
        case '~':
            return 53;
        default:
            return 56; // the slash key, for anything else
        }
    }
    void Tab()
    {
        ScriptKey(kTabUsage, 0);
        Settled();
    }

    // ---- What shows
    static std::string Text(NSVostrane::CSingleLineTextEditView const& field)
    {
        char text[NSVostrane::CSingleLineTextEditView::kMaxLength + 1] = {};
        field.GetString(text);
        return text;
    }
    static std::string Text(NSVostrane::CStaticTextView const& label)
    {
        std::vector<char> text(NSVostrane::CStaticTextView::kMaxStringLength + 1);
        label.GetString(text.data());
        return text.data();
    }

    // ---- The instrument on its own
    // A message of the instrument for no slot, outside any session; an
    // answer carries the response flag.
    void SendFromInstrument(std::vector<std::uint8_t> const& data, bool answer = false)
    {
        constexpr std::uint8_t kMessageType = 0x01;
        constexpr std::uint8_t kNoSlot = 4;
        constexpr std::uint8_t kResponseFlag = 0x08;
        fInstrument.Send(NSSim::MakeMessage(
            kMessageType, static_cast<std::uint8_t>(kNoSlot | (answer ? kResponseFlag : 0)),
            CSimEditorProtocol::kVoidSession, data));
    }
    // The instrument's settings as changed on its own panel.
    void SendSettings() { SendFromInstrument(fProtocol.SettingsData()); }

    CSynthMap fInitial;
    CDialogSynthSettings* fDialog = nullptr; // the window list owns it
};

} // namespace NSSynthSettingsTest
