/*
 * Exercises scroll bars in a window: which part a click tracks to, when held parts repeat, how the
 * thumb sets the value, and what is drawn. Scripted input runs through CControlTracker::Track, and
 * the Recorder action notes part, value and tick of each call in fCalls for the checks that
 * follow. Arrows and pages only report to the action, and the owner changes the value; a dragged
 * thumb changes the value itself, during the drag on a live bar and at the release on a plain one.
 * The picture tests compare pixels or fingerprints of the window's surface.
 */
#include "ScrollBarFixture.h"
#include "tests/support/BuildPaths.h"

#include "platform/draw/CPngWriter.h"

#include <limits>

using namespace NSPlatform;

namespace
{
// The ends of the value range. Their distance, 2^32 - 1, does not fit in 32 bits, which is what
// the limits test is after.
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
} // namespace

class ScrollBar : public ScrollBarFixture
{
protected:
    // Vertical, 15 x 200 at (20, 10): arrows 10..25 and 195..210, track
    // 25..195 (170); values 0..100 with a view of 100: thumb 85 long.
    CScrollBarControl* fBar = nullptr;
    void SetUp() override
    {
        ScrollBarFixture::SetUp();
        // The numbers after the bounds are value, minimum, maximum and view size. The thumb length
        // follows from them: 170 * 100 / (100 + 100) = 85.
        fBar = Bar(SRect{10, 20, 210, 35}, 0, 0, 100, 100);
        ASSERT_NE(fBar, nullptr);
    }
};

TEST_F(ScrollBar, BothDefinitionsMakeAScrollBarAndOnlyOneIsLive)
{
    // Bar without a definition makes the live kind; kScrollBarProc, named below, makes the plain
    // kind that lacks the feature bit.
    EXPECT_NE(fBar->Features() & kControlSupportsLiveFeedback, 0u);
    CScrollBarControl* plain = Bar(SRect{10, 50, 210, 65}, 0, 0, 10, 0, kScrollBarProc);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Features() & kControlSupportsLiveFeedback, 0u);
}

TEST_F(ScrollBar, ClicksTrackToTheirParts)
{
    // 25 + 50 * 85 / 100 is 67.5, which rounds up to 68. That leaves page up at 25..68 and page
    // down at 153..195.
    fBar->SetValue(50); // thumb 68..153
    struct SCase
    {
        const char* name;
        // The press is at (h, v) and the release at (rh, rv). A part is returned only when both
        // fall on the same one, so a release on the page area after a press on the arrow gives
        // none.
        int h, v, rh, rv;
        ControlPart part;
    } const cases[] = {
        {"up arrow", 27, 15, 27, 16, kControlUpButtonPart},
        {"down arrow", 27, 200, 28, 205, kControlDownButtonPart},
        {"page up", 27, 40, 27, 40, kControlPageUpPart},
        {"page down", 27, 180, 27, 180, kControlPageDownPart},
        {"thumb", 27, 100, 27, 100, kControlIndicatorPart},
        {"arrow released outside", 27, 15, 120, 15, kControlNoPart},
        {"arrow released on another part", 27, 15, 27, 40, kControlNoPart},
        {"page released outside", 27, 180, 27, 250, kControlNoPart},
        {"press off the bar", 60, 60, 60, 60, kControlNoPart},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // All cases share one bar and one call list, so calls left from the case before would pass
        // for this one's.
        fCalls.clear();
        EXPECT_EQ(Click(*fBar, c.h, c.v, 5, c.rh, c.rv), c.part);
        EXPECT_EQ(fBar->Hilite(), 0);
        if (c.part != kControlNoPart && c.part != kControlIndicatorPart)
        {
            ASSERT_FALSE(fCalls.empty());
            EXPECT_EQ(fCalls.front().part, c.part) << "the press acts at once";
        }
        // The thumb case is the delicate one. Its start 68 reads back as (68 - 25) * 100 / 85 =
        // 50.6, which rounds to 51, so a click that does not move the thumb must not write the
        // value back from the pixel position.
        EXPECT_EQ(fBar->Value(), 50) << "arrows and pages leave the value to the owner";
    }
}

