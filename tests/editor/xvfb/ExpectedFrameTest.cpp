// test_editor_expected_frame: the desktop's windows under the openbox window
// manager, which the run starts on its Xvfb display. A window not shown yet
// takes its frame from a shown window of its kind that the window manager
// has framed; openbox frames a fixed-size window without the resize handle,
// so the frame expected for a hidden window is the one the window manager
// then gives it, whatever other floating windows are on the screen.

#include "platform/clock/CSteadyClock.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/EEventKind.h"
#include "platform/window/SEventRecord.h"
#include "platform/window/SFrameWidths.h"
#include "platform/window/SWindowSpec.h"
#include "platform/window/sdl/CSdlWindowSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

// Last: Xlib's macros (None, Bool) would clash with names above.
#include "tests/editor/xvfb/COpenboxEnvironment.h"
#include "tests/editor/xvfb/WaitFor.h"

namespace
{

using NSPlatform::CNativeWindow;
using NSPlatform::EWindowKind;
using NSPlatform::SFrameWidths;

// GoogleTest owns the environment.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new COpenboxEnvironment("test_editor_expected_frame"));

std::string Text(const SFrameWidths& f)
{
    return "{" + std::to_string(f.left) + ", " + std::to_string(f.top) + ", " +
           std::to_string(f.right) + ", " + std::to_string(f.bottom) + "}";
}

class ExpectedFrameTest : public ::testing::Test
{
protected:
    NSPlatform::CSdlWindowSystem fSystem{NSPlatform::CSteadyClock::Get()};

    std::unique_ptr<CNativeWindow> Floater(bool resizable, std::int16_t left)
    {
        NSPlatform::SWindowSpec spec;
        spec.kind = EWindowKind::kFloating;
        spec.resizable = resizable;
        spec.title = resizable ? "Resizable" : "Fixed";
        spec.bounds = {left, 200, static_cast<std::int16_t>(left + 200), 300};
        return fSystem.NewWindow(spec);
    }

    // Shows the window and takes the desktop's events until the window
    // manager has told its frame.
    SFrameWidths ShownFrame(CNativeWindow& window)
    {
        window.Show();
        const bool told = WaitFor(
            [&]
            {
                // Updates stay pending for windows nothing draws: left out.
                NSPlatform::SEventRecord r;
                fSystem.WaitNextEvent(NSPlatform::kEveryEventMask &
                                          ~NSPlatform::EventMaskBit(NSPlatform::EEventKind::kUpdate),
                                      1, r);
                return window.FrameWidths() != SFrameWidths{};
            });
        EXPECT_TRUE(told) << window.Title() << ": the window manager told no frame";
        return window.FrameWidths();
    }
};

TEST_F(ExpectedFrameTest, AHiddenWindowExpectsTheFrameOfAShownOneResizableAlike)
{
    // A resizable floating window made first, then a fixed-size one: both
    // shown and framed.
    auto resizable = Floater(true, 50);
    auto fixed = Floater(false, 300);
    const SFrameWidths resizableFrame = ShownFrame(*resizable);
    const SFrameWidths fixedFrame = ShownFrame(*fixed);
    // The case this guards holds on this desktop only where the frames
    // differ (openbox: the resize handle).
    ASSERT_FALSE(resizableFrame == fixedFrame) << Text(fixedFrame);
    for (const bool isResizable : {true, false})
    {
        auto hidden = Floater(isResizable, 600);
        const SFrameWidths expected = hidden->FrameWidths();
        const SFrameWidths given = ShownFrame(*hidden);
        EXPECT_TRUE(expected == given) << (isResizable ? "resizable" : "fixed-size") << ": expected "
                                   << Text(expected) << ", given " << Text(given);
    }
}

} // namespace
