#pragma once

#include "platform/clock/CHeadlessClock.h"
#include "platform/controls/CControlList.h"
#include "platform/controls/CControlTracker.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

// A headless desktop with one shown window of the given kind and content
// size, whose content starts at global (kLeft, kTop), for the tests of the
// control toolkit: scripted mouse input in window-local coordinates and the
// window's pixels. The tracking pump is cleared after each test.
class ControlWindowFixture : public ::testing::Test
{
protected:
    static constexpr std::int16_t kLeft = 100, kTop = 50;

    ControlWindowFixture(NSPlatform::EWindowKind kind, int width, int height)
        : fKind(kind), fWidth(width), fHeight(height)
    {
    }

    NSPlatform::CHeadlessClock fClock;
    NSPlatform::CHeadlessWindowSystem fSystem{fClock};
    std::unique_ptr<NSPlatform::CNativeWindow> fWindow;

    void SetUp() override
    {
        NSPlatform::CWindowSystem::Install(&fSystem);
        NSPlatform::SWindowSpec spec;
        spec.kind = fKind;
        spec.bounds = NSPlatform::SRect{kTop, kLeft, static_cast<std::int16_t>(kTop + fHeight),
                                        static_cast<std::int16_t>(kLeft + fWidth)};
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

    // Window-local (h, v) as a global input position.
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

    // Presses at (h, v) now and takes the mouse-down record, as the event
    // loop does before it tracks.
    void Press(int h, int v, std::uint8_t modifiers = 0)
    {
        fSystem.Script(Button(true, h, v, modifiers));
        NSPlatform::SEventRecord r;
        ASSERT_TRUE(fSystem.WaitNextEvent(
            NSPlatform::EventMaskBit(NSPlatform::EEventKind::kMouseDown), 0, r));
    }
    // Scripts input `ticks` after now.
    void At(std::uint32_t ticks, const NSPlatform::SInputEvent& in)
    {
        fSystem.Script(in, fClock.Ticks() + ticks);
    }

    NSPlatform::SColor Pixel(int h, int v) const { return fWindow->Surface().GetPixel(h, v); }

private:
    NSPlatform::EWindowKind fKind;
    int fWidth;
    int fHeight;
};
