// Knobs and sliders as controls: target areas, the three knob mouse modes,
// steps, slider jumps, reset strips, double clicks, morph drags and the
// graphics update, observed through the fake panel's requests.

#include "PanelItemsFixture.h"
#include "portable/Panel/items/CPnlBigKnob.h"
#include "portable/Panel/items/CPnlIndicatorKnob.h"
#include "portable/Panel/items/CPnlMediumKnob.h"
#include "portable/Panel/items/CPnlMorphKnob.h"
#include "portable/Panel/items/CPnlSeqSlider.h"
#include "portable/Panel/items/CPnlSimpleSlider.h"
#include "portable/Panel/items/CPnlSmallKnob.h"
#include "portable/Panel/items/CPnlVerticalSlider.h"
#include "portable/Utility/NamedRanges.h"

#include <functional>
#include <vector>

namespace NSPanelItemsTest
{
namespace
{

using NSRecordingPanel::EOp;
using NSRecordingPanel::SRequest;

// Makes controls on the fake panel, feeds them clicks and mouse moves, and reads back what they
// asked of the panel. Clicks are handed straight to the control, so controls made at the same
// place do not get in each other's way.
class KnobControlTest : public PanelItemsFixture
{
protected:
    void SetUp() override
    {
        PanelItemsFixture::SetUp();
        ResetKnobStatics();
    }
    void TearDown() override
    {
        PanelItemsFixture::TearDown();
        ResetKnobStatics();
    }
    // These are static and outlive a test. They are reset before and after each one, so that a
    // mouse mode, a gesture still running or a pointer to a control under the mouse does not carry
    // over.
    static void ResetKnobStatics()
    {
        CPnlKnobABC::gMouseMode = CPnlKnobABC::kCircular;
        CControlGesture::Running().reset();
        CPnlKnobSliderABC::gMouseView = nullptr;
    }

