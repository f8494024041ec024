/*
 * Drives a test control through clicks, drags and held buttons on a headless desktop and checks
 * which requests reach its container. A test sets the control's value, morph and group in the fake
 * container's record, presses at a point of a chosen area, then moves the raw mouse or advances
 * the test clock. The running CControlGesture turns that input into requests, which the fake logs
 * in order and the tests compare with exact lists. The log, the gesture and the mouse tracking are
 * shared static state, so table rows reset the log first and release the button last.
 */
#include "PanelItemsFixture.h"
#include "tests/portable/Panel/items/CTestControl.h"

#include <vector>

namespace NSPanelItemsTest
{
namespace
{

using NSRecordingPanel::EOp;
using NSRecordingPanel::SRequest;

class PanelControlTest : public PanelItemsFixture
{
protected:
    // The value goes straight into the fake's record of the control and not through a request, so
    // the request lists start without it. The fixture owns the control until TearDown, so the rows
    // of a table leave their earlier controls on the panel.
    CTestControl* NewControl(std::uint8_t max, std::uint8_t value = 0)
    {
        CTestControl* c = Make<CTestControl>(fPanel.get(), 10, 10);
        c->SetMaxVal(max);
        NSRecordingPanel::Control(c).fValue = value;
        return c;
    }
    // The button pressed on the area, and the click handed to the control.
    void Click(CTestControl* c, CTestControl::EArea area)
    {
        // PressAt has to come before OnClick: the event loop ends a mouse capture once the button
        // is up, so a control clicked without the press would lose its drag on the next pass.
        short x = 0, y = 0;
        c->PointIn(area, x, y);
        PressAt(x, y);
        c->OnClick(x, y);
    }
    // The same press as in Click, but handed on as a second click. It does not make the first
    // click itself; a test that wants the whole double click calls Click and ReleaseButton before
    // it.
    void SecondClick(CTestControl* c, CTestControl::EArea area)
    {
        short x = 0, y = 0;
        c->PointIn(area, x, y);
        PressAt(x, y);
        c->OnSecondClick(x, y);
    }
    // Gives the first argument of the logged requests of one kind, in the order they were made.
    // For a parameter or morph request that is the value asked for, so comparing the whole list
    // also catches a request too many or a repeated one.
    static std::vector<int> Values(EOp op)
    {
        std::vector<int> values;
        for (SRequest const& r : NSRecordingPanel::Requests(op))
            values.push_back(r.fA);
        return values;
    }
    // Moves the mouse one pixel at a time and gives the value after each.
    std::vector<int> ValuesAlong(CTestControl* c, int steps, std::int16_t dx)
    {
        std::vector<int> values;
        for (int i = 0; i < steps; ++i)
        {
            // Move runs a loop pass and then the idle of the view holding the capture, so the
            // value read next already includes this pixel.
            Move(dx, 0);
            values.push_back(NSRecordingPanel::Control(c).fValue);
        }
        return values;
    }
};

TEST_F(PanelControlTest, ConstructionRegistersWithTheContainer)
{
    // The control is expected to add itself to its parent's container while being constructed;
    // nothing in the test registers it.
    CTestControl* c = NewControl(127);
    EXPECT_EQ(NSRecordingPanel::Requests(EOp::kAddControl),
              (std::vector<SRequest>{{EOp::kAddControl, c}}));
    EXPECT_EQ(c->GetContainer(), &fPanel->GetControlContainer());
    EXPECT_EQ(c->GetMaxVal(), 127);
    int x = 0, y = 0;
    c->GetCoord(x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    // The rectangle begins one pixel left of and above the coordinates, so a control placed at 10,
    // 10 has its corner at 9, 9.
    EXPECT_EQ(c->GetRect().fLeft, 9);
    EXPECT_EQ(c->GetRect().fTop, 9);
}

// One row of the value drag test. A pass is one Move, so a row with two passes shows whether the
// travel adds up across loop passes.
struct SDragCase
{
    int max;
    int start;
    CPnlControl::EClickDragDirection axis;
    // Positive travel raises the value: rightwards on the horizontal axis, upwards on the vertical
    // one.
    std::vector<std::int16_t> passes; // mouse travel of each pass, along the axis
    int value;                        // the value at the end
};

TEST_F(PanelControlTest, ValueDragSweepsTheRangeIn256Pixels)
{
    // The change is travel * max / 256, rounded to the nearest step. With max 127, 128 pixels give
    // 63.5 and so 64; from 100, -10 pixels give 95.04 and so 95. With max 3, 128 pixels give 1.5
    // and so 2. Results outside 0 to max are held at the end.
    const SDragCase cases[] = {
        {127, 0, CPnlControl::kHorizontal, {128}, 64},
        {127, 0, CPnlControl::kHorizontal, {256}, 127},
        {127, 0, CPnlControl::kHorizontal, {64, 64}, 64},
        {127, 0, CPnlControl::kVertical, {128}, 64},
        {127, 100, CPnlControl::kHorizontal, {-10}, 95},
        {127, 0, CPnlControl::kHorizontal, {-50}, 0},
        {3, 0, CPnlControl::kHorizontal, {128}, 2},
        {3, 1, CPnlControl::kHorizontal, {-1000}, 0},
        {1, 0, CPnlControl::kVertical, {200}, 1},
    };
    for (SDragCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << "max " << t.max << " start " << t.start);
        // Clears the log, so that the single release expected at the end of the row is not added
        // to those of earlier rows.
        NSRecordingPanel::Reset();
        CTestControl* c =
            NewControl(static_cast<std::uint8_t>(t.max), static_cast<std::uint8_t>(t.start));
        c->fAxis = t.axis;
        Click(c, CTestControl::kBody);
        EXPECT_EQ(Running().fLockMode, CPnlControl::kLockValue);
        EXPECT_TRUE(CMouse::IsMouseTrackingActive());
        // Move counts downwards as positive, so vertical travel is negated to make a positive pass
        // go up.
        for (std::int16_t d : t.passes)
            t.axis == CPnlControl::kHorizontal ? Move(d, 0)
                                               : Move(0, static_cast<std::int16_t>(-d));
        EXPECT_EQ(NSRecordingPanel::Control(c).fValue, t.value);
        // A pass that leaves the value as it is asks for nothing.
        for (int v : Values(EOp::kCtrlRequestParamChange))
            EXPECT_NE(v, t.start);
        // The loop sees the button up and ends the capture, which must end the gesture and the
        // mouse tracking and send one release to the container.
        ReleaseButton();
        EXPECT_FALSE(IsGestureRunning());
        EXPECT_FALSE(CMouse::IsMouseTrackingActive());
        EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCtrlRelease).size(), 1u);
    }
}

