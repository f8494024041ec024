#pragma once

#include "platform/controls/CScrollBarControl.h"
#include "tests/support/ControlWindowFixture.h"

#include <vector>

// A headless document window (content at global kLeft, kTop) holding scroll
// bars, with scripted clicks in window-local coordinates and a recording
// action.
class ScrollBarFixture : public ControlWindowFixture
{
protected:
    ScrollBarFixture() : ControlWindowFixture(NSPlatform::EWindowKind::kDocument, 300, 300) {}

    struct SCall
    {
        NSPlatform::ControlPart part;
        std::int32_t value;
        std::uint32_t tick;
    };
    std::vector<SCall> fCalls;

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
};
