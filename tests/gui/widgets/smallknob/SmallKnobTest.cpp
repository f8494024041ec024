/*
 * Drives a small knob with scripted mouse input and a clock the tests advance by hand, and checks
 * which values it asks for, when, and what it draws. The owner's two callbacks close the loop:
 * fPoll records a request in fRequests and stores it in fValue, and fSetup writes fValue back to
 * the knob. Tests with several cases call Knob() for each, since the callbacks are bound to one
 * knob. The mouse mode is a global shared by all knobs, so the fixture puts it back around each
 * test.
 */
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "gui/widgets/CSmallKnob.h"
#include "portable/Panel/items/CPnlKnobABC.h"
#include "portable/Panel/parts/KnobGUI.h"
#include "tests/gui/widgets/buttons/WidgetWindowFixture.h"

#include <vector>

namespace NSWidgetTest
{
namespace
{

// A pixel of a 32-bit bitmap: bytes spare, red, green, blue.
NSPlatform::SColor PixelOf(CBitmap32 const& bitmap, int x, int y)
{
    // Rows are stepped by GetRowBytes(), not by width times four, so padding at a row's end does
    // no harm. Byte 0 of the pixel is the spare one and is skipped.
    const std::uint8_t* p = bitmap.GetPixelPtr() + y * bitmap.GetRowBytes() + x * 4;
    return NSPlatform::SColor::FromBytes(p[1], p[2], p[3]);
}

class SmallKnobTest : public WidgetWindowFixture
{
protected:
    void SetUp() override
    {
        WidgetWindowFixture::SetUp();
        CPnlKnobABC::gMouseMode = CPnlKnobABC::kCircular;
    }
    void TearDown() override
    {
        // Runs after a failed ASSERT too, so a test that stopped in a drag mode does not pass that
        // mode on.
        CPnlKnobABC::gMouseMode = CPnlKnobABC::kCircular;
        WidgetWindowFixture::TearDown();
    }

    // A knob at (40, 40), in place of the widgets made before, whose owner
    // takes every request as the new value.
    CSmallKnob* Knob(unsigned maximum, unsigned value, bool strip)
    {
        // Both callbacks hold a raw pointer to the previous knob, so they go before fWidgets is
        // cleared; a pass in between would otherwise call a dead widget.
        fOwner->fPoll = nullptr;
        fOwner->fSetup = nullptr;
        fWidgets.clear();
        CSmallKnob* knob = Make<CSmallKnob>(40, 40, maximum, strip);
        // Kept equal to the knob's value from the start: fSetup writes fValue into the knob, so a
        // value left from the previous case would overwrite the new one.
        fValue = value;
        knob->SetValue(value);
        fRequests.clear();
        fOwner->fPoll = [this, knob]
        {
            unsigned v = 0;
            if (knob->GetRequestedValue(&v))
            {
                fRequests.push_back(v);
                fValue = v;
            }
        };
        // The only way an accepted request reaches the knob: without this write-back GetValue()
        // would keep the old value after a press.
        fOwner->fSetup = [this, knob] { knob->SetValue(fValue); };
        return knob;
    }
    // The button pressed at the knob-relative point.
    void PressOn(CSmallKnob* knob, int dx, int dy)
    {
        PressAt(knob->GetRect().fLeft + dx, knob->GetRect().fTop + dy);
    }
    // The mouse moved to the knob-relative point, then the capture owner's
    // idle.
    void MoveTo(CSmallKnob* knob, int dx, int dy)
    {
        std::int16_t h = 0, v = 0;
        fWindow->MacLocalToGlobal(static_cast<s16>(knob->GetRect().fLeft + dx),
                                  static_cast<s16>(knob->GetRect().fTop + dy), &h, &v);
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        // The point takes the vertical coordinate first, so v comes before h.
        in.position = NSPlatform::SPoint{v, h};
        fSystem->Script(in);
        Pump();
        if (CView* owner = CView::GetMouseCaptureOwner())
            owner->Idle();
    }
    // Raw mouse travel of a drag, then the knob's idle.
    static void Drag(CSmallKnob* knob, s16 dx, s16 dy)
    {
        // Drag modes work on relative travel, so the movement is fed in as a delta; the circular
        // mode needs a real position and goes through MoveTo().
        CMouse::PushMouseDelta(dx, dy);
        knob->Idle();
    }
    long NowMS() const { return static_cast<long>(fClock.Microseconds() / 1000); }