// Travel beyond an end must not be stored up. From 0, two moves of 300 pass the end by 344 pixels;
// if these counted, the value would stay at 127 for more than 344 pixels on the way back.
TEST_F(PanelControlTest, AfterAnOvershootMovingBackChangesTheValueOnTheThirdPixel)
{
    struct SCase
    {
        int start;
        std::int16_t overshoot; // beyond the end, then back one pixel at a time
        int end;
        int third; // the value after the third pixel back
    };
    // One pixel is 127 / 256, just under half a step. Two pixels back make 0.99 of a step and
    // three make 1.49, and the value is expected to change only on the third, alike at both ends.
    const SCase cases[] = {
        {0, 300, 127, 126}, {40, 1000, 127, 126}, {127, 30, 127, 126},
        {64, -300, 0, 1},   {0, -20, 0, 1},       {127, -2000, 0, 1},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << "start " << t.start << " overshoot " << t.overshoot);
        NSRecordingPanel::Reset();
        CTestControl* c = NewControl(127, static_cast<std::uint8_t>(t.start));
        Click(c, CTestControl::kBody);
        Move(t.overshoot, 0);
        // The second move starts with the value already at the end, so it checks that further
        // overshoot is dropped as well.
        Move(t.overshoot, 0);
        ASSERT_EQ(NSRecordingPanel::Control(c).fValue, t.end);
        const std::int16_t back = t.overshoot > 0 ? -1 : 1;
        EXPECT_EQ(ValuesAlong(c, 3, back), (std::vector<int>{t.end, t.end, t.third}));
        ReleaseButton();
    }
}