    // The start value is written into the fake panel's record of the control, not sent through the
    // control, so it leaves no request behind. Tests that call Reset do so before New for this
    // reason.
    template <class TControl, class... TArgs>
    TControl* New(std::uint8_t max, std::uint8_t value, TArgs&&... args)
    {
        TControl* c = Make<TControl>(fPanel.get(), 20, 20, std::forward<TArgs>(args)...);
        c->SetMaxVal(max);
        NSRecordingPanel::Control(c).fValue = value;
        return c;
    }
    // The button pressed at the control-relative point and the click handed
    // to the control.
    bool ClickAt(CPnlKnobSliderABC* c, int dx, int dy)
    {
        const auto x = static_cast<short>(c->GetRect().fLeft + dx);
        const auto y = static_cast<short>(c->GetRect().fTop + dy);
        // The press comes before the call, so the button is already down when the control takes
        // the click.
        PressAt(x, y);
        return c->OnClick(x, y);
    }
    // Delivers only the second click; a test that wants a whole double click sends ClickAt and a
    // release first.
    bool SecondClickAt(CPnlKnobSliderABC* c, int dx, int dy)
    {
        const auto x = static_cast<short>(c->GetRect().fLeft + dx);
        const auto y = static_cast<short>(c->GetRect().fTop + dy);
        PressAt(x, y);
        return c->OnSecondClick(x, y);
    }
    // The mouse moved to the control-relative point, then the idle of the
    // capture owner.
    void MoveTo(CPnlKnobSliderABC* c, int dx, int dy)
    {
        std::int16_t h = 0, v = 0;
        // Scripted motion is given in global coordinates, so the control-relative point is
        // converted first.
        fWindow->MacLocalToGlobal(static_cast<short>(c->GetRect().fLeft + dx),
                                  static_cast<short>(c->GetRect().fTop + dy), &h, &v);
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        // SPoint takes the vertical coordinate first.
        in.position = NSPlatform::SPoint{v, h};
        in.modifiers = fModifiers;
        fSystem->Script(in);
        Pump();
        // There is no owner after a release or a refused click, and then the motion has no further
        // effect here. Otherwise Idle is what lets the control notice the new position.
        if (CView* owner = CView::GetMouseCaptureOwner())
            owner->Idle();
    }
    // Gives the first number of each request of this kind, in the order made. It does not tell
    // which control asked.
    static std::vector<int> Values(EOp op)
    {
        std::vector<int> values;
        for (SRequest const& r : NSRecordingPanel::Requests(op))
            values.push_back(r.fA);
        return values;
    }
};

TEST_F(KnobControlTest, SizesAndTargetAreas)
{
    using Area = CPnlKnobSliderABC::ETargetArea;
    struct SCase
    {
        char const* name;
        std::function<CPnlKnobSliderABC*()> make;
        int width;
        int height;
        std::vector<std::tuple<int, int, Area>> points; // control-relative
    };
    // The points sit on both sides of each border. On the big knob the step buttons begin at row
    // 18 and are split at column 11. The indicator knobs are the medium and small ones moved down
    // by a reset strip of 6 or 5 rows: 25 + 6 = 31 and 23 + 5 = 28 high. The strip is 11 columns
    // wide, with dead margins beside it. For the last two sliders, a point one past the edge gives
    // kAreaDecrement, so that answer does not prove that a point lies on the control.
    const SCase cases[] = {
        {"big",
         [&] { return New<CPnlBigKnob>(127, 0); },
         23,
         27,
         {{0, 0, Area::kAreaBody},
          {22, 17, Area::kAreaBody},
          {0, 18, Area::kAreaDecrement},
          {10, 26, Area::kAreaDecrement},
          {11, 18, Area::kAreaIncrement},
          {22, 26, Area::kAreaIncrement}}},
        {"medium",
         [&] { return New<CPnlMediumKnob>(127, 0); },
         23,
         25,
         {{5, 15, Area::kAreaBody},
          {10, 16, Area::kAreaDecrement},
          {11, 24, Area::kAreaIncrement}}},
        {"small",
         [&] { return New<CPnlSmallKnob>(127, 0, false); },
         21,
         23,
         {{5, 13, Area::kAreaBody}, {9, 14, Area::kAreaDecrement}, {10, 22, Area::kAreaIncrement}}},
        {"morph",
         [&] { return Make<CPnlMorphKnob>(fPanel.get(), std::uint8_t{5}, 20, 20); },
         21,
         23,
         {{5, 13, Area::kAreaBody}, {9, 14, Area::kAreaDecrement}}},
        {"indicator medium",
         [&] { return New<CPnlIndicatorKnob>(127, 0, CPnlIndicatorKnob::kMedium); },
         23,
         31,
         {{5, 0, Area::kAreaNone},
          {6, 0, Area::kAreaReset},
          {16, 5, Area::kAreaReset},
          {17, 5, Area::kAreaNone},
          {0, 6, Area::kAreaBody},
          {22, 21, Area::kAreaBody},
          {10, 22, Area::kAreaDecrement},
          {11, 30, Area::kAreaIncrement}}},
        {"indicator small",
         [&] { return New<CPnlIndicatorKnob>(127, 0, CPnlIndicatorKnob::kSmall); },
         21,
         28,
         {{4, 4, Area::kAreaNone},
          {5, 4, Area::kAreaReset},
          {15, 0, Area::kAreaReset},
          {3, 18, Area::kAreaBody},
          {9, 19, Area::kAreaDecrement},
          {10, 27, Area::kAreaIncrement}}},
        {"vertical slider",
         [&] { return New<CPnlVerticalSlider>(127, 0); },
         12,
         63,
         {{5, 0, Area::kAreaBody},
          {5, 45, Area::kAreaBody},
          {5, 46, Area::kAreaIncrement},
          {5, 54, Area::kAreaIncrement},
          {5, 55, Area::kAreaDecrement},
          {5, 62, Area::kAreaDecrement}}},
        {"simple slider",
         [&] { return New<CPnlSimpleSlider>(127, 0); },
         12,
         46,
         {{0, 0, Area::kAreaBody}, {11, 45, Area::kAreaBody}, {12, 45, Area::kAreaDecrement}}},
        {"seq slider",
         [&] { return New<CPnlSeqSlider>(127, 0); },
         11,
         75,
         {{0, 0, Area::kAreaBody}, {10, 74, Area::kAreaBody}, {10, 75, Area::kAreaDecrement}}},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        // The controls are made inside the loop, one for each row, as the table holds only
        // functions that make them.
        CPnlKnobSliderABC* c = t.make();
        EXPECT_EQ(c->GetRect().GetWidth(), t.width);
        EXPECT_EQ(c->GetRect().GetHeight(), t.height);
        for (auto const& [dx, dy, area] : t.points)
            EXPECT_EQ(c->MapToTargetArea(static_cast<short>(c->GetRect().fLeft + dx),
                                         static_cast<short>(c->GetRect().fTop + dy)),
                      area)
                << dx << "," << dy;
    }
}

TEST_F(KnobControlTest, TheThreeMouseModes)
{
    struct SCase
    {
        CPnlKnobABC::EMouseMode mode;
        std::int16_t dx; // raw travel
        std::int16_t dy;
        std::vector<int> requests;
    };
    // Two units of raw travel make one step, so 128 gives 64. Right and up raise the value, and
    // travel across the mode's axis does nothing. Moving down from 0 would go below the range; the
    // value stays at 0, and an unchanged value is not requested.
    const SCase cases[] = {
        {CPnlKnobABC::kHorizontalDrag, 128, 0, {64}}, {CPnlKnobABC::kHorizontalDrag, 0, -128, {}},
        {CPnlKnobABC::kVerticalDrag, 0, -128, {64}},  {CPnlKnobABC::kVerticalDrag, 128, 0, {}},
        {CPnlKnobABC::kVerticalDrag, 0, 300, {}}, // already at 0
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << t.mode << " " << t.dx << "," << t.dy);
        NSRecordingPanel::Reset();
        CPnlKnobABC::gMouseMode = t.mode;
        CPnlBigKnob* k = New<CPnlBigKnob>(127, 0);
        EXPECT_TRUE(ClickAt(k, 11, 5));
        // The drag modes hide the mouse because they use only its travel; circular mode, tested
        // below, leaves it visible.
        EXPECT_TRUE(Running().fHideMouse);
        Move(t.dx, t.dy);
        EXPECT_EQ(Values(EOp::kCtrlRequestParamChange), t.requests);
        ReleaseButton();
        // One click gives one release, even when the drag changed nothing, and the capture is
        // given up with it.
        EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCtrlRelease).size(), 1u);
        EXPECT_FALSE(k->DoesViewHaveMouseCapture());
    }
}

