// Strips: windows shown over the top of another window's content (the main
// window's menu bar and toolbar), with no desktop window of their own.
#include "HeadlessFixture.h"

#include "platform/draw/CPort.h"
#include "platform/draw/CRaster.h"
#include "platform/window/XWindowSystemError.h"
#include "platform/window/headless/CHeadlessWindow.h"

using namespace NSPlatform;

namespace
{

const SColor kRed{0xFFFF, 0, 0};
const SColor kBlue{0, 0, 0xFFFF};

// Paints the window's own surface and marks the whole of it as drawn. The tests look at Screen
// only after a wait, a drain or a Present, which bring the pixels there.
void Fill(CNativeWindow& w, SColor colour)
{
    CPort port(&w.Surface());
    port.SetForeColor(colour);
    CRaster::FillRect(port, w.Surface().Bounds());
    w.MarkDrawn(CBandRegion(w.Surface().Bounds()));
}

} // namespace

class Strips : public HeadlessFixture
{
protected:
    std::unique_ptr<CNativeWindow> Strip(CNativeWindow* host, std::int16_t top, std::int16_t height)
    {
        SWindowSpec spec;
        spec.kind = EWindowKind::kToolbar;
        spec.host = host;
        // The left and right given here are placeholders, since a strip takes both from its host.
        // The cast is needed because adding two std::int16_t values gives an int, which may not be
        // narrowed inside braces.
        spec.bounds = SRect{top, 0, static_cast<std::int16_t>(top + height), 10};
        auto strip = fSystem.NewWindow(spec);
        strip->Show();
        return strip;
    }

    static const CSurface& Screen(const CNativeWindow& w)
    {
        // The cast is unchecked and holds because the fixture's system makes headless windows.
        // Presented is what the desktop would show, as opposed to Surface, the window's own
        // pixels.
        return static_cast<const CHeadlessWindow&>(w).Presented();
    }
};

TEST_F(Strips, AStripSpansItsHostAtItsTopAndTakesTheMouseThere)
{
    auto host = Window(SRect{100, 50, 300, 450});
    auto bar = Strip(host.get(), 100, 22);
    // Top 100 and height 22 give the bottom 122, while 50 and 450 come from the host and not from
    // the 0 and 10 in the spec.
    EXPECT_EQ(bar->ClientBounds(), (SRect{100, 50, 122, 450}));
    EXPECT_EQ(bar->Host(), host.get());
    EXPECT_EQ(host->Strips(), std::vector<CNativeWindow*>{bar.get()});
    EXPECT_EQ(bar->FrameBounds(), bar->ClientBounds()) << "no frame";
    EXPECT_EQ(fSystem.FrontWindow(), host.get()) << "a strip is never the front window";
    EXPECT_EQ(fSystem.WindowAt(SPoint{110, 60}), bar.get());
    EXPECT_EQ(fSystem.WindowAt(SPoint{130, 60}), host.get());

    // This is h 60, v 110, the same point as the SPoint{110, 60} looked up above.
    fSystem.Script(Button(kInputLeftButton, true, 60, 110));
    const auto r = DrainInput();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].what, EEventKind::kMouseDown);
    EXPECT_EQ(r[0].window, bar.get());

    fSystem.SelectWindow(bar.get());
    EXPECT_EQ(fSystem.FocusedWindow(), nullptr) << "a strip never takes the focus";
    EXPECT_EQ(fSystem.LastSelected(), nullptr);
}