// With Alt held, a drag changes the morph amount and leaves the value alone. The amount is an
// offset from the value, so value plus amount has to stay within 0 and the maximum.
TEST_F(PanelControlTest, MorphDragWithTheDragCopyKeyKeepsTheEndPointInRange)
{
    struct SCase
    {
        int value;
        int group; // 8: none
        bool granted;
        std::int16_t travel;     // of each of two passes
        std::vector<int> morphs; // the morph requests
    };
    // At 64 pixels a pass the amounts are 31.75 and 63.5, rounded to 32 and 64. From value 100 the
    // amount stops at 127 - 100 = 27, and from 20 it stops at -20; the second pass then changes
    // nothing and so asks for nothing, which is why those lists have one entry.
    const SCase cases[] = {
        {32, 8, true, 64, {32, 64}}, // assigned first, then dragged
        {32, 2, true, 64, {32, 64}}, // already in a group
        {100, 0, true, 256, {27}},   // clamped at the maximum
        {20, 0, true, -256, {-20}},  // clamped at 0
        {32, 8, false, 64, {}},      // no group given: the drag changes nothing
    };
    HoldModifiers(NSPlatform::kInputAlt);
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << "value " << t.value << " travel " << t.travel);
        NSRecordingPanel::Reset();
        // Decides whether the fake grants the group asked for. It is set after Reset and before
        // the click, because the click is what asks.
        NSRecordingPanel::gFake.fAutoAssign = t.granted;
        CTestControl* c = NewControl(127, static_cast<std::uint8_t>(t.value));
        NSRecordingPanel::Control(c).fGroup =
            PanelTypes::TMorphGroup(static_cast<unsigned char>(t.group));
        Click(c, CTestControl::kBody);
        // A drag asks for assignment with amount 0 at the click, even when the control already has
        // a group. The step areas differ: there a control with a group asks for none.
        EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCtrlAutoAssignMorph),
                  (std::vector<SRequest>{{EOp::kCtrlAutoAssignMorph, c, 0}}));
        Move(t.travel, 0);
        Move(t.travel, 0);
        EXPECT_EQ(Values(EOp::kCtrlRequestMorphChange), t.morphs);
        EXPECT_TRUE(NSRecordingPanel::Requests(EOp::kCtrlRequestParamChange).empty());
        ReleaseButton();
    }
}

// The click makes the first step itself, and later ones come from Idle reading the test clock, so
// the moments in the table are exact.
TEST_F(PanelControlTest, HoldingAStepAreaRepeatsAfter400MsThenEvery70Ms)
{
    CTestControl* c = NewControl(127, 10);
    Click(c, CTestControl::kIncrement);
    EXPECT_EQ(Values(EOp::kCtrlRequestParamChange), (std::vector<int>{11}));
    // Milliseconds since the click, and the steps taken by then.
    struct SPoint
    {
        int ms;
        int steps;
    };
    // Both delays must be exceeded, not just reached. The second step comes at 401 and not at 400;
    // the next needs more than 70 ms after it, so 471 is too early and 472 steps. At 1000 a single
    // Idle follows a gap of 457 ms and makes one step, so missed repeats are not made up.
    const SPoint timeline[] = {{0, 1},   {399, 1}, {400, 1}, {401, 2}, {470, 2},
                               {471, 2}, {472, 3}, {542, 3}, {543, 4}, {1000, 5}};
    int now = 0;
    for (SPoint const& p : timeline)
    {
        // The table holds times since the click, while the clock takes a difference, so the rows
        // must be in ascending order.
        fClock.AdvanceMilliseconds(static_cast<std::uint64_t>(p.ms - now));
        now = p.ms;
        c->Idle();
        EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCtrlRequestParamChange).size(),
                  static_cast<std::size_t>(p.steps))
            << p.ms << " ms";
    }
    ReleaseButton();
    // With the button up, a wait longer than either delay must add no step.
    fClock.AdvanceMilliseconds(1000);
    c->Idle();
    EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCtrlRequestParamChange).size(), 5u);
    EXPECT_FALSE(IsGestureRunning());
    EXPECT_EQ(c->fIncResponses, 5);
}