TEST_F(KnobControlTest, CircularModeFollowsTheAngleAroundTheCentre)
{
    struct SCase
    {
        int max;
        int x; // mouse, relative to the knob's centre
        int y;
        int value;
    };
    // The value follows the clockwise angle from the lower-left diagonal over a sweep of 1.5 pi,
    // or 270 degrees, rounded by adding 0.5. Straight above is 135 degrees: 127 x 135 / 270 + 0.5
    // = 64. Straight right is 225 degrees and gives 106 at any distance. The quarter below the
    // centre has no values of its own: its left side gives 0, and its right side, with straight
    // below, gives the maximum.
    const SCase cases[] = {
        {127, 0, -8, 64},   // straight above
        {127, -8, 0, 21},   // straight left
        {127, 0, 8, 127},   // straight below
        {127, 8, 0, 106},   // straight right
        {127, -6, 6, 0},    // the lower-left end
        {127, -6, 7, 0},    // the dead quarter, left side
        {127, 1, 9, 127},   // the dead quarter, right side
        {3, 0, -8, 2},      // 0.75 pi x 3 / 1.5 pi + 0.5
        {127, 100, 0, 106}, // far outside the knob
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << "max " << t.max << " at " << t.x << "," << t.y);
        NSRecordingPanel::Reset();
        CPnlSmallKnob* k = New<CPnlSmallKnob>(static_cast<std::uint8_t>(t.max), 40, true);
        const TPixel c = k->GetCenter();
        // The click point's angle gives another value: nothing before a move.
        ASSERT_TRUE(ClickAt(k, c.x + 3, c.y - 6));
        EXPECT_FALSE(Running().fHideMouse);
        // Idle without a motion must not ask for anything either; the value may jump only once the
        // mouse has moved.
        k->Idle();
        EXPECT_TRUE(NSRecordingPanel::Requests(EOp::kCtrlRequestParamChange).empty());
        MoveTo(k, c.x + t.x, c.y + t.y);
        EXPECT_EQ(Values(EOp::kCtrlRequestParamChange), (std::vector<int>{t.value}));
        ReleaseButton();
    }
}

TEST_F(KnobControlTest, CircularMorphDragSetsTheEndPointDirectly)
{
    // The key is held before the click, which is when the control chooses between a value drag and
    // a morph drag.
    HoldModifiers(NSPlatform::kInputAlt);
    CPnlMediumKnob* k = New<CPnlMediumKnob>(127, 30);
    const TPixel c = k->GetCenter();
    ASSERT_TRUE(ClickAt(k, c.x - 4, c.y - 4));
    // The drag's own assignment with the amount, then the circular mode's.
    EXPECT_EQ(Values(EOp::kCtrlAutoAssignMorph), (std::vector<int>{0, 0}));
    // The gesture is locked to the morph, so the moves below change the end point and leave the
    // value at 30.
    EXPECT_EQ(Running().fLockMode, CPnlControl::kLockMorph);
    // A morph amount is the distance from the value to the angle's position. Straight above is 64,
    // so 64 - 30 = 34.
    MoveTo(k, c.x, c.y - 8);
    MoveTo(k, c.x + 1, c.y + 9); // past the maximum: the end point stops there
    MoveTo(k, c.x - 8, c.y + 9); // below 0
    // The other two stop at the ends of the range: 127 - 30 = 97 and 0 - 30 = -30.
    EXPECT_EQ(Values(EOp::kCtrlRequestMorphChange), (std::vector<int>{34, 97, -30}));
    EXPECT_TRUE(NSRecordingPanel::Requests(EOp::kCtrlRequestParamChange).empty());
    ReleaseButton();
}