TEST_F(Strips, TheHostShowsItsContentWithTheStripsOverIt)
{
    auto host = Window(SRect{0, 0, 100, 200});
    auto bar = Strip(host.get(), 0, 20);
    Fill(*host, kRed);
    Fill(*bar, kBlue);
    SEventRecord r;
    // With an empty mask and no timeout the call returns no record; it is made so that the system
    // presents what was drawn.
    fSystem.WaitNextEvent(0, 0, r);
    EXPECT_EQ(Screen(*host).GetPixel(5, 5), kBlue);
    EXPECT_EQ(Screen(*host).GetPixel(5, 19), kBlue);
    // The strip covers rows 0 to 19, so row 20 is the first to show the host. GetPixel takes the
    // column first, unlike SPoint.
    EXPECT_EQ(Screen(*host).GetPixel(5, 20), kRed);
    EXPECT_EQ(host->Surface().GetPixel(5, 5), kRed) << "the host's own pixels stay";

    bar->Hide();
    fSystem.WaitNextEvent(0, 0, r);
    EXPECT_EQ(Screen(*host).GetPixel(5, 5), kRed);
    bar->Show();
    // No wait comes in between, so the strip's own Present has to refresh the host's screen.
    bar->Present();
    EXPECT_EQ(Screen(*host).GetPixel(5, 5), kBlue) << "a strip presents through its host";
}

TEST_F(Strips, AStripFollowsItsHostsPlaceAndWidth)
{
    auto host = Window(SRect{100, 50, 300, 450});
    host->SetSizeLimits(60, 60, 1000, 1000);
    auto bar = Strip(host.get(), 100, 22);
    // The toolbar starts at 121 and the bar ends at 122, so they overlap by one row; both must
    // keep their offset from the host's top.
    auto toolbar = Strip(host.get(), 121, 40);
    DrainInput();

    SInputEvent moved = Of(SInputEvent::EType::kMoved, host.get());
    moved.position = SPoint{200, 10}; // v, h
    fSystem.Script(moved);
    auto r = DrainInput();
    ASSERT_EQ(r.size(), 1u) << "a move changes no strip's size";
    // The host went from {100, 50} to {200, 10}. The strips move down by 100 and left by 40, and
    // keep their width of 400.
    EXPECT_EQ(bar->ClientBounds(), (SRect{200, 10, 222, 410}));
    EXPECT_EQ(toolbar->ClientBounds(), (SRect{221, 10, 261, 410}));

    SInputEvent resized = Of(SInputEvent::EType::kResized, host.get());
    resized.size = SPoint{300, 600}; // v, h
    fSystem.Script(resized);
    r = DrainInput();
    ASSERT_EQ(r.size(), 3u);
    // The strips' records come before the host's. The new right edge is 10 + 600 = 610.
    EXPECT_EQ(r[0].window, bar.get());
    EXPECT_EQ(r[0].windowChange, EWindowChange::kResized);
    EXPECT_EQ(r[1].window, toolbar.get());
    EXPECT_EQ(r[2].window, host.get());
    EXPECT_EQ(bar->Surface().Width(), 600);
    EXPECT_EQ(toolbar->ClientBounds(), (SRect{221, 10, 261, 610}));

    // Only the top and bottom count for a strip: the height becomes 248 - 221 = 27, and the 0 and
    // 5 are ignored.
    toolbar->SetClientBounds(SRect{221, 0, 248, 5});
    EXPECT_EQ(toolbar->ClientBounds(), (SRect{221, 10, 248, 610})) << "left and right stay";
}

TEST_F(Strips, AStripNeedsAWindowOfTheProgramThatIsNoStrip)
{
    auto host = Window(SRect{0, 0, 100, 200});
    auto bar = Strip(host.get(), 0, 20);
    SWindowSpec spec;
    spec.kind = EWindowKind::kToolbar;
    // This spec has no host at all; the next one names a host that is itself a strip. Both must be
    // refused when the window is made.
    EXPECT_THROW(fSystem.NewWindow(spec), XWindowSystemError);
    spec.host = bar.get();
    EXPECT_THROW(fSystem.NewWindow(spec), XWindowSystemError);
}

