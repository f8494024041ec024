#pragma once

#include "platform/clock/CHeadlessClock.h"
#include "platform/controls/CControl.h"
#include "platform/controls/CControlList.h"
#include "platform/controls/CControlTracker.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A headless desktop with one shown window whose content starts at global
// (kLeft, kTop), and helpers to make controls and script clicks.
class ControlsFixture : public ::testing::Test
{
protected:
    static constexpr std::int16_t kLeft = 100, kTop = 50;

    NSPlatform::CHeadlessClock fClock;
    NSPlatform::CHeadlessWindowSystem fSystem{fClock};
    std::unique_ptr<NSPlatform::CNativeWindow> fWindow;

    void SetUp() override
    {
        NSPlatform::CWindowSystem::Install(&fSystem);
        NSPlatform::SWindowSpec spec;
        spec.kind = NSPlatform::EWindowKind::kModal;
        spec.bounds = NSPlatform::SRect{kTop, kLeft, kTop + 200, kLeft + 300};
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

    NSPlatform::CControl* Make(std::int16_t procID, NSPlatform::SRect bounds,
                               std::string title = "OK", std::int32_t value = 0,
                               std::int32_t minimum = 0, std::int32_t maximum = 1)
    {
        NSPlatform::SControlSpec spec;
        spec.procID = procID;
        spec.title = std::move(title);
        spec.bounds = bounds;
        spec.value = value;
        spec.minimum = minimum;
        spec.maximum = maximum;
        return Controls().NewControl(spec);
    }

    // Window-local (h, v) as a global input position.
    static NSPlatform::SInputEvent Button(bool pressed, int h, int v)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseButton;
        in.button = NSPlatform::kInputLeftButton;
        in.pressed = pressed;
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
    void Press(int h, int v)
    {
        fSystem.Script(Button(true, h, v));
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
};