    unsigned fValue = 0;
    std::vector<unsigned> fRequests;
};

TEST_F(SmallKnobTest, TheResetStripRequestsTheMiddleAndIsLitThere)
{
    CSmallKnob* knob = Knob(100, 0, true);
    EXPECT_EQ(knob->GetRect().GetWidth(), 23);
    EXPECT_EQ(knob->GetRect().GetHeight(), 33);
    const std::unique_ptr<CBitmap32> lit = KnobGUI::LoadImage(531, 11, 5);
    const std::unique_ptr<CBitmap32> unlit = KnobGUI::LoadImage(532, 11, 5);
    // If both images had the same colour at the sampled pixel, the checks below could not tell lit
    // from unlit.
    ASSERT_NE(PixelOf(*lit, 5, 2), PixelOf(*unlit, 5, 2));
    // The lamp's middle: the strip is drawn 6 columns in.
    const int x = 40 + 6 + 5, y = 40 + 2;
    Redraw();
    EXPECT_EQ(Pixel(x, y), PixelOf(*unlit, 5, 2));
    const int passes = fOwner->fChangeRequestPasses;
    // Row 3 lies in the strip, which takes the top 6 of the 33 rows.
    PressOn(knob, 11, 3);
    ReleaseButton();
    EXPECT_EQ(fRequests, (std::vector<unsigned>{50}));
    EXPECT_EQ(fOwner->fChangeRequestPasses, passes + 1);
    EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr) << "the strip takes no capture";
    EXPECT_EQ(knob->GetValue(), 50u);
    EXPECT_TRUE(knob->IsStripLit());
    Redraw();
    EXPECT_EQ(Pixel(x, y), PixelOf(*lit, 5, 2));
    EXPECT_EQ(Pixel(40, 40), Of(CRGBColor::kWhite)) << "the background beside the strip";
}

TEST_F(SmallKnobTest, ValuesMapOntoTheDrawingPartsPositions)
{
    struct SCase
    {
        unsigned max;
        unsigned value;
        int position;
    };
    // v x 128 / maximum, clipped to 127 and halved.
    const SCase cases[] = {{100, 100, 63}, {100, 50, 32}, {100, 1, 0},
                           {100, 2, 1},    {3, 1, 21},    {3, 3, 63}};
    // With a maximum of 100, value 50 gives 64 and then 32, value 1 gives 1 and then 0, and value
    // 100 gives 128, clipped to 127 and halved to 63. One of 3 gives 42 and then 21.
    for (SCase const& t : cases)
    {
        CSmallKnob knob(fOwner.get(), t.max, false);
        knob.SetValue(t.value);
        EXPECT_EQ(knob.GetGUI().GetValue(), t.position) << t.value << " of " << t.max;
        EXPECT_EQ(knob.GetValue(), t.value);
    }
}

TEST_F(SmallKnobTest, AMaximumOfZeroIsRefused)
{
    // A constructor that throws gets no destructor call for its own class, so a child already
    // entered in the parent would stay there as a dangling pointer. The unchanged count shows that
    // none is left.
    const std::size_t children = fOwner->CountSubViews();
    EXPECT_THROW(CSmallKnob(fOwner.get(), 0, true), XBase);
    EXPECT_EQ(fOwner->CountSubViews(), children);
}

TEST_F(SmallKnobTest, TargetAreasWithAndWithoutTheStrip)
{
    CSmallKnob* plain = Make<CSmallKnob>(40, 40, 100u, false);
    CSmallKnob* strip = Make<CSmallKnob>(80, 40, 100u, true);
    EXPECT_EQ(plain->GetRect().GetHeight(), 27);
    struct SCase
    {
        int dx;
        int dy; // below the strip, if any
        int area;
    };
    // The body is rows 0 to 17; rows 18 to 26 hold the step buttons, split between columns 10 and
    // 11. The last two points are the first ones past the right and bottom edges, so those edges
    // are exclusive.
    const SCase cases[] = {
        {0, 0, CSmallKnob::kAreaBody},        {22, 17, CSmallKnob::kAreaBody},
        {0, 18, CSmallKnob::kAreaDecrement},  {10, 26, CSmallKnob::kAreaDecrement},
        {11, 18, CSmallKnob::kAreaIncrement}, {22, 26, CSmallKnob::kAreaIncrement},
        {23, 5, CSmallKnob::kAreaNone},       {5, 27, CSmallKnob::kAreaNone}};
    for (SCase const& t : cases)
    {
        EXPECT_EQ(plain->MapToTargetArea(static_cast<s16>(40 + t.dx), static_cast<s16>(40 + t.dy)),
                  t.area)
            << t.dx << "," << t.dy;
        EXPECT_EQ(strip->MapToTargetArea(static_cast<s16>(80 + t.dx), static_cast<s16>(46 + t.dy)),
                  t.area)
            << t.dx << "," << t.dy << " with the strip";
    }
    // First and last pixel of the strip: 23 columns from 80 end at 102, and 6 rows from 40 end at
    // 45.
    EXPECT_EQ(strip->MapToTargetArea(80, 40), CSmallKnob::kAreaReset);
    EXPECT_EQ(strip->MapToTargetArea(102, 45), CSmallKnob::kAreaReset);
}

TEST_F(SmallKnobTest, StepsAtTheEndsTakeTheCaptureButRequestNothing)
{
    struct SCase
    {
        unsigned value;
        int dx; // in the step row
    };
    // Column 15 is the increment half, pressed at the maximum; column 4 is the decrement half,
    // pressed at 0.
    const SCase cases[] = {{100, 15}, {0, 4}};
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.value);
        CSmallKnob* knob = Knob(100, t.value, false);
        const int passes = fOwner->fChangeRequestPasses;
        PressOn(knob, t.dx, 22);
        EXPECT_EQ(CView::GetMouseCaptureOwner(), knob);
        EXPECT_TRUE(CMouse::IsMouseTrackingActive()) << "the cursor is hidden";
        // Past the 400 ms repeat delay, so a repeat would be due at the next idle; at the end of
        // the range it must stay silent too.
        fClock.AdvanceMilliseconds(500);
        knob->Idle();
        EXPECT_TRUE(fRequests.empty());
        EXPECT_EQ(fOwner->fChangeRequestPasses, passes);
        ReleaseButton();
        EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
        EXPECT_FALSE(CMouse::IsMouseTrackingActive());
    }
}