TEST_F(ScrollBar, HorizontalByShape)
{
    // The bounds are 200 wide and 15 tall, and the longer side gives the axis. With a view size of
    // 0 the thumb is a 15 pixel square at h 25..40, so h 100 lies on the page-down area.
    CScrollBarControl* h = Bar(SRect{250, 10, 265, 210}, 0, 0, 100, 0);
    EXPECT_TRUE(h->Geometry().IsHorizontal());
    EXPECT_EQ(Click(*h, 15, 257, 2, 15, 257), kControlUpButtonPart);
    EXPECT_EQ(Click(*h, 205, 257, 2, 205, 257), kControlDownButtonPart);
    EXPECT_EQ(Click(*h, 100, 257, 2, 100, 257), kControlPageDownPart);
}

TEST_F(ScrollBar, HeldArrowRepeatsAfterTheDelayAtTheInterval)
{
    const std::uint32_t start = fClock.Ticks();
    EXPECT_EQ(Click(*fBar, 27, 200, 60, 27, 200), kControlDownButtonPart);
    // The press, then every repeat due before the release at tick 60.
    int repeats = 0;
    // A repeat due exactly at tick 60 is not counted, as the release comes then. With a delay of
    // 15 and an interval of 3, for example, the repeats would fall on 15, 18 ... 57: 15 of them,
    // and 16 calls with the press.
    for (std::uint32_t t = CControlTracker::kRepeatDelayTicks; t < 60;
         t += CControlTracker::kRepeatIntervalTicks)
        ++repeats;
    // An ASSERT, because the lines below index into fCalls and must not run on a shorter list.
    ASSERT_EQ(fCalls.size(), std::size_t(1 + repeats));
    EXPECT_EQ(fCalls[0].tick, start);
    EXPECT_EQ(fCalls[1].tick, start + CControlTracker::kRepeatDelayTicks);
    // Starts at 2: the step from call 0 to call 1 is the longer first delay, checked just above.
    for (std::size_t i = 2; i < fCalls.size(); ++i)
        EXPECT_EQ(fCalls[i].tick - fCalls[i - 1].tick, CControlTracker::kRepeatIntervalTicks);
    for (const SCall& c : fCalls)
        EXPECT_EQ(c.part, kControlDownButtonPart);
}

TEST_F(ScrollBar, RepeatPausesWhileTheMouseIsOffThePart)
{
    Press(27, 15);
    // The mouse is off the arrow from tick 10 to tick 40 with the button still down. The release
    // at tick 50 is back on the arrow, so the part is returned.
    At(10, Motion(150, 15));
    At(40, Motion(27, 15));
    At(50, Button(false, 27, 15));
    const std::uint32_t start = fClock.Ticks();
    EXPECT_EQ(CControlTracker::Track(*fBar, SPoint{15, 27}, Recorder()), kControlUpButtonPart);
    // No action may run while the mouse is away. A repeat that falls due in that time is held
    // back, not dropped, and comes at tick 40 without a fresh first delay.
    for (const SCall& c : fCalls)
        EXPECT_TRUE(c.tick - start < 10 || c.tick - start >= 40) << c.tick - start;
    ASSERT_GE(fCalls.size(), 2u);
    EXPECT_EQ(fCalls[1].tick - start, 40u) << "back on the arrow, the overdue repeat comes";
}

TEST_F(ScrollBar, PageRepeatStopsWhenTheThumbReachesTheMouse)
{
    // An owner that pages by 10 on each action, as the framework's does.
    CControl::Action owner = [&](CControl& c, ControlPart part)
    {
        fCalls.push_back(SCall{part, c.Value(), fClock.Ticks()});
        if (part == kControlPageDownPart)
            c.SetValue(c.Value() + 10);
    };
    Press(27, 150);
    // The release is set long after the fifth action is due, so it is the thumb reaching the
    // mouse, not the release, that stops the paging.
    At(200, Button(false, 27, 150));
    CControlTracker::Track(*fBar, SPoint{150, 27}, owner);
    // Thumb start = 25 + value * 85 / 100; it covers y 150 once start > 65,
    // that is from value 50 on.
    EXPECT_EQ(fBar->Value(), 50);
    // After four pages the value is 40 and the thumb covers 59..144, still short of the mouse at
    // 150. The fifth page brings it to 68..153, under the mouse, and no sixth may follow.
    EXPECT_EQ(fCalls.size(), 5u);
}