TEST_F(KnobControlTest, DragModesMorphDragWithTheDragCopyKey)
{
    struct SCase
    {
        CPnlKnobABC::EMouseMode mode;
        int group;
        bool granted;
        std::vector<int> morphs;
    };
    // Travel of 64 makes an amount of 32, at the same rate as a value drag. The first knob has no
    // group (8) and gets one when the panel grants it. In the last row the panel refuses, so the
    // drag does nothing, and it does not fall back to changing the value.
    const SCase cases[] = {
        {CPnlKnobABC::kHorizontalDrag, 8, true, {32}},
        {CPnlKnobABC::kVerticalDrag, 2, true, {32}},
        {CPnlKnobABC::kHorizontalDrag, 8, false, {}},
    };
    HoldModifiers(NSPlatform::kInputAlt);
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << t.mode << " group " << t.group);
        NSRecordingPanel::Reset();
        NSRecordingPanel::gFake.fAutoAssign = t.granted;
        CPnlKnobABC::gMouseMode = t.mode;
        CPnlBigKnob* k = New<CPnlBigKnob>(127, 50);
        NSRecordingPanel::Control(k).fGroup =
            PanelTypes::TMorphGroup(static_cast<unsigned char>(t.group));
        ASSERT_TRUE(ClickAt(k, 11, 5));
        // Only the drag's own assignment outside circular mode.
        EXPECT_EQ(Values(EOp::kCtrlAutoAssignMorph), (std::vector<int>{0}));
        // Right and up are the raising directions of the two modes, so both rows expect a positive
        // amount.
        t.mode == CPnlKnobABC::kHorizontalDrag ? Move(64, 0) : Move(0, -64);
        EXPECT_EQ(Values(EOp::kCtrlRequestMorphChange), t.morphs);
        EXPECT_TRUE(NSRecordingPanel::Requests(EOp::kCtrlRequestParamChange).empty());
        ReleaseButton();
    }
}

TEST_F(KnobControlTest, DoubleClickOnABodyWithTheOptionOnAndOff)
{
    struct SCase
    {
        CPnlKnobABC::EMouseMode mode;
        bool option;
        std::vector<int> assigns;
        std::vector<int> morphs;
    };
    // In the first row travel of 64 makes 32. With the option off, the second click still arrives
    // but the movement after it changes nothing.
    const SCase cases[] = {
        {CPnlKnobABC::kHorizontalDrag, true, {0}, {32}},
        {CPnlKnobABC::kHorizontalDrag, false, {}, {}},
        // Circular mode asks for a group in any case, and drags only with
        // the option (by the angle: straight above is 64, 24 above 40).
        {CPnlKnobABC::kCircular, true, {0, 0}, {24}},
        {CPnlKnobABC::kCircular, false, {0}, {}},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << t.mode << " option " << t.option);
        NSRecordingPanel::Reset();
        CPnlKnobABC::gMouseMode = t.mode;
        CPnlControl::gSecondClickDrag = t.option;
        CPnlBigKnob* k = New<CPnlBigKnob>(127, 40);
        const TPixel c = k->GetCenter();
        // A complete first click comes before the second, as in a real double click. It must not
        // change the value, or the amounts measured from 40 would be off.
        ASSERT_TRUE(ClickAt(k, c.x + 3, c.y - 5));
        ReleaseButton();
        ASSERT_TRUE(SecondClickAt(k, c.x + 3, c.y - 5));
        EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCtrlSecondClick).size(), 1u);
        // Circular mode needs a place to work out the angle from, while the drag modes need raw
        // travel.
        if (t.mode == CPnlKnobABC::kCircular)
            MoveTo(k, c.x, c.y - 8);
        else
            Move(64, 0);
        EXPECT_EQ(Values(EOp::kCtrlAutoAssignMorph), t.assigns);
        EXPECT_EQ(Values(EOp::kCtrlRequestMorphChange), t.morphs);
        EXPECT_TRUE(NSRecordingPanel::Requests(EOp::kCtrlRequestParamChange).empty());
        ReleaseButton();
        // The capture must be free again also in the rows where no drag took place.
        EXPECT_FALSE(k->DoesViewHaveMouseCapture());
    }
}

TEST_F(KnobControlTest, StepAreasStepAndRepeatAndShowTheHeldButton)
{
    struct SCase
    {
        std::function<CPnlKnobSliderABC*()> make;
        int dx;
        int dy;
        PanelTypes::EClickedUpDown held;
        std::vector<int> requests; // at the click, then after 401 ms
    };
    // The first step comes with the click and the next from Idle once the button has been held.
    // The second number builds on the first, 10 to 11 to 12, because the fake panel applies each
    // request. At 127 a step up asks for nothing, but the button is still shown as held.
    const SCase cases[] = {
        {[&] { return New<CPnlBigKnob>(127, 10); }, 20, 22, PanelTypes::kClickedUp, {11, 12}},
        {[&] { return New<CPnlBigKnob>(127, 10); }, 2, 22, PanelTypes::kClickedDown, {9, 8}},
        {[&] { return New<CPnlSmallKnob>(127, 127, true); }, 18, 18, PanelTypes::kClickedUp, {}},
        {[&] { return New<CPnlVerticalSlider>(127, 10); }, 5, 50, PanelTypes::kClickedUp, {11, 12}},
        {[&] { return New<CPnlVerticalSlider>(127, 10); }, 5, 60, PanelTypes::kClickedDown, {9, 8}},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << t.dx << "," << t.dy);
        NSRecordingPanel::Reset();
        CPnlKnobSliderABC* c = t.make();
        ASSERT_TRUE(ClickAt(c, t.dx, t.dy));
        // The held button reaches the drawing part through the graphics update, so that runs
        // before the part is asked.
        c->UpdateGraphics();
        EXPECT_EQ(c->GetGUI()->GetClickedUpDown(), t.held);
        fClock.AdvanceMilliseconds(401);
        // The repeat hangs on the clock and on Idle: moving the clock forward alone sends nothing.
        c->Idle();
        EXPECT_EQ(Values(EOp::kCtrlRequestParamChange), t.requests);
        ReleaseButton();
        // No graphics update is called here, so the release itself must have cleared the held
        // button.
        EXPECT_EQ(c->GetGUI()->GetClickedUpDown(), PanelTypes::kNotClicked);
        EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCtrlRelease).size(), 1u);
    }
}