TEST_F(Strips, AHostThatGoesFirstLeavesItsStripsHiddenAndHostless)
{
    auto host = Window(SRect{0, 0, 100, 200});
    auto bar = Strip(host.get(), 0, 20);
    // The strip is owned separately and outlives its host, so its pointer to the host must be
    // cleared.
    host.reset();
    EXPECT_EQ(bar->Host(), nullptr);
    EXPECT_FALSE(bar->IsShown());
    EXPECT_EQ(fSystem.WindowAt(SPoint{5, 5}), nullptr);
    // Showing and presenting a strip without a host must be harmless and must not make it
    // reachable by the mouse.
    bar->Show();
    bar->Present();
    EXPECT_EQ(fSystem.WindowAt(SPoint{5, 5}), nullptr) << "shown nowhere";
}

TEST_F(Strips, AStripMovesToAnotherHostAndLiesUnderTheStripsItHasThere)
{
    auto first = Window(SRect{100, 50, 300, 450});
    auto second = Window(SRect{400, 20, 700, 620});
    auto toolbar = Strip(second.get(), 421, 40);
    auto bar = Strip(first.get(), 100, 22);
    Fill(*first, kRed);
    Fill(*second, kRed);
    Fill(*bar, kBlue);
    const SColor green{0, 0xFFFF, 0};
    Fill(*toolbar, green);
    DrainInput();
    EXPECT_EQ(Screen(*first).GetPixel(5, 5), kBlue);

    // The strip sat 0 rows below the top of its first host, so it lands at 400 on the second. Its
    // width grows from 400 to 600, which accounts for the single resize record below.
    bar->MoveToHost(*second);
    EXPECT_EQ(bar->Host(), second.get());
    EXPECT_TRUE(first->Strips().empty());
    EXPECT_EQ(second->Strips(), (std::vector<CNativeWindow*>{bar.get(), toolbar.get()}))
        << "drawn first, under the toolbar";
    EXPECT_EQ(bar->ClientBounds(), (SRect{400, 20, 422, 620})) << "the same top, the new width";
    const auto r = DrainInput();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].window, bar.get());
    EXPECT_EQ(r[0].windowChange, EWindowChange::kResized);
    EXPECT_EQ(fSystem.WindowAt(SPoint{405, 30}), bar.get());
    EXPECT_EQ(fSystem.WindowAt(SPoint{105, 60}), first.get());

    // The window it left shows its own content again.
    Fill(*bar, kBlue);
    DrainInput();
    EXPECT_EQ(Screen(*first).GetPixel(5, 5), kRed);
    EXPECT_EQ(Screen(*second).GetPixel(5, 5), kBlue);
    EXPECT_EQ(Screen(*second).GetPixel(5, 20), kBlue);
    // The bar covers rows 0 to 21 of the new host and the toolbar starts at 421 - 400 = 21. They
    // share that row, and the toolbar, last in the list, wins it. Row 70 lies below both.
    EXPECT_EQ(Screen(*second).GetPixel(5, 21), green) << "the toolbar's strip lies over it";
    EXPECT_EQ(Screen(*second).GetPixel(5, 70), kRed);
}

TEST_F(Strips, OnlyAStripMovesAndAHostlessOneFindsAHostAgain)
{
    auto host = Window(SRect{0, 0, 100, 200});
    auto other = Window(SRect{300, 0, 400, 200});
    auto bar = Strip(host.get(), 0, 20);
    auto nested = Strip(other.get(), 300, 20);
    // A refused move raises no error; the strip simply keeps the host it had.
    bar->MoveToHost(*nested);
    EXPECT_EQ(bar->Host(), host.get()) << "a strip hosts no strip";
    host->MoveToHost(*other);
    EXPECT_EQ(host->Host(), nullptr) << "a window that is no strip has no host";

    nested.reset();
    host.reset();
    ASSERT_EQ(bar->Host(), nullptr);
    bar->MoveToHost(*other);
    // Losing its host has hidden the strip, so it must be shown again after the move to count for
    // WindowAt.
    bar->Show();
    EXPECT_EQ(bar->Host(), other.get());
    EXPECT_EQ(bar->ClientBounds(), (SRect{300, 0, 320, 200}));
    EXPECT_EQ(fSystem.WindowAt(SPoint{305, 5}), bar.get());
}