TEST_F(ScrollBar, LiveThumbFollowsTheMouseAndTheActionSeesEachValue)
{
    // Thumb 25..110; grabbed at its middle (y 67).
    Press(27, 67);
    At(2, Motion(27, 77));   // thumb start 35
    At(4, Motion(27, 92));   // 50
    At(6, Motion(200, 120)); // far to the side: still followed, start 78
    At(8, Motion(27, 500));  // past the end: the maximum
    At(10, Button(false, 27, 500));
    EXPECT_EQ(CControlTracker::Track(*fBar, SPoint{67, 27}, Recorder()), kControlIndicatorPart);
    const CScrollBarGeometry g = fBar->Geometry();
    std::vector<std::int32_t> values;
    for (const SCall& c : fCalls)
    {
        EXPECT_EQ(c.part, kControlIndicatorPart);
        // The action may run several times at one thumb position, so equal neighbours are folded
        // and only changes of the value are compared.
        if (values.empty() || values.back() != c.value)
            values.push_back(c.value);
    }
    // In numbers 0, 12, 29, 62 and 100. Start 35, for example, is 10 pixels along a slack of 85,
    // and 10 * 100 / 85 = 11.8 rounds to 12.
    const std::vector<std::int32_t> expected = {
        0, g.ValueForThumbStart(35), g.ValueForThumbStart(50), g.ValueForThumbStart(78), 100};
    EXPECT_EQ(values, expected);
    EXPECT_EQ(fBar->Value(), 100);
}

TEST_F(ScrollBar, PlainThumbSetsTheValueOnlyAtTheRelease)
{
    CScrollBarControl* plain = Bar(SRect{10, 50, 210, 65}, 0, 0, 100, 100, kScrollBarProc);
    Press(57, 67);
    At(2, Motion(57, 92));
    At(4, Motion(57, 102));
    At(6, Button(false, 57, 102));
    EXPECT_EQ(CControlTracker::Track(*plain, SPoint{67, 57}, Recorder()), kControlIndicatorPart);
    for (const SCall& c : fCalls)
        EXPECT_EQ(c.value, 0) << "not while dragging";
    // The mouse went from 67 to 102, which moves the thumb's start by 35, from 25 to 60. The value
    // is then 35 * 100 / 85 = 41.2, rounded to 41.
    EXPECT_EQ(plain->Value(), plain->Geometry().ValueForThumbStart(60));
}

TEST_F(ScrollBar, ThumbAtTheThirtyTwoBitLimits)
{
    CScrollBarControl* wide = Bar(SRect{10, 50, 210, 65}, 0, kMin32, kMax32, 0);
    // Value 0 lies near the middle of the range, so the thumb starts about halfway down the track.
    // The 5 keeps the grab inside the thumb, which is 15 long.
    const int middle = wide->Geometry().ThumbStart() + 5;
    Press(57, middle);
    // Far above the window: the thumb's start is pinned to the track, so the value stops at the
    // minimum and does not wrap round.
    At(2, Motion(57, -400));
    At(4, Button(false, 57, -400));
    EXPECT_EQ(
        CControlTracker::Track(*wide, SPoint{static_cast<std::int16_t>(middle), 57}, Recorder()),
        kControlIndicatorPart);
    EXPECT_EQ(wide->Value(), kMin32);

    // The first drag left the thumb at 25..40, so v 30 grabs it, again 5 pixels in.
    Press(57, 30);
    At(2, Motion(57, 900));
    At(4, Button(false, 57, 900));
    CControlTracker::Track(*wide, SPoint{30, 57}, Recorder());
    EXPECT_EQ(wide->Value(), kMax32);
    // The track ends at 195 and the square thumb is 15 long, so 180 is the last start there is.
    EXPECT_EQ(wide->Geometry().ThumbStart(), 195 - 15);
}