TEST_F(KnobControlTest, TheResetStrip)
{
    struct SCase
    {
        int max;
        int value;
        int group; // 8: none
        bool dragCopy;
        std::vector<int> values;
        std::vector<int> morphs;
    };
    // The strip sets the middle value, (max + 1) / 2: 64 for 127 and 2 for 3. With the drag-copy
    // key it sets the morph amount to 0 instead, and only for a control in a group; without one,
    // neither value nor morph is touched.
    const SCase cases[] = {
        {127, 10, 8, false, {64}, {}}, {3, 0, 8, false, {2}, {}}, {127, 10, 2, true, {}, {0}},
        {127, 10, 8, true, {}, {}},    {0, 0, 2, false, {}, {}}, // no range: nothing
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << "max " << t.max << " copy " << t.dragCopy);
        HoldModifiers(t.dragCopy ? NSPlatform::kInputAlt : 0);
        NSRecordingPanel::Reset();
        CPnlIndicatorKnob* k =
            New<CPnlIndicatorKnob>(static_cast<std::uint8_t>(t.max),
                                   static_cast<std::uint8_t>(t.value), CPnlIndicatorKnob::kSmall);
        // An amount other than 0, so that setting it to 0 is a change worth a request.
        NSRecordingPanel::Control(k).fMorph = 5;
        NSRecordingPanel::Control(k).fGroup =
            PanelTypes::TMorphGroup(static_cast<unsigned char>(t.group));
        EXPECT_TRUE(ClickAt(k, 10, 2));
        EXPECT_EQ(Values(EOp::kCtrlRequestParamChange), t.values);
        EXPECT_EQ(Values(EOp::kCtrlRequestMorphChange), t.morphs);
        // Click and release are reported even in the rows where the strip changes nothing.
        EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCtrlClick).size(), 1u);
        ReleaseButton();
        EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCtrlRelease).size(), 1u);
    }
    // The strip's side margins take no click.
    HoldModifiers(0);
    NSRecordingPanel::Reset();
    CPnlIndicatorKnob* k = New<CPnlIndicatorKnob>(127, 0, CPnlIndicatorKnob::kMedium);
    // A refused click returns false and must not take the mouse capture.
    EXPECT_FALSE(ClickAt(k, 1, 1));
    EXPECT_FALSE(k->DoesViewHaveMouseCapture());
    // ClickAt pressed the button although the control refused the click, so it still has to be let
    // go.
    ReleaseButton();
}

TEST_F(KnobControlTest, TheResetStripLightsAtTheMiddle)
{
    CPnlIndicatorKnob* k = New<CPnlIndicatorKnob>(127, 63, CPnlIndicatorKnob::kMedium);
    // Only the exact middle lights the strip, the same 64 that a click on it sets; the neighbours
    // 63 and 65 do not. The values go straight into the fake panel, so the light follows the value
    // and not a click.
    const std::pair<int, bool> steps[] = {{63, false}, {64, true}, {65, false}, {64, true}};
    for (auto const& [value, lit] : steps)
    {
        NSRecordingPanel::Control(k).fValue = static_cast<std::uint8_t>(value);
        k->UpdateGraphics();
        EXPECT_EQ(k->IsLit(), lit) << value;
    }
}

TEST_F(KnobControlTest, VerticalSliderClicksJumpUnlessNearTheHandle)
{
    struct SCase
    {
        int value;
        int row; // control-relative
        bool dragCopy;
        std::vector<int> values;
        std::vector<int> morphs;
    };
    // Value 64 puts the handle on row 22 (rows 1..45 for 127..0).
    const SCase cases[] = {
        {64, 22, false, {}, {}},   {64, 20, false, {}, {}},   {64, 24, false, {}, {}},
        {64, 19, false, {75}, {}}, {64, 25, false, {57}, {}}, {0, 1, false, {127}, {}},
        {127, 45, false, {0}, {}}, {64, 1, true, {}, {60}},   {63, 23, true, {}, {}},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << "value " << t.value << " row " << t.row);
        HoldModifiers(t.dragCopy ? NSPlatform::kInputAlt : 0);
        NSRecordingPanel::Reset();
        // Requests are recorded but not applied, so the control keeps the row's start value
        // throughout.
        NSRecordingPanel::gFake.fApply = false;
        CPnlVerticalSlider* s = New<CPnlVerticalSlider>(127, static_cast<std::uint8_t>(t.value));
        NSRecordingPanel::Control(s).fGroup = PanelTypes::TMorphGroup(1);
        NSRecordingPanel::Control(s).fMorph = 0;
        EXPECT_TRUE(ClickAt(s, 5, t.row));
        EXPECT_EQ(Values(EOp::kCtrlRequestParamChange), t.values);
        EXPECT_EQ(Values(EOp::kCtrlRequestMorphChange), t.morphs);
        ReleaseButton();
    }
}

