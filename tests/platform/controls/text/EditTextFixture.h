#pragma once

#include "platform/controls/CEditTextControl.h"
#include "tests/support/ControlWindowFixture.h"

#include <string>

// A headless modal window (content at global kLeft, kTop) holding edit
// texts, with scripted typing and clicks in window-local coordinates.
class EditTextFixture : public ControlWindowFixture
{
protected:
    EditTextFixture() : ControlWindowFixture(NSPlatform::EWindowKind::kModal, 400, 300) {}

    // USB HID usages of the keys used.
    static constexpr std::uint16_t kA = 4, kReturn = 40, kBackspace = 42, kHome = 74, kDelete = 76,
                                   kEnd = 77, kRight = 79, kLeftArrow = 80, kDown = 81, kUp = 82;

    NSPlatform::CEditTextControl* Edit(NSPlatform::SRect bounds, bool focus = true)
    {
        NSPlatform::SControlSpec spec;
        spec.procID = NSPlatform::kEditTextProc;
        spec.bounds = bounds;
        auto* edit = dynamic_cast<NSPlatform::CEditTextControl*>(Controls().NewControl(spec));
        if (edit && focus)
            Controls().SetFocus(edit, NSPlatform::kControlFocusNextPart, true);
        return edit;
    }

    // One key pressed and released; its key-down record goes to the focused
    // control. Returns the part that took it.
    NSPlatform::ControlPart Key(std::uint16_t hid, std::uint8_t modifiers = 0,
                                std::string text = {})
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kKey;
        in.key = hid;
        in.pressed = true;
        in.modifiers = modifiers;
        in.text = std::move(text);
        fSystem.Script(in);
        in.pressed = false;
        in.text.clear();
        fSystem.Script(in);
        NSPlatform::ControlPart part = NSPlatform::kControlNoPart;
        NSPlatform::SEventRecord r;
        // Update records would come again and again: nothing here draws.
        const std::uint16_t mask = NSPlatform::kEveryEventMask &
                                   ~NSPlatform::EventMaskBit(NSPlatform::EEventKind::kUpdate);
        while (fSystem.WaitNextEvent(mask, 0, r))
            if (r.what == NSPlatform::EEventKind::kKeyDown)
                part = Controls().HandleKey(r);
        return part;
    }
    // Types UTF-8 text, one key per character.
    void Type(const std::string& utf8)
    {
        for (std::size_t i = 0; i < utf8.size();)
        {
            std::size_t n = 1;
            while (i + n < utf8.size() && (static_cast<std::uint8_t>(utf8[i + n]) & 0xC0) == 0x80)
                ++n;
            Key(kA, 0, utf8.substr(i, n));
            i += n;
        }
    }

    // A press at (h, v), taken as the event loop takes it, then tracked; the
    // release (and any motion) must be scripted before.
    NSPlatform::ControlPart Track(NSPlatform::CControl& c, int h, int v, std::uint8_t modifiers = 0)
    {
        Press(h, v, modifiers);
        return NSPlatform::CControlTracker::Track(
            c, NSPlatform::SPoint{static_cast<std::int16_t>(v), static_cast<std::int16_t>(h)});
    }

    // The window-local x of the caret position before character `offset`
    // of a single line, plus `dx`.
    static int XAt(const NSPlatform::CEditTextControl& c, std::int32_t offset, int dx = 1)
    {
        return c.TextRect().left - c.ScrollX() + c.Model().Layout().XOf(offset) + dx;
    }
};
