// A picture of the control menu of the reverb's Time knob, opened over its
// panel with the patch knob list and page A2 open: knob 4 of the page is the
// parameter's (checked, used), knob 5 another's (used). The screen around
// the window and the menus is written as control-menu.png into the build
// folder, for looking at; the test checks where the menus stand and what is
// hilited.

#include "tests/portable/Panel/menus/control/ControlMenuFixture.h"
#include "tests/support/BuildPaths.h"

#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/menus/CMenuPainter.h"
#include "platform/menus/CMenuTracker.h"
#include "platform/window/CNativeWindow.h"

#include <algorithm>
#include <filesystem>

namespace NSControlMenuTest
{
namespace
{

using ControlMenuPictureTest = ControlMenuFixture;

// The shown windows' surfaces, back to front, cut to the rectangle.
void Compose(NSPlatform::CHeadlessWindowSystem const& system, NSPlatform::SPixelRect const& area,
             NSPlatform::CSurface& out)
{
    std::vector<NSPlatform::CNativeWindow*> windows = system.Windows();
    std::reverse(windows.begin(), windows.end());
    for (NSPlatform::CNativeWindow const* w : windows)
    {
        if (!w->IsShown())
            continue;
        const NSPlatform::SRect b = w->ClientBounds();
        for (int y = b.top; y < b.bottom; ++y)
            for (int x = b.left; x < b.right; ++x)
                if (area.Contains(x, y))
                    out.SetPixel(x - area.left, y - area.top,
                                 w->Surface().GetPixel(x - b.left, y - b.top));
    }
}

TEST_F(ControlMenuPictureTest, TheControlMenuWithItsKnobPageOpen)
{
    Connect();
    ASSERT_TRUE(
        fPatch->GetKnobMap().AddKnob(NSFile_V11::CBarbTargetSpec(Time()), CKnobMap::TKnob(11)));
    ASSERT_TRUE(fPatch->GetKnobMap().AddKnob(NSFile_V11::CBarbTargetSpec(Spec(kReverbId, kBright)),
                                             CKnobMap::TKnob(12)));
    Paint();
    // Group 1 focused: the morph item is offered.
    FocusGroup(0);
    CTestControlMenu menu(fPatch.get(), TimeKnob());
    const CLocalRect knob = TimeKnob()->GetRect();
    s16 h = 0, v = 0;
    fWindow->MacLocalToGlobal(static_cast<s16>(knob.fLeft + 4), static_cast<s16>(knob.fTop + 4), &h,
                              &v);
    const std::vector<SMenuStep> path = {
        StepTo(menu.fMenu, CControlMenu::kCmdKnobs),
        StepTo(menu.fKnobMenu, CControlMenu::kCmdFirstKnobPage + 1),
        {&menu.fKnobPages[1], 3}};
    const std::vector<NSPlatform::SPixelRect> items =
        NSTestSupport::MenuPathRects(NSPlatform::SPoint{v, h}, path);

    // The menu stands as a context menu does: its second item at the point.
    NSPlatform::CMenuTracker tracker(*fSystem);
    const NSPlatform::CMenuLayout layout(*menu.fMenu.MacGetMenuHandle());
    tracker.Open(*menu.fMenu.MacGetMenuHandle(),
                 NSPlatform::SPoint{static_cast<s16>(v - layout.ItemRect(2).top), h});
    for (NSPlatform::SPixelRect const& item : items)
        tracker.Follow(NSTestSupport::CentreOf(item));
    EXPECT_EQ(tracker.Hilites(),
              (std::vector<std::uint16_t>{static_cast<std::uint16_t>(path[0].index + 1),
                                          static_cast<std::uint16_t>(path[1].index + 1),
                                          static_cast<std::uint16_t>(path[2].index + 1)}));
    std::vector<NSPlatform::CNativeWindow*> menus;
    for (NSPlatform::CNativeWindow* w : fSystem->Windows())
        if (w->Kind() == NSPlatform::EWindowKind::kMenu && w->IsShown())
            menus.push_back(w);
    ASSERT_EQ(menus.size(), 3u);
    // Each hilited item is where the walk computed it, on its menu's window.
    for (NSPlatform::SPixelRect const& item : items)
    {
        const NSPlatform::SPoint centre = NSTestSupport::CentreOf(item);
        int hits = 0;
        for (NSPlatform::CNativeWindow const* w : menus)
        {
            const NSPlatform::SRect b = w->ClientBounds();
            if (centre.h < b.left || centre.h >= b.right || centre.v < b.top ||
                centre.v >= b.bottom)
                continue;
            ++hits;
            EXPECT_EQ(w->Surface().GetPixel(item.left - b.left + 2, centre.v - b.top),
                      NSPlatform::CMenuPainter::HiliteColor());
        }
        EXPECT_EQ(hits, 1);
    }

    NSPlatform::SPixelRect area{
        fWindow->GetNative()->ClientBounds().left, fWindow->GetNative()->ClientBounds().top,
        fWindow->GetNative()->ClientBounds().right, fWindow->GetNative()->ClientBounds().bottom};
    for (NSPlatform::CNativeWindow const* w : menus)
    {
        const NSPlatform::SRect b = w->ClientBounds();
        area = {std::min<int>(area.left, b.left), std::min<int>(area.top, b.top),
                std::max<int>(area.right, b.right), std::max<int>(area.bottom, b.bottom)};
    }
    NSPlatform::CSurface picture(area.Width(), area.Height(), 32);
    for (int y = 0; y < area.Height(); ++y)
        for (int x = 0; x < area.Width(); ++x)
            picture.SetPixel(x, y, NSPlatform::SColor::FromBytes(0xC0, 0xC0, 0xC0));
    Compose(*fSystem, area, picture);
    const std::string file = std::string(NSTestSupport::BinaryDir()) + "/control-menu.png";
    NSPlatform::CPngWriter::Write(picture, file);
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    tracker.Close();
}

} // namespace
} // namespace NSControlMenuTest