TEST_F(KnobControlTest, SimpleSliderClicksJumpToTheirRowThenDrag)
{
    struct SCase
    {
        int row;
        std::vector<int> values;
    };
    // Each row down takes 3 off 127, so row 1 gives 124 and row 42 gives 1. From row 43 on the
    // result is held at 0, which the slider already has, so nothing is requested.
    const SCase cases[] = {{0, {127}}, {1, {124}}, {42, {1}}, {43, {}}, {45, {}}};
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.row);
        NSRecordingPanel::Reset();
        CPnlSimpleSlider* s = New<CPnlSimpleSlider>(127, 0);
        EXPECT_TRUE(ClickAt(s, 5, t.row));
        EXPECT_EQ(Values(EOp::kCtrlRequestParamChange), t.values);
        ReleaseButton();
    }
    // The drag goes on from the jump.
    NSRecordingPanel::Reset();
    CPnlSimpleSlider* s = New<CPnlSimpleSlider>(127, 0);
    ClickAt(s, 5, 22); // 61
    Move(0, -128);
    // Upward travel of 128 adds 64 to the 61 from the jump. A drag that started from the value
    // before the click would ask for 64.
    EXPECT_EQ(Values(EOp::kCtrlRequestParamChange), (std::vector<int>{61, 125}));
    ReleaseButton();
}

TEST_F(KnobControlTest, SeqSliderClicksPickTheNoteOfTheirRow)
{
    struct SCase
    {
        int zoom;
        int octave;
        int row;
        bool dragCopy;
        std::vector<int> values;
        std::vector<int> morphs;
    };
    // At zoom 0 the note is 48 - (row - 1) / 2, so row 71 gives 13, and row 0 is held at the top
    // note. At zoom 2 it is 72 - (row + 2) / 6, so row 74 gives 60. The morph row asks for the
    // distance from the value 20: 48 - 20 = 28. In the last row the bottom of the window stands
    // for -12, which is not a note and becomes 0.
    const SCase cases[] = {
        // Zoom 0, octave 3: notes 12..48, 2 pixels each, click rows shifted by 1.
        {0, 3, 73, false, {12}, {}},
        {0, 3, 1, false, {48}, {}},
        {0, 3, 0, false, {48}, {}},
        {0, 3, 71, false, {13}, {}},
        // Zoom 2, octave 5: notes 60..72, 6 pixels each, shifted by -2.
        {2, 5, 0, false, {72}, {}},
        {2, 5, 74, false, {60}, {}},
        // The morph end point with the drag-copy key.
        {0, 3, 1, true, {}, {28}},
        // The window reaching below 0: notes below 0 read as 0.
        {0, 1, 74, false, {0}, {}},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << "zoom " << t.zoom << " row " << t.row);
        HoldModifiers(t.dragCopy ? NSPlatform::kInputAlt : 0);
        NSRecordingPanel::Reset();
        CPnlSeqSlider* s = New<CPnlSeqSlider>(127, 20);
        s->SetZoom(static_cast<std::uint8_t>(t.zoom));
        s->SetOffset(static_cast<std::uint8_t>(t.octave));
        NSRecordingPanel::gFake.fApply = false;
        EXPECT_TRUE(ClickAt(s, 5, t.row));
        EXPECT_EQ(Values(EOp::kCtrlRequestParamChange), t.values);
        EXPECT_EQ(Values(EOp::kCtrlRequestMorphChange), t.morphs);
        ReleaseButton();
    }
}

TEST_F(KnobControlTest, SeqSliderWindowByZoomAndOffset)
{
    CPnlSeqSlider* s = New<CPnlSeqSlider>(127, 0);
    EXPECT_EQ(s->GetLowLimit(), 0);
    struct SCase
    {
        int zoom;
        int octave;
        int low;
        int range;
    };
    // The range counts both end notes: three octaves are 37, two are 25 and one is 13. Zoom 7
    // behaves like zoom 2. The low limit is 12 times the octave, less 24 at zoom 0 and 12 at zoom
    // 1, so it can be negative: octave 1 at zoom 0 starts at -12.
    const SCase cases[] = {
        {0, 3, 12, 37}, {1, 3, 24, 25}, {2, 3, 36, 13}, {7, 4, 48, 13}, {0, 1, -12, 37}};
    for (SCase const& t : cases)
    {
        s->SetZoom(static_cast<std::uint8_t>(t.zoom));
        s->SetOffset(static_cast<std::uint8_t>(t.octave));
        EXPECT_EQ(s->GetLowLimit(), t.low) << t.zoom;
        EXPECT_EQ(s->GetRange(), t.range) << t.zoom;
    }
}