TEST_F(ScrollBar, InactiveOrEmptyBarsShowNoThumbAndHaveNoParts)
{
    // At value 0 the thumb covers 25..110: v 60 is on it and v 150 on the bare track.
    const SColor thumb = Pixel(27, 60), track = Pixel(27, 150);
    EXPECT_NE(thumb, track);
    // No Draw call comes before the pixel checks, so Deactivate, Activate and SetMaximum have to
    // bring the picture up to date by themselves.
    fBar->Deactivate();
    EXPECT_EQ(Pixel(27, 60), track) << "no thumb drawn";
    EXPECT_EQ(fBar->TestPart(SPoint{15, 27}), kControlNoPart);
    EXPECT_EQ(Click(*fBar, 27, 15, 3, 27, 15), kControlNoPart);
    fBar->Activate();
    EXPECT_EQ(Pixel(27, 60), thumb);
    // Maximum equals minimum now. The bar is still active, but with nothing to scroll even its
    // arrows stop being parts.
    fBar->SetMaximum(0);
    EXPECT_EQ(Pixel(27, 60), track);
    EXPECT_EQ(fBar->TestPart(SPoint{15, 27}), kControlNoPart);
}

TEST_F(ScrollBar, PressedPartsLookPressed)
{
    const SColor arrow = Pixel(22, 12), page = Pixel(27, 150);
    std::vector<std::pair<SColor, SColor>> seen;
    // Samples a pixel of the up arrow and one of the page-down area in each pass, as the pressed
    // look exists only while Track runs.
    CControlTracker::SetPump([&] { seen.emplace_back(Pixel(22, 12), Pixel(27, 150)); });
    Click(*fBar, 22, 12, 3, 22, 12);
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(seen.front().first, arrow);
    EXPECT_EQ(Pixel(22, 12), arrow);
    // Drops the samples of the arrow click, so that front() below is the first pass of the page
    // click.
    seen.clear();
    Click(*fBar, 27, 150, 3, 27, 150);
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(seen.front().second, page);
    EXPECT_EQ(Pixel(27, 150), page);
}

TEST_F(ScrollBar, ABarDisposedOfDuringTrackingIsNotTouchedAgain)
{
    // The bar goes in the action of the press itself, so Track must stop there although the
    // release is scripted for tick 30. fBar dangles from then on, and the test reads only the
    // count of the list.
    CControl::Action dispose = [&](CControl& c, ControlPart)
    { fWindow->Controls().Dispose(&c, false); };
    Press(27, 200);
    At(30, Button(false, 27, 200));
    EXPECT_EQ(CControlTracker::Track(*fBar, SPoint{200, 27}, dispose), kControlNoPart);
    EXPECT_EQ(fWindow->Controls().Count(), 0u);
}

TEST_F(ScrollBar, LooksArePicturedForReview)
{
    fBar->SetValue(30);
    CScrollBarControl* horizontal = Bar(SRect{250, 10, 265, 210}, 70, 0, 100, 30);
    CScrollBarControl* inactive = Bar(SRect{10, 60, 210, 75}, 0, 0, 100, 100);
    inactive->Deactivate();
    Bar(SRect{10, 100, 210, 115}, 0, 0, 0, 0); // nothing to scroll
    fWindow->Controls().DrawAll();
    // The thumb of the horizontal bar: start 25 + 70 * (170 - 56) / 100.
    const CScrollBarGeometry g = horizontal->Geometry();
    // Whole-number division drops the fraction: 5100 / 130 = 39.2 gives a length of 39.
    EXPECT_EQ(g.ThumbLength(), 170 * 30 / 130);
    // Pixel takes h first. The thumb's start is therefore an h on the horizontal bar and a v on
    // the vertical one, and 3 pixels in gets past the thumb's edge on both.
    EXPECT_EQ(Pixel(g.ThumbStart() + 3, 257), Pixel(27, fBar->Geometry().ThumbStart() + 3))
        << "both thumbs share one face";
    // The picture is written to the build directory to be looked at; no check reads it back.
    CPngWriter::Write(fWindow->Surface(),
                      std::string(NSTestSupport::BinaryDir()) + "/controls-scrollbar.png");
}

