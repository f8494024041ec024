#pragma once

#include "platform/clock/CHeadlessClock.h"
#include "platform/controls/CControlTracker.h"
#include "platform/menus/CMenuLayout.h"
#include "platform/menus/CNativeMenu.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

// A headless desktop (installed as the current one) on its own clock, with
// helpers to script the mouse around a menu opened by the tracker.
class MenuTrackingFixture : public ::testing::Test
{
protected:
    NSPlatform::CHeadlessClock fClock;
    NSPlatform::CHeadlessWindowSystem fSystem{fClock};

    void SetUp() override { NSPlatform::CWindowSystem::Install(&fSystem); }
    void TearDown() override
    {
        NSPlatform::CControlTracker::SetPump({});
        NSPlatform::CWindowSystem::Install(nullptr);
    }

    static NSPlatform::SInputEvent Button(bool pressed, int h, int v)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseButton;
        in.button = NSPlatform::kInputLeftButton;
        in.pressed = pressed;
        in.position = Point(h, v);
        return in;
    }
    static NSPlatform::SInputEvent Motion(int h, int v)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        in.position = Point(h, v);
        return in;
    }
    static NSPlatform::SInputEvent Key(std::uint16_t hid)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kKey;
        in.key = hid;
        in.pressed = true;
        return in;
    }
    static NSPlatform::SPoint Point(int h, int v)
    {
        return NSPlatform::SPoint{static_cast<std::int16_t>(v), static_cast<std::int16_t>(h)};
    }

    // Input `ticks` from now.
    void After(std::uint32_t ticks, const NSPlatform::SInputEvent& in)
    {
        fSystem.Script(in, fClock.Ticks() + ticks);
    }
    // The press that opens the menu: the desktop takes it now and the event
    // loop has read its record.
    void PressAt(int h, int v)
    {
        fSystem.Script(Button(true, h, v));
        NSPlatform::SEventRecord r;
        while (fSystem.WaitNextEvent(NSPlatform::kEveryEventMask, 0, r))
        {
        }
    }

    // The global rectangle of an item of a menu popped up with `popUpItem`
    // at `topLeft` (well inside the screen).
    static NSPlatform::SPixelRect ItemAt(const NSPlatform::CNativeMenu& menu,
                                         NSPlatform::SPoint topLeft, std::uint16_t popUpItem,
                                         std::uint16_t item)
    {
        const NSPlatform::CMenuLayout layout(menu);
        const int top = topLeft.v - layout.ItemRect(popUpItem).top;
        return layout.ItemRect(item).Offset(topLeft.h, top);
    }
    static NSPlatform::SPoint Centre(const NSPlatform::SPixelRect& r)
    {
        return Point((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    // The menu windows open now, front first.
    std::vector<NSPlatform::CNativeWindow*> MenuWindows() const
    {
        std::vector<NSPlatform::CNativeWindow*> out;
        for (NSPlatform::CNativeWindow* w : fSystem.Windows())
            if (w->Kind() == NSPlatform::EWindowKind::kMenu && w->IsShown())
                out.push_back(w);
        return out;
    }
};