TEST_F(KnobControlTest, GraphicsUpdateHandsTheContainersStateToThePart)
{
    struct SCase
    {
        int max;
        int value;
        int morph;
        int group;
        int position; // of the part, 0..63
        int start;
        int end;
    };
    // The part counts 0 to 63, half of the 0 to 127 scale, so 100 becomes 50. The morph end is
    // value plus amount, halved the same way: 40 + 20 gives 30 and 40 - 40 gives 0. A maximum of 0
    // leaves everything at 0, even with a value of 5.
    const SCase cases[] = {
        {127, 100, 0, 8, 50, 50, 50}, {127, 40, 20, 1, 20, 20, 30},
        {127, 40, -40, 1, 20, 20, 0}, {3, 2, 0, 8, 42, 42, 42}, // 2 x 127 / 3 = 84
        {3, 1, 1, 0, 0, 0, 63}, // another range with a morph: the whole sweep
        {0, 0, 0, 8, 0, 0, 0},  // no range: no division
        {0, 5, 0, 8, 0, 0, 0},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << "max " << t.max << " value " << t.value);
        NSRecordingPanel::Reset();
        CPnlMediumKnob* k = New<CPnlMediumKnob>(static_cast<std::uint8_t>(t.max),
                                                static_cast<std::uint8_t>(t.value));
        NSRecordingPanel::Control(k).fMorph = static_cast<std::int8_t>(t.morph);
        NSRecordingPanel::Control(k).fGroup =
            PanelTypes::TMorphGroup(static_cast<unsigned char>(t.group));
        // Focus gives even the row whose positions are all 0 something new to show.
        NSRecordingPanel::Control(k).fFocus = true;
        ClearPending();
        k->UpdateGraphics();
        CABCKnobGUI const* gui = k->GetGUI();
        EXPECT_EQ(gui->GetValue(), t.position);
        EXPECT_EQ(gui->GetMorphStartValue(), t.start);
        EXPECT_EQ(gui->GetMorphEndValue(), t.end);
        EXPECT_EQ(gui->GetMorphGroup().fValue, t.group);
        EXPECT_TRUE(gui->IsFocused());
        EXPECT_TRUE(IsPending(k->GetRect().fLeft + 3, k->GetRect().fTop + 3));
        // Nothing changed: no redraw.
        ClearPending();
        // A second update with the same state must leave the window alone, otherwise an idle panel
        // would keep repainting.
        k->UpdateGraphics();
        EXPECT_FALSE(IsPending(k->GetRect().fLeft + 3, k->GetRect().fTop + 3));
    }
}

TEST_F(KnobControlTest, HoverFollowsTheMouseAndShowsTheStepButtons)
{
    CPnlBigKnob* first = New<CPnlBigKnob>(127, 0);
    {
        // A local object, so that it is destroyed at the end of the block while it is the one
        // under the mouse.
        CPnlSmallKnob second(fPanel.get(), 60, 20, true);
        second.MouseEntered();
        EXPECT_EQ(CPnlKnobSliderABC::gMouseView, &second);
        // The new control takes over although the old one was never told that the mouse had left.
        first->MouseEntered();
        EXPECT_EQ(CPnlKnobSliderABC::gMouseView, first);
        // Without this, gMouseView would point at first, and the destructor of second would have
        // nothing to clear.
        second.MouseEntered();
    }
    // A destroyed control is no longer the one under the mouse.
    EXPECT_EQ(CPnlKnobSliderABC::gMouseView, nullptr);
    first->MouseEntered();
    first->UpdateGraphics();
    EXPECT_TRUE(first->GetGUI()->GetUpDownState());
    first->MouseExited();
    EXPECT_EQ(CPnlKnobSliderABC::gMouseView, nullptr);
    first->UpdateGraphics();
    EXPECT_FALSE(first->GetGUI()->GetUpDownState());
    // Four entries and one exit each ask for one forced update; destroying second adds none.
    EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCtrlForceUpdateGraphics).size(), 5u);
    EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCtrlMouseExited),
              (std::vector<SRequest>{{EOp::kCtrlMouseExited, first}}));
}

TEST_F(KnobControlTest, MorphKnobsShowTheirValueWithoutAnArc)
{
    // Made without New, because this constructor takes the morph knob's number before the
    // position.
    CPnlMorphKnob* k = Make<CPnlMorphKnob>(fPanel.get(), std::uint8_t{4}, 20, 20);
    k->SetMaxVal(127);
    EXPECT_EQ(k->GetMorphGroup(), 4);
    EXPECT_EQ(k->GetMorphContainer(), fPanel.get());
    EXPECT_TRUE(k->CanChangeName());
    NSRecordingPanel::Control(k).fValue = 90;
    // The amount of 20 must be ignored: start and end both stay at the value's position, 90 / 2 =
    // 45.
    NSRecordingPanel::Control(k).fMorph = 20;
    k->UpdateGraphics();
    CABCKnobGUI const* gui = k->GetGUI();
    EXPECT_EQ(gui->GetValue(), 45);
    EXPECT_EQ(gui->GetMorphStartValue(), 45);
    EXPECT_EQ(gui->GetMorphEndValue(), 45);
    // The part gets its group as kGrp3, while the knob itself goes on answering with its own
    // number, 4.
    EXPECT_EQ(gui->GetMorphGroup(), Morph::kGrp3);
}

