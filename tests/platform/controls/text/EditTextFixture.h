#pragma once

#include "platform/clock/CHeadlessClock.h"
#include "platform/controls/CControlList.h"
#include "platform/controls/CControlTracker.h"
#include "platform/controls/CEditTextControl.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A headless window (content at global kLeft, kTop) holding edit texts, with
// scripted typing and clicks in window-local coordinates.
class EditTextFixture : public ::testing::Test
{
protected:
    static constexpr std::int16_t kLeft = 100, kTop = 50;
    // USB HID usages of the keys used.
    static constexpr std::uint16_t kA = 4, kReturn = 40, kBackspace = 42, kHome = 74, kDelete = 76,
                                   kEnd = 77, kRight = 79, kLeftArrow = 80, kDown = 81, kUp = 82;

    NSPlatform::CHeadlessClock fClock;
    NSPlatform::CHeadlessWindowSystem fSystem{fClock};
    std::unique_ptr<NSPlatform::CNativeWindow> fWindow;

    void SetUp() override
    {
        NSPlatform::CWindowSystem::Install(&fSystem);
        NSPlatform::SWindowSpec spec;
        spec.kind = NSPlatform::EWindowKind::kModal;
        spec.bounds = NSPlatform::SRect{kTop, kLeft, kTop + 300, kLeft + 400};
        fWindow = fSystem.NewWindow(spec);
        fWindow->Show();
    }

    void TearDown() override
    {
        NSPlatform::CControlTracker::SetPump({});
        fWindow.reset();
        NSPlatform::CWindowSystem::Install(nullptr);
    }

    NSPlatform::CControlList& Controls() { return fWindow->Controls(); }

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

    static NSPlatform::SInputEvent Button(bool pressed, int h, int v, std::uint8_t modifiers = 0)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseButton;
        in.button = NSPlatform::kInputLeftButton;
        in.pressed = pressed;
        in.modifiers = modifiers;
        in.position = NSPlatform::SPoint{static_cast<std::int16_t>(kTop + v),
                                         static_cast<std::int16_t>(kLeft + h)};
        return in;
    }
    static NSPlatform::SInputEvent Motion(int h, int v)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        in.position = NSPlatform::SPoint{static_cast<std::int16_t>(kTop + v),
                                         static_cast<std::int16_t>(kLeft + h)};
        return in;
    }
    void At(std::uint32_t ticks, const NSPlatform::SInputEvent& in)
    {
        fSystem.Script(in, fClock.Ticks() + ticks);
    }
    // A press at (h, v), taken as the event loop takes it, then tracked; the
    // release (and any motion) must be scripted before.
    NSPlatform::ControlPart Track(NSPlatform::CControl& c, int h, int v, std::uint8_t modifiers = 0)
    {
        fSystem.Script(Button(true, h, v, modifiers));
        NSPlatform::SEventRecord r;
        EXPECT_TRUE(fSystem.WaitNextEvent(
            NSPlatform::EventMaskBit(NSPlatform::EEventKind::kMouseDown), 0, r));
        return NSPlatform::CControlTracker::Track(
            c, NSPlatform::SPoint{static_cast<std::int16_t>(v), static_cast<std::int16_t>(h)});
    }

    // The window-local x of the caret position before character `offset`
    // of a single line, plus `dx`.
    static int XAt(const NSPlatform::CEditTextControl& c, std::int32_t offset, int dx = 1)
    {
        return c.TextRect().left - c.ScrollX() + c.Model().Layout().XOf(offset) + dx;
    }

    NSPlatform::SColor Pixel(int h, int v) const { return fWindow->Surface().GetPixel(h, v); }
};