TEST_F(SmallKnobTest, StepsRepeatAfter400MsThenEvery70Ms)
{
    struct SCase
    {
        unsigned value;
        int dx;
        std::vector<unsigned> values;
        std::vector<long> offsets;
    };
    // A repeat comes once more than the delay has passed, counted from the step before. With idles
    // 1 ms apart that is 401, then 401 + 71 = 472, then 543; the next, at 614, falls outside the
    // 600 ms watched.
    const SCase cases[] = {
        {10, 15, {11, 12, 13, 14}, {0, 401, 472, 543}},
        // Stops at 0: the repeat asks for nothing below it.
        {1, 4, {0}, {0}},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.value);
        CSmallKnob* knob = Knob(100, t.value, false);
        std::vector<long> times;
        // Copied out before fPoll is replaced, because the assignment destroys the callable it
        // held and the wrapper still has to call it.
        const auto poll = fOwner->fPoll;
        fOwner->fPoll = [&, poll]
        {
            const std::size_t before = fRequests.size();
            poll();
            // Polls without a request leave no time, so times and fRequests match entry by entry.
            if (fRequests.size() != before)
                times.push_back(NowMS());
        };
        PressOn(knob, t.dx, 22);
        ASSERT_FALSE(times.empty());
        const long pressed = times.front();
        while (NowMS() < pressed + 600)
        {
            fClock.AdvanceMilliseconds(1);
            knob->Idle();
        }
        ReleaseButton();
        std::vector<long> offsets;
        for (long time : times)
            offsets.push_back(time - pressed);
        EXPECT_EQ(fRequests, t.values);
        EXPECT_EQ(offsets, t.offsets);
    }
}

TEST_F(SmallKnobTest, DragsSweepTheRangeOver256PixelsAndRebaseAtTheEnds)
{
    struct SCase
    {
        CPnlKnobABC::EMouseMode mode;
        std::vector<std::pair<s16, s16>> moves;
        std::vector<unsigned> requests;
    };
    // From 40, 64 pixels add 64 x 100 / 256 = 25 and give 65. Another 200 would lead to 143,
    // clipped to 100; without the re-basing, 3 pixels back would still be clipped and request
    // nothing. In the vertical mode upward travel, a negative dy, raises the value.
    const SCase cases[] = {
        // 64 pixels are a quarter of the range; past the end the travel is
        // re-based just beyond it, so that coming back changes at once.
        {CPnlKnobABC::kHorizontalDrag, {{64, 0}, {200, 0}, {-3, 0}}, {65, 100, 99}},
        {CPnlKnobABC::kHorizontalDrag, {{-200, 0}, {3, 0}}, {0, 1}},
        {CPnlKnobABC::kVerticalDrag, {{0, -64}, {0, 200}, {0, -3}}, {65, 0, 1}},
        {CPnlKnobABC::kVerticalDrag, {{0, -200}, {0, 3}}, {100, 99}},
    };
    for (SCase const& t : cases)
    {
        CPnlKnobABC::gMouseMode = t.mode;
        CSmallKnob* knob = Knob(100, 40, false);
        PressOn(knob, 11, 8);
        ASSERT_EQ(CView::GetMouseCaptureOwner(), knob);
        for (auto [dx, dy] : t.moves)
            Drag(knob, dx, dy);
        ReleaseButton();
        EXPECT_EQ(fRequests, t.requests) << "mode " << t.mode;
    }
}