TEST_F(KnobControlTest, CommandClickOnAKnobIsAPlainClick)
{
    // Unlike the drag-copy key, this one starts no morph drag: the travel of 128 changes the value
    // by 64 and no group is asked for.
    HoldModifiers(NSPlatform::kInputCtrl);
    CPnlKnobABC::gMouseMode = CPnlKnobABC::kHorizontalDrag;
    CPnlBigKnob* k = New<CPnlBigKnob>(127, 0);
    EXPECT_TRUE(ClickAt(k, 11, 5));
    Move(128, 0);
    EXPECT_EQ(Values(EOp::kCtrlRequestParamChange), (std::vector<int>{64}));
    EXPECT_TRUE(NSRecordingPanel::Requests(EOp::kCtrlAutoAssignMorph).empty());
    ReleaseButton();
}

TEST_F(KnobControlTest, KnobsAndSlidersWithMaximumZeroRequestNothing)
{
    struct SCase
    {
        std::function<CPnlKnobSliderABC*()> make;
        CPnlKnobABC::EMouseMode mode;
        std::uint8_t modifiers;
        int dx;
        int dy;
    };
    // The value 5 lies outside a range of 0 on purpose. A scale divided by the maximum would
    // divide by zero here, so clicks, drags and drawing all have to cope with it, in the mouse
    // modes and with the key given in each row.
    const SCase cases[] = {
        {[&] { return New<CPnlBigKnob>(0, 5); }, CPnlKnobABC::kCircular, 0, 11, 5},
        {[&] { return New<CPnlBigKnob>(0, 5); }, CPnlKnobABC::kCircular, NSPlatform::kInputAlt, 11,
         5},
        {[&] { return New<CPnlBigKnob>(0, 5); }, CPnlKnobABC::kVerticalDrag, 0, 11, 5},
        {[&] { return New<CPnlVerticalSlider>(0, 5); }, CPnlKnobABC::kCircular, 0, 5, 2},
        {[&] { return New<CPnlVerticalSlider>(0, 5); }, CPnlKnobABC::kCircular,
         NSPlatform::kInputAlt, 5, 2},
        {[&] { return New<CPnlSimpleSlider>(0, 5); }, CPnlKnobABC::kCircular, 0, 5, 2},
        {[&] { return New<CPnlSeqSlider>(0, 5); }, CPnlKnobABC::kCircular, 0, 5, 2},
        {[&] { return New<CPnlSeqSlider>(0, 5); }, CPnlKnobABC::kCircular, NSPlatform::kInputAlt, 5,
         2},
    };
    for (SCase const& t : cases)
    {
        HoldModifiers(t.modifiers);
        NSRecordingPanel::Reset();
        CPnlKnobABC::gMouseMode = t.mode;
        CPnlKnobSliderABC* c = t.make();
        // The control is in a group, so a missing morph request is due to the maximum and not to a
        // missing group.
        NSRecordingPanel::Control(c).fGroup = PanelTypes::TMorphGroup(1);
        // Runs through a whole life of clicks and moves; the answers of the calls are not checked,
        // only that none of them leads to a request.
        ClickAt(c, t.dx, t.dy);
        MoveTo(c, 0, 0);
        Move(40, -40);
        c->UpdateGraphics();
        ReleaseButton();
        SecondClickAt(c, t.dx, t.dy);
        MoveTo(c, 30, 30);
        ReleaseButton();
        for (EOp op : {EOp::kCtrlRequestParamChange, EOp::kCtrlRequestMorphChange,
                       EOp::kCtrlAutoAssignMorph})
            EXPECT_TRUE(NSRecordingPanel::Requests(op).empty()) << NSRecordingPanel::Name(op);
    }
}

TEST_F(KnobControlTest, AKnobWorksInAPlainGroupWithOnlyTheControlInterface)
{
    CPnlKnobABC::gMouseMode = CPnlKnobABC::kHorizontalDrag;
    // This group stands in for the panel, so the knob must manage with what a control group
    // offers, also when the mouse enters and leaves.
    auto group = std::make_unique<NSRecordingPanel::CControlGroupView>(fBackdrop.get());
    {
        CPnlMediumKnob k(group.get(), 10, 10);
        k.SetMaxVal(127);
        ClickAt(&k, 11, 5);
        Move(128, 0);
        ReleaseButton();
        k.MouseEntered();
        k.MouseExited();
        // One request of 64 for travel of 128, as in the full panel; the hover calls add none.
        EXPECT_EQ(Values(EOp::kCtrlRequestParamChange), (std::vector<int>{64}));
    }
}

} // namespace
} // namespace NSPanelItemsTest