TEST_F(ScrollBar, SettingAllValuesAtOnceLeavesWhatTheFourSettersLeave)
{
    struct SCase
    {
        const char* name;
        std::int32_t minimum;
        std::int32_t maximum;
        std::int32_t viewSize;
        std::int32_t value;
    };
    // From 0..100, value 40, view 100 (the bars below).
    const SCase cases[] = {
        {"nothing changes", 0, 100, 100, 40},
        {"all change", 10, 300, 50, 200},
        {"minimum above the old maximum", 150, 120, 10, 0},
        {"maximum below the old minimum", -50, -80, 20, 5},
        {"value past the maximum", 0, 60, 100, 90},
        {"value below the minimum", 20, 100, 100, -5},
        {"view size only", 0, 100, 30, 40},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CScrollBarControl* one = Bar(SRect{10, 100, 210, 115}, 40, 0, 100, 100);
        CScrollBarControl* all = Bar(SRect{10, 200, 210, 215}, 40, 0, 100, 100);
        ASSERT_NE(one, nullptr);
        ASSERT_NE(all, nullptr);
        // Whatever the four setters leave, called in this order, is the expected result. The cases
        // with crossed limits or a value out of range are there because SetValues must settle them
        // the same way.
        one->SetMinimum(c.minimum);
        one->SetMaximum(c.maximum);
        one->SetViewSize(c.viewSize);
        one->SetValue(c.value);
        all->SetValues(c.minimum, c.maximum, c.viewSize, c.value);
        EXPECT_EQ(all->Minimum(), one->Minimum());
        EXPECT_EQ(all->Maximum(), one->Maximum());
        EXPECT_EQ(all->ViewSize(), one->ViewSize());
        EXPECT_EQ(all->Value(), one->Value());
        // The bars have the same size and stand 100 pixels apart, so each pixel has its twin at h
        // + 100. Neither is drawn explicitly: the setters and SetValues must both leave the final
        // picture on the surface.
        for (int v = 10; v < 210; ++v)
            for (int h = 0; h < 15; ++h)
                ASSERT_EQ(Pixel(100 + h, v), Pixel(200 + h, v)) << h << ", " << v;
        fWindow->Controls().Dispose(one, true);
        fWindow->Controls().Dispose(all, true);
    }
}

namespace
{
// A fingerprint of a window area's pixels (FNV-1a over the colours): equal
// fingerprints, equal pictures.
std::uint64_t Fingerprint(const CSurface& surface, const SPixelRect& area)
{
    // The pinned pictures depend on this start value, on the multiplier and on the order in which
    // bytes are mixed. Changing any of these changes the fingerprints though no pixel has moved.
    std::uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](std::uint16_t v)
    {
        // The low byte goes in before the high one, by arithmetic and not by memory layout, so the
        // byte order of the machine does not matter. The product wraps at 64 bits, which is well
        // defined for unsigned numbers.
        h = (h ^ (v & 0xFF)) * 1099511628211ull;
        h = (h ^ (v >> 8)) * 1099511628211ull;
    };
    // Row by row from the top left; right and bottom are exclusive.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
        {
            const SColor c = surface.GetPixel(x, y);
            mix(c.red);
            mix(c.green);
            mix(c.blue);
        }
    return h;
}
} // namespace