// A click at the end of the range asks for nothing, since the value would not change, but the
// control's own response to the step still runs once.
TEST_F(PanelControlTest, StepsStopAtTheEndsButStillRespond)
{
    struct SCase
    {
        int value;
        CTestControl::EArea area;
        std::vector<int> requests;
    };
    const SCase cases[] = {
        {127, CTestControl::kIncrement, {}},
        {126, CTestControl::kIncrement, {127}},
        {0, CTestControl::kDecrement, {}},
        {1, CTestControl::kDecrement, {0}},
    };
    for (SCase const& t : cases)
    {
        NSRecordingPanel::Reset();
        CTestControl* c = NewControl(127, static_cast<std::uint8_t>(t.value));
        Click(c, t.area);
        EXPECT_EQ(Values(EOp::kCtrlRequestParamChange), t.requests) << t.value;
        EXPECT_EQ(c->fIncResponses + c->fDecResponses, 1);
        ReleaseButton();
    }
}

TEST_F(PanelControlTest, MorphStepsWithTheDragCopyKey)
{
    struct SCase
    {
        int value;
        int morph;
        int group;
        CTestControl::EArea area;
        std::vector<int> assigns; // amounts asked to assign
        std::vector<int> atClick; // morph requests at the click
        std::vector<int> after;   // morph requests after 401 ms more
    };
    // An assignment request carries the first step as its amount, so no morph request goes with
    // it; the repeat goes on from there, from 1 to 2. With a group the click steps at once, 5 to
    // 6. In the last two rows 120 + 7 = 127 and 10 - 10 = 0 are already at the ends, so neither
    // click nor repeat asks for anything.
    const SCase cases[] = {
        // No group: the first click only asks for one, then the repeat steps.
        {60, 0, 8, CTestControl::kIncrement, {1}, {}, {2}},
        {60, 0, 8, CTestControl::kDecrement, {-1}, {}, {-2}},
        {60, 5, 3, CTestControl::kIncrement, {}, {6}, {6, 7}},
        {60, -5, 3, CTestControl::kDecrement, {}, {-6}, {-6, -7}},
        {120, 7, 3, CTestControl::kIncrement, {}, {}, {}},  // end point at the maximum
        {10, -10, 3, CTestControl::kDecrement, {}, {}, {}}, // end point at 0
    };
    HoldModifiers(NSPlatform::kInputAlt);
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << "value " << t.value << " morph " << t.morph);
        NSRecordingPanel::Reset();
        CTestControl* c = NewControl(127, static_cast<std::uint8_t>(t.value));
        NSRecordingPanel::Control(c).fMorph = static_cast<std::int8_t>(t.morph);
        NSRecordingPanel::Control(c).fGroup =
            PanelTypes::TMorphGroup(static_cast<unsigned char>(t.group));
        Click(c, t.area);
        EXPECT_EQ(Values(EOp::kCtrlAutoAssignMorph), t.assigns);
        EXPECT_EQ(Values(EOp::kCtrlRequestMorphChange), t.atClick);
        EXPECT_EQ(Running().fLockMode, CPnlControl::kLockMorph);
        // One millisecond past the 400 ms delay, so the Idle below makes exactly one repeat step.
        fClock.AdvanceMilliseconds(401);
        c->Idle();
        EXPECT_EQ(Values(EOp::kCtrlRequestMorphChange), t.after);
        EXPECT_TRUE(NSRecordingPanel::Requests(EOp::kCtrlRequestParamChange).empty());
        ReleaseButton();
    }
}

// The second click hides and tracks the mouse with either setting; the option decides only whether
// the movement reaches the morph. The value must not change in either case.
TEST_F(PanelControlTest, DoubleClickStartsAMorphDragOnlyWithTheOption)
{
    for (bool option : {true, false})
    {
        SCOPED_TRACE(option);
        NSRecordingPanel::Reset();
        // This is a static that the loop leaves at false; the fixture sets it back to true in
        // TearDown.
        CPnlControl::gSecondClickDrag = option;
        CTestControl* c = NewControl(127, 40);
        Click(c, CTestControl::kBody);
        ReleaseButton();
        SecondClick(c, CTestControl::kBody);
        EXPECT_TRUE(Running().fHideMouse);
        EXPECT_TRUE(CMouse::IsMouseTrackingActive());
        Move(64, 0);
        if (option)
        {
            EXPECT_EQ(Values(EOp::kCtrlAutoAssignMorph), (std::vector<int>{0}));
            // 64 pixels are 31.75 steps, rounded to 32, and 40 + 32 is still within the range.
            EXPECT_EQ(Values(EOp::kCtrlRequestMorphChange), (std::vector<int>{32}));
        }
        else
        {
            EXPECT_TRUE(NSRecordingPanel::Requests(EOp::kCtrlAutoAssignMorph).empty());
            EXPECT_TRUE(NSRecordingPanel::Requests(EOp::kCtrlRequestMorphChange).empty());
        }
        EXPECT_TRUE(NSRecordingPanel::Requests(EOp::kCtrlRequestParamChange).empty());
        ReleaseButton();
        EXPECT_FALSE(IsGestureRunning());
        EXPECT_FALSE(CMouse::IsMouseTrackingActive());
    }
}

