#pragma once

#include "platform/clock/CHeadlessClock.h"
#include "platform/controls/CControlList.h"
#include "platform/controls/CControlTracker.h"
#include "platform/controls/CScrollBarControl.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A headless window (content at global kLeft, kTop) holding scroll bars, with
// scripted clicks in window-local coordinates and a recording action.
class ScrollBarFixture : public ::testing::Test
{
protected:
    static constexpr std::int16_t kLeft = 100, kTop = 50;

    NSPlatform::CHeadlessClock fClock;
    NSPlatform::CHeadlessWindowSystem fSystem{fClock};
    std::unique_ptr<NSPlatform::CNativeWindow> fWindow;

    struct SCall
    {
        NSPlatform::ControlPart part;
        std::int32_t value;
        std::uint32_t tick;
    };
    std::vector<SCall> fCalls;

    void SetUp() override
    {
        NSPlatform::CWindowSystem::Install(&fSystem);
        NSPlatform::SWindowSpec spec;
        spec.kind = NSPlatform::EWindowKind::kDocument;
        spec.bounds = NSPlatform::SRect{kTop, kLeft, kTop + 300, kLeft + 300};
        fWindow = fSystem.NewWindow(spec);
        fWindow->Show();
    }

    void TearDown() override
    {
        NSPlatform::CControlTracker::SetPump({});
        fWindow.reset();
        NSPlatform::CWindowSystem::Install(nullptr);
    }

    NSPlatform::CScrollBarControl* Bar(NSPlatform::SRect bounds, std::int32_t value,
                                       std::int32_t minimum, std::int32_t maximum,
                                       std::int32_t viewSize,
                                       std::int16_t procID = NSPlatform::kLiveScrollBarProc)
    {
        NSPlatform::SControlSpec spec;
        spec.procID = procID;
        spec.bounds = bounds;
        spec.value = value;
        spec.minimum = minimum;
        spec.maximum = maximum;
        auto* bar =
            dynamic_cast<NSPlatform::CScrollBarControl*>(fWindow->Controls().NewControl(spec));
        if (bar)
            bar->SetViewSize(viewSize);
        return bar;
    }

    // An action that records every call.
    NSPlatform::CControl::Action Recorder()
    {
        return [this](NSPlatform::CControl& c, NSPlatform::ControlPart part) {
            fCalls.push_back(SCall{part, c.Value(), fClock.Ticks()});
        };
    }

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
    void At(std::uint32_t ticks, const NSPlatform::SInputEvent& in)
    {
        fSystem.Script(in, fClock.Ticks() + ticks);
    }
    // Presses at (h, v), scripts the release `ticks` later at (rh, rv), and
    // tracks with the recording action.
    NSPlatform::ControlPart Click(NSPlatform::CControl& c, int h, int v, std::uint32_t ticks,
                                  int rh, int rv)
    {
        Press(h, v);
        At(ticks, Button(false, rh, rv));
        return NSPlatform::CControlTracker::Track(
            c, NSPlatform::SPoint{static_cast<std::int16_t>(v), static_cast<std::int16_t>(h)},
            Recorder());
    }

    NSPlatform::SColor Pixel(int h, int v) const { return fWindow->Surface().GetPixel(h, v); }
};