// The pictures of the bar in each of its looks, pinned pixel for pixel (with
// a margin, so that nothing is drawn outside): a change of how the parts are
// drawn must leave every one of them as it is.
TEST_F(ScrollBar, EachLookKeepsItsPicture)
{
    struct SCase
    {
        const char* name;
        SRect bounds;
        std::int32_t value;
        std::int32_t maximum;
        std::int32_t viewSize;
        std::uint8_t hilite;
        std::uint64_t picture;
    };
    // The minimum is 0 throughout. The last rows are the awkward shapes: in a bar 20 tall and 15
    // wide, two square arrows of 15 would need 30.
    const SCase cases[] = {
        {"vertical at the top", SRect{10, 100, 210, 115}, 0, 100, 100, 0, 0xa1470bacde78bf1dull},
        {"vertical in the middle", SRect{10, 100, 210, 115}, 50, 100, 100, 0,
         0x2a5e1f6a437083ddull},
        {"vertical at the end", SRect{10, 100, 210, 115}, 100, 100, 100, 0, 0x2bb03a817c7b605dull},
        {"square thumb", SRect{10, 100, 210, 115}, 30, 100, 0, 0, 0x479c1912927e23bdull},
        {"up arrow pressed", SRect{10, 100, 210, 115}, 50, 100, 100, kControlUpButtonPart,
         0xdf35fc38f2e5195dull},
        {"down arrow pressed", SRect{10, 100, 210, 115}, 50, 100, 100, kControlDownButtonPart,
         0xb866a16262b45ddull},
        {"page up pressed", SRect{10, 100, 210, 115}, 50, 100, 100, kControlPageUpPart,
         0x19f659859d2e940dull},
        {"page down pressed", SRect{10, 100, 210, 115}, 50, 100, 100, kControlPageDownPart,
         0xe1b95363e0615abdull},
        {"thumb pressed", SRect{10, 100, 210, 115}, 50, 100, 100, kControlIndicatorPart,
         0x8b11d44d9d799b5dull},
        {"inactive", SRect{10, 100, 210, 115}, 50, 100, 100, kControlInactiveHilite,
         0x13cc2c5792ec0c1dull},
        {"nothing to scroll", SRect{10, 100, 210, 115}, 0, 0, 0, 0, 0xc6fc68a173ed3bfdull},
        {"horizontal", SRect{250, 40, 265, 280}, 70, 100, 30, 0, 0xabe0275c479f7badull},
        {"horizontal page down pressed", SRect{250, 40, 265, 280}, 20, 100, 30,
         kControlPageDownPart, 0xb103f2dbd5ed31edull},
        {"two pixels thick", SRect{10, 100, 210, 102}, 40, 100, 10, 0, 0xd10f1330157de1f5ull},
        {"three pixels thick", SRect{250, 40, 253, 280}, 40, 100, 10, 0, 0x61bdd7d17588b31dull},
        {"shorter than its arrows", SRect{10, 100, 30, 115}, 5, 10, 0, 0, 0x472a3178d220dff1ull},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CScrollBarControl* bar = Bar(c.bounds, c.value, 0, c.maximum, c.viewSize);
        ASSERT_NE(bar, nullptr);
        // Sets the look directly, without tracking, so each pressed part can be pictured at rest.
        // The inactive look is reached the same way, through its hilite value.
        bar->SetHilite(c.hilite);
        bar->Draw();
        // A negative inset grows the area by 2 pixels on each side, so a stray pixel just outside
        // the bar changes the fingerprint too.
        const SPixelRect area = SPixelRect::From(c.bounds).Inset(-2);
        EXPECT_EQ(Fingerprint(fWindow->Surface(), area), c.picture)
            << std::hex << Fingerprint(fWindow->Surface(), area);
        // Most cases use the same place in the window, so each bar has to go before the next is
        // made.
        fWindow->Controls().Dispose(bar, true);
    }
}

// A plain bar's thumb, dragged, is drawn where the mouse has it before the
// value follows at the release.
TEST_F(ScrollBar, DraggedThumbKeepsItsPicture)
{
    CScrollBarControl* plain = Bar(SRect{10, 50, 210, 65}, 0, 0, 100, 100, kScrollBarProc);
    const SPixelRect area = SPixelRect::From(SRect{10, 50, 210, 65}).Inset(-2);
    std::vector<std::uint64_t> pictures;
    CControlTracker::SetPump(
        [&]
        {
            const std::uint64_t p = Fingerprint(fWindow->Surface(), area);
            // The pump runs in each pass, but only a changed picture is kept, so the list does not
            // depend on how many passes there are between two motions.
            if (pictures.empty() || pictures.back() != p)
                pictures.push_back(p);
        });
    Press(57, 67);
    At(2, Motion(57, 92));
    At(4, Motion(57, 102));
    At(6, Button(false, 57, 102));
    CControlTracker::Track(*plain, SPoint{67, 57}, Recorder());
    // Added without the comparison above, so a release that changed nothing would show up as a
    // repeated last entry and fail the test.
    pictures.push_back(Fingerprint(fWindow->Surface(), area));
    // Each picture the scripted drag shows, in order, and the one after it.
    const std::vector<std::uint64_t> expected = {0x25e685b7fde0149dull, 0x205d5f7e2d6ce35dull,
                                                 0x560eff4608bfd15dull, 0x875904e4b45a55ddull};
    // The four are the thumb at start 25, 50 and 60 while pressed, then the look after the
    // release. The new value 41 puts the thumb at 25 + 41 * 85 / 100 = 59.9, so at 60 again: it
    // does not jump when the button comes up.
    EXPECT_EQ(pictures, expected);
}
