/*
 * Gives the window tests a desktop without a screen, whose time is a clock that the test controls.
 * Static helpers build input events, which a test passes to the system's Script; the drain helpers
 * then pull out the resulting records with a timeout of zero. Positions are given to the helpers
 * as h, v but stored in SPoint as v, h.
 */
#pragma once

#include "platform/clock/CHeadlessClock.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A headless desktop on its own clock, with helpers to script input.
class HeadlessFixture : public ::testing::Test
{
protected:
    // Must stay declared before fSystem, which is constructed with it: members are initialised in
    // the order of declaration and destroyed in reverse.
    NSPlatform::CHeadlessClock fClock;
    NSPlatform::CHeadlessWindowSystem fSystem{fClock};

    std::unique_ptr<NSPlatform::CNativeWindow>
    Window(NSPlatform::SRect bounds,
           NSPlatform::EWindowKind kind = NSPlatform::EWindowKind::kDocument, bool show = true)
    {
        NSPlatform::SWindowSpec spec;
        spec.kind = kind;
        spec.bounds = bounds;
        spec.title = "Test";
        auto w = fSystem.NewWindow(spec);
        // Showing a window can queue records of its own, so tests that count records usually drain
        // before they script input. The caller owns the window.
        if (show)
            w->Show();
        return w;
    }

    static NSPlatform::SInputEvent Key(std::uint16_t hid, bool pressed, std::uint8_t mods = 0,
                                       std::string text = {}, bool repeat = false)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kKey;
        in.key = hid;
        in.pressed = pressed;
        in.modifiers = mods;
        in.text = std::move(text);
        // Marks a press as the repeat of a held key, which the system reports as kAutoKey instead
        // of kKeyDown.
        in.repeat = repeat;
        return in;
    }

    static NSPlatform::SInputEvent Button(std::uint8_t button, bool pressed, std::int16_t h,
                                          std::int16_t v, std::uint8_t mods = 0)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseButton;
        in.button = button;
        in.pressed = pressed;
        in.position = NSPlatform::SPoint{v, h};
        in.modifiers = mods;
        return in;
    }

    static NSPlatform::SInputEvent Motion(std::int16_t h, std::int16_t v, std::int16_t dh = 0,
                                          std::int16_t dv = 0)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        in.position = NSPlatform::SPoint{v, h};
        // The deltas default to zero; the position alone is enough for the system to work out a
        // drag.
        in.motion = NSPlatform::SPoint{dv, dh};
        return in;
    }

    static NSPlatform::SInputEvent Of(NSPlatform::SInputEvent::EType type,
                                      NSPlatform::CNativeWindow* window)
    {
        NSPlatform::SInputEvent in;
        in.type = type;
        // The event only borrows the window, which can be destroyed while the event still waits in
        // the script.
        in.window = window;
        return in;
    }

    // Every record that comes without waiting.
    std::vector<NSPlatform::SEventRecord> Drain(std::uint16_t mask = NSPlatform::kEveryEventMask)
    {
        std::vector<NSPlatform::SEventRecord> out;
        NSPlatform::SEventRecord r;
        // The loop ends at the first wait that returns false. Input scripted for a later tick
        // stays where it is, because a timeout of zero does not move the clock.
        while (fSystem.WaitNextEvent(mask, 0, r))
            out.push_back(r);
        return out;
    }

    // The records that come without waiting, less update events.
    std::vector<NSPlatform::SEventRecord> DrainInput()
    {
        using namespace NSPlatform;
        // Update events are masked out, not removed, so they stay queued.
        return Drain(kEveryEventMask & ~EventMaskBit(EEventKind::kUpdate));
    }
};
