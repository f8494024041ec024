// A patch window the window manager maximises, as the user's double click on
// its title bar has it do: the manager moves and sizes the window over the
// whole work area (over the main window too) and tells the maximised frame,
// which has no side or bottom borders, only later. The window keeps the
// place and size the manager gave it, and is drawn whole there: its toolbar,
// the voice area, the splitter and the FX area fill it from top to bottom,
// the FX area's scroll bar along its bottom, and no row of it is left in the
// white of content never drawn.
#include "tests/gui/app/editorapp/EditorAppFixture.h"

#include "gui/PatchWindow/CPatchView.h"
#include "gui/PatchWindow/CPatchViewSplitterView.h"
#include "gui/widgets/CScrollViewContainer.h"
#include "platform/draw/CScreens.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/SInputEvent.h"
#include "platform/window/headless/CHeadlessWindow.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace NSEditorAppTest
{
namespace
{

using NSVostrane::CABCWindow;

// The most white rows in a row a drawn window shows (a highlight line).
constexpr int kWhiteLineRows = 2;

class MaximisedPatchWindowTest : public EditorAppFixture
{
protected:
    CPatchView* OpenPatch()
    {
        CPatchManager::gManager->CreateEmptyLocalPatch();
        IdlePass();
        IdlePass();
        return dynamic_cast<CPatchView*>(CABCWindow::GetNonFloatingSelected());
    }

    // The window manager's report of the window's new place or size.
    void Tell(NSPlatform::SInputEvent::EType type, NSPlatform::CNativeWindow* window,
              NSPlatform::SPoint value)
    {
        NSPlatform::SInputEvent in;
        in.type = type;
        in.window = window;
        in.position = value;
        in.size = value;
        fSystem->Script(in);
    }
};

TEST_F(MaximisedPatchWindowTest, IsDrawnWholeAtTheSizeTheWindowManagerGaveIt)
{
    MakeApp().StartRunning();
    CPatchView* window = OpenPatch();
    ASSERT_NE(window, nullptr);
    auto* native = static_cast<NSPlatform::CHeadlessWindow*>(window->GetNative());
    const NSPlatform::SPixelRect work =
        NSPlatform::CScreens::WorkArea(*NSPlatform::CScreens::Main());
    const NSPlatform::SFrameWidths framed =
        fSystem->FrameWidthsOf(NSPlatform::EWindowKind::kDocument);
    ASSERT_GT(framed.top, 0);

    // Maximised: the content over the work area below the title bar, the
    // old frame's widths still told.
    const NSPlatform::SRect maximised{
        static_cast<std::int16_t>(work.top + framed.top), static_cast<std::int16_t>(work.left),
        static_cast<std::int16_t>(work.bottom), static_cast<std::int16_t>(work.right)};
    native->SetMaximised(true);
    Tell(NSPlatform::SInputEvent::EType::kMoved, native,
         NSPlatform::SPoint{maximised.top, maximised.left});
    Tell(NSPlatform::SInputEvent::EType::kResized, native,
         NSPlatform::SPoint{static_cast<std::int16_t>(maximised.bottom - maximised.top),
                            static_cast<std::int16_t>(maximised.right - maximised.left)});
    IdlePass();
    // Then the maximised frame: the title bar alone.
    fSystem->SetFrameWidths(NSPlatform::EWindowKind::kDocument,
                            NSPlatform::SFrameWidths{0, framed.top, 0, 0});
    IdlePass();
    IdlePass();

    EXPECT_EQ(native->ClientBounds(), maximised) << "the window keeps the manager's place";
    const NSPlatform::CSurface& shown = native->Presented();
    ASSERT_EQ(shown.Width(), maximised.right - maximised.left);
    ASSERT_EQ(shown.Height(), maximised.bottom - maximised.top);
    EXPECT_EQ(window->GetInnerRect().fBottom, shown.Height());
    EXPECT_EQ(window->GetInnerRect().fRight, shown.Width());
    EXPECT_EQ(window->GetLowerContainer()->GetRect().fBottom, shown.Height())
        << "the FX area reaches the window's bottom";
    EXPECT_EQ(window->GetSplitter()->GetRect().fBottom,
              window->GetLowerContainer()->GetRect().fTop);
    EXPECT_EQ(window->GetUpperContainer()->GetRect().fBottom,
              window->GetSplitter()->GetRect().fTop);
    // A white line (a highlight) is drawn; a band of white rows is not.
    const NSPlatform::SColor white = NSPlatform::SColor::FromBytes(0xFF, 0xFF, 0xFF);
    int run = 0, band = 0;
    for (int y = 0; y < shown.Height(); ++y)
    {
        bool all = true;
        for (int x = 0; x < shown.Width() && all; ++x)
            all = shown.GetPixel(x, y) == white;
        run = all ? run + 1 : 0;
        band = std::max(band, run);
    }
    EXPECT_LE(band, kWhiteLineRows) << "a band of rows left undrawn";
}

} // namespace
} // namespace NSEditorAppTest