TEST_F(SmallKnobTest, TheCircularModeFollowsTheAngleAroundTheCentre)
{
    struct SCase
    {
        int x; // the mouse from the centre (11, 13)
        int y;
        unsigned value;
    };
    // The scale covers 270 degrees clockwise from the lower left to the lower right. Straight left
    // is 45 degrees along, 45 / 270 of 100, rounded to 17; straight right is 225 degrees, so 83.
    // In the open quarter at the bottom the nearer end wins, and straight below counts as the
    // right side.
    const SCase cases[] = {
        {0, -8, 50}, // straight above
        {-8, 0, 17}, // straight left
        {8, 0, 83},  // straight right
        {0, 8, 100}, // straight below
        {-6, 7, 0},  // the dead quarter, left side
        {1, 9, 100}, // the dead quarter, right side
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << t.x << "," << t.y);
        // The start value 30 is none of the expected ones, so each case has to produce a request.
        CSmallKnob* knob = Knob(100, 30, false);
        PressOn(knob, 11 + 3, 13 - 6);
        EXPECT_EQ(CView::GetMouseCaptureOwner(), knob);
        EXPECT_FALSE(CMouse::IsMouseTrackingActive()) << "the cursor stays";
        knob->Idle();
        EXPECT_TRUE(fRequests.empty()) << "nothing before the mouse moves";
        MoveTo(knob, 11 + t.x, 13 + t.y);
        EXPECT_EQ(fRequests, (std::vector<unsigned>{t.value}));
        ReleaseButton();
    }
}

TEST_F(SmallKnobTest, ADragThatChangesNothingRunsNoSetupPass)
{
    struct SCase
    {
        CPnlKnobABC::EMouseMode mode;
        s16 dx;
        s16 dy;
        int px; // circular: the mouse from the centre
        int py;
    };
    // One pixel is 100 / 256, about 0.4 of a unit, too little to leave 40. Sideways travel does
    // not count in the vertical mode.
    const SCase cases[] = {
        {CPnlKnobABC::kHorizontalDrag, 1, 0, 0, 0},
        {CPnlKnobABC::kVerticalDrag, 0, -1, 0, 0},
        {CPnlKnobABC::kVerticalDrag, 5, 0, 0, 0},
        // Value 50 is straight above the centre, at any distance.
        {CPnlKnobABC::kCircular, 0, 0, 0, -5},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.mode);
        CPnlKnobABC::gMouseMode = t.mode;
        CSmallKnob* knob = Knob(100, t.mode == CPnlKnobABC::kCircular ? 50 : 40, false);
        PressOn(knob, 11 + 3, 13 - 6);
        // Taken after the press, so that only passes caused by the movement are counted.
        const int passes = fOwner->fChangeRequestPasses;
        if (t.mode == CPnlKnobABC::kCircular)
            MoveTo(knob, 11 + t.px, 13 + t.py);
        else
            Drag(knob, t.dx, t.dy);
        EXPECT_TRUE(fRequests.empty());
        EXPECT_EQ(fOwner->fChangeRequestPasses, passes);
        ReleaseButton();
    }
}

TEST_F(SmallKnobTest, HoverShowsTheStepButtons)
{
    CSmallKnob* knob = Knob(100, 0, false);
    EXPECT_FALSE(knob->GetGUI().GetUpDownState());
    // The hover calls are made directly on the knob, with no mouse event and no button pressed.
    knob->MouseEntered();
    EXPECT_TRUE(knob->GetGUI().GetUpDownState());
    knob->MouseExited();
    EXPECT_FALSE(knob->GetGUI().GetUpDownState());
}

} // namespace
} // namespace NSWidgetTest