TEST_F(PanelControlTest, CommandClickWithoutAKnobAssignmentManagerIsAPlainClick)
{
    // Without the knob-assignment drag manager the Command key starts no
    // assignment and is not the drag-copy key.
    HoldModifiers(NSPlatform::kInputCtrl);
    CTestControl* c = NewControl(127, 0);
    EXPECT_FALSE(c->TryKnobAssign());
    Click(c, CTestControl::kBody);
    EXPECT_EQ(Running().fLockMode, CPnlControl::kLockValue);
    Move(128, 0);
    EXPECT_EQ(Values(EOp::kCtrlRequestParamChange), (std::vector<int>{64}));
    EXPECT_TRUE(NSRecordingPanel::Requests(EOp::kCtrlAutoAssignMorph).empty());
    ReleaseButton();
}

// With a maximum of 0 there is no range to move in, so no kind of gesture may ask for a value, a
// morph amount or a group.
TEST_F(PanelControlTest, AControlWithMaximumZeroRequestsNothing)
{
    struct SCase
    {
        std::uint8_t modifiers;
        CTestControl::EArea area;
        bool second;
    };
    const SCase cases[] = {
        {0, CTestControl::kBody, false},
        {NSPlatform::kInputAlt, CTestControl::kBody, false},
        {0, CTestControl::kBody, true},
        {0, CTestControl::kIncrement, false},
        {0, CTestControl::kDecrement, false},
        {NSPlatform::kInputAlt, CTestControl::kIncrement, false},
        {NSPlatform::kInputAlt, CTestControl::kDecrement, false},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << "area " << t.area << " modifiers " << int(t.modifiers));
        // Modifiers stay held until changed, so rows with 0 are needed to let go of the Alt key of
        // the row before.
        HoldModifiers(t.modifiers);
        NSRecordingPanel::Reset();
        // What the container answers for such a parameter need not be 0.
        CTestControl* c = NewControl(0, 5);
        NSRecordingPanel::Control(c).fMorph = -3;
        NSRecordingPanel::Control(c).fGroup = PanelTypes::TMorphGroup(1);
        if (t.second)
            SecondClick(c, t.area);
        else
            Click(c, t.area);
        // Large moves both ways and then single pixels try the clamping and the rounding on an
        // empty range. The second after them would be long enough for a held step area to repeat.
        for (std::int16_t d : {500, -2000, 3, -1})
            Move(d, 0);
        fClock.AdvanceMilliseconds(1000);
        c->Idle();
        ReleaseButton();
        for (EOp op : {EOp::kCtrlRequestParamChange, EOp::kCtrlRequestMorphChange,
                       EOp::kCtrlAutoAssignMorph})
            EXPECT_TRUE(NSRecordingPanel::Requests(op).empty()) << NSRecordingPanel::Name(op);
    }
}

// The button is still down here, so the release comes from the call itself and not from the event
// loop ending the capture.
TEST_F(PanelControlTest, ReleaseAllDragOperationsEndsTheDragWithOneRelease)
{
    CTestControl* c = NewControl(127, 0);
    Click(c, CTestControl::kBody);
    c->ReleaseAllDragOperations();
    EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCtrlRelease),
              (std::vector<SRequest>{{EOp::kCtrlRelease, c}}));
    EXPECT_FALSE(c->DoesViewHaveMouseCapture());
    EXPECT_FALSE(IsGestureRunning());
    // Without the capture it asks nothing.
    c->ReleaseAllDragOperations();
    EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCtrlRelease).size(), 1u);
}

TEST_F(PanelControlTest, ForwardingGettersAndHoverAskTheContainer)
{
    CTestControl* first = NewControl(127);
    CTestControl* second = NewControl(127);
    NSRecordingPanel::Control(second).fName = "Cutoff";
    // The fake's answers are set after the controls were built, so the getters pass only if they
    // ask the container at the time of the call.
    NSRecordingPanel::gFake.fID = 7;
    NSRecordingPanel::gFake.fContext = NSFile_V7::kFXArea;
    std::string name;
    second->GetParamName(name);
    EXPECT_EQ(name, "Cutoff");
    second->GetModuleName(name);
    EXPECT_EQ(name, "Module");
    // The parameter number follows the order in which the controls were added: 0 for the first and
    // 1 for the second.
    EXPECT_EQ(second->GetParamSpec(), NSFile_V7::CParamSpec(NSFile_V7::kFXArea, 7, 1));
    EXPECT_EQ(first->GetParamSpec().fParamNumber, 0);
    second->MouseEntered();
    second->MouseExited();
    EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCtrlMouseEntered),
              (std::vector<SRequest>{{EOp::kCtrlMouseEntered, second}}));
    EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCtrlMouseExited),
              (std::vector<SRequest>{{EOp::kCtrlMouseExited, second}}));
    // A context menu only while the mouse is over the control.
    CView::SetMouseView(first);
    second->DoContextMenu(CLocalPoint(3, 4));
    CView::SetMouseView(second);
    second->DoContextMenu(CLocalPoint(3, 4));
    // The mouse view is static, so it is cleared before the fixture deletes the controls.
    CView::SetMouseView(nullptr);
    EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCtrlDoContextMenu),
              (std::vector<SRequest>{{EOp::kCtrlDoContextMenu, second, 3, 4}}));
}

// A control needs no panel around it: the drag must work against a group that implements just the
// container interface.
TEST_F(PanelControlTest, AControlWorksInAPlainGroupWithOnlyTheControlInterface)
{
    auto group = std::make_unique<NSRecordingPanel::CControlGroupView>(fBackdrop.get());
    {
        // The control is a local in an inner block, so it is destroyed before the group that lists
        // it.
        CTestControl c(group.get(), 10, 10);
        c.SetMaxVal(127);
        EXPECT_EQ(group->fControls, (std::vector<CPnlControl*>{&c}));
        Click(&c, CTestControl::kBody);
        Move(128, 0);
        ReleaseButton();
        EXPECT_EQ(Values(EOp::kCtrlRequestParamChange), (std::vector<int>{64}));
        // The interface's defaults do nothing.
        c.MouseEntered();
        EXPECT_TRUE(NSRecordingPanel::Requests(EOp::kCtrlMouseEntered).empty());
    }
}

// The container must be looked up again whenever the control changes its parent. A pointer kept
// from construction would go on sending requests to the old panel.
TEST_F(PanelControlTest, AMovedControlAsksTheContainerOfItsNewGroup)
{
    CTestControl* c = NewControl(127);
    CControlContainerInterface* const onPanel = c->GetContainer();
    ASSERT_NE(onPanel, nullptr);
    auto group = std::make_unique<NSRecordingPanel::CControlGroupView>(fBackdrop.get());
    auto plain = std::make_unique<NSVostrane::CGroupView>(fBackdrop.get());
    struct SMove
    {
        NSVostrane::CGroupView* to;
        CControlContainerInterface* container;
    };
    NSVostrane::CGroupView* from = fPanel.get();
    // The plain group is no container, so the control must then answer null instead of keeping the
    // last one. The final move back also takes the control out of the two local groups, which are
    // destroyed before the fixture deletes it.
    for (SMove const& move : {SMove{group.get(), group.get()}, SMove{plain.get(), nullptr},
                              SMove{fPanel.get(), onPanel}})
    {
        // The control has to be removed from its present parent, so from is carried along at the
        // end of each round.
        from->RemoveSubView(c);
        move.to->AddSubView(c);
        EXPECT_EQ(c->GetContainer(), move.container);
        from = move.to;
    }
    // Back on the panel, the requests reach the panel again.
    c->MouseEntered();
    EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCtrlMouseEntered),
              (std::vector<SRequest>{{EOp::kCtrlMouseEntered, c}}));
}

} // namespace
} // namespace NSPanelItemsTest
