/*
 * Drives the panel's button controls through a recording fake of their container and checks what
 * they ask for, show and store. A test makes a control, sets its value, maximum and morph group in
 * the fake, then clicks it or lets it update. Clicks end up as requests in the shared
 * NSRecordingPanel::gFake, which TakeSteps turns into a comparable list and empties, so it has to
 * be called once before a click to drop what the setup recorded. Other tests read the control's
 * face, its size or the custom data bytes it writes and accepts. Controls are held in fItems, and
 * tests that reuse a position take the old control out first.
 */
#include "PanelItemsFixture.h"
#include "gui/Color.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleInfoRecords.h"
#include "portable/Panel/customs/CPnlCustomUpDown.h"
#include "portable/Panel/items/CPnlBitmapRadioButton.h"
#include "portable/Panel/items/CPnlCheckBitmapButton.h"
#include "portable/Panel/items/CPnlCheckButton.h"
#include "portable/Panel/items/CPnlHorizontalRadioButton.h"
#include "portable/Panel/items/CPnlLabelButton.h"
#include "portable/Panel/items/CPnlLabelRadioButton.h"
#include "portable/Panel/items/CPnlLeftRightButton.h"
#include "portable/Panel/items/CPnlOffsetButton.h"
#include "portable/Panel/items/CPnlPushButton.h"
#include "portable/Panel/items/CPnlRotateBitmapButton.h"
#include "portable/Panel/items/CPnlRotateTextButton.h"
#include "portable/Panel/items/CPnlUpDownButton.h"
#include "portable/Panel/items/CPnlVerticalRadioButton.h"
#include "portable/Utility/XMStreamOverflow.h"

#include <functional>
#include <vector>

namespace NSPanelItemsTest
{
namespace
{

using NSRecordingPanel::EOp;

// An operation of the control interface and its value argument.
struct SStep
{
    EOp op;
    // Stays 0 for clicks and releases, so a table row can write just {kClick} and still compare
    // equal.
    int a = 0;

    friend bool operator==(SStep const&, SStep const&) = default;
    // Lets a failed comparison print the steps by operation name and value.
    friend std::ostream& operator<<(std::ostream& out, SStep const& s)
    {
        return out << NSRecordingPanel::Name(s.op) << "(" << s.a << ")";
    }
};

class ButtonItemTest : public PanelItemsFixture
{
protected:
    void SetUp() override { PanelItemsFixture::SetUp(); }

    // The edit requests since the last call, without registrations and mouse
    // crossings.
    static std::vector<SStep> TakeSteps()
    {
        // Builds the list in the order of recording, so a comparison checks the sequence as well
        // as the values. Click and release steps drop the recorded argument; value, morph and
        // assign requests keep fA.
        std::vector<SStep> steps;
        for (NSRecordingPanel::SRequest const& r : NSRecordingPanel::gFake.fRequests)
            switch (r.fOp)
            {
            case EOp::kCtrlClick:
            case EOp::kCtrlSecondClick:
            case EOp::kCtrlRelease:
                steps.push_back({r.fOp});
                break;
            case EOp::kCtrlRequestParamChange:
            case EOp::kCtrlRequestMorphChange:
            case EOp::kCtrlAutoAssignMorph:
                steps.push_back({r.fOp, r.fA});
                break;
            default:
                break;
            }
        // Empties the whole log, including the requests skipped above, so the next call starts
        // from nothing.
        NSRecordingPanel::gFake.fRequests.clear();
        return steps;
    }

    // Pressed at (dx, dy) from the control's top-left corner, handed to the
    // control as a click or a double click, then released.
    void ClickAt(CPnlControl* c, int dx, int dy, bool second = false)
    {
        // Offsets are taken from the control's rectangle, so a case does not depend on where the
        // control sits. They may lie outside it: the point is handed straight to the control's
        // handler without a hit test here.
        const short x = static_cast<short>(c->GetRect().fLeft + dx);
        const short y = static_cast<short>(c->GetRect().fTop + dy);
        PressAt(x, y);
        if (second)
            c->OnSecondClick(x, y);
        else
            c->OnClick(x, y);
        // The release belongs to each click, because push buttons ask for 0 only at this point and
        // each expected list that has a click also has a kRelease.
        ReleaseButton();
    }
};

// One row of the click table: the control to make, its state before the click, where and how it is
// clicked, and the exact requests expected in order.
struct SClickCase
{
    char const* name;
    // Returns a control made with new; the caller has to put it in fItems.
    std::function<CPnlControl*(CGroupView*)> make;
    int max;
    int value;
    int dx, dy; // from the top-left corner
    std::uint8_t modifiers;
    // True sends the press to OnSecondClick instead of OnClick.
    bool second;
    std::vector<SStep> steps;
};

// These factories all place the control at (20, 20), so a test that makes several in turn clears
// the previous one first.
CPnlControl* Push(CGroupView* p)
{
    return new CPnlPushButton(p, 20, 20, 40, "Push", kNormalButtonHeight);
}
CPnlControl* Check(CGroupView* p)
{
    return new CPnlCheckButton(p, 20, 20, 40, "Check", kSlimButtonHeight);
}
CPnlControl* CheckImage(CGroupView* p)
{
    return new CPnlCheckBitmapButton(p, 20, 20, 20, kNormalButtonHeight, 516u, true);
}
CPnlControl* LabelPush(CGroupView* p)
{
    return new CPnlLabelButton(p, 20, 20, 40, "Lbl", true);
}
CPnlControl* LabelToggle(CGroupView* p)
{
    return new CPnlLabelButton(p, 20, 20, 40, "Lbl", false);
}
// Four cells of 40 x 14, button 0 at the bottom: 40 x 53.
CPnlControl* Column(CGroupView* p)
{
    // Neighbouring cells share a border line, which gives 4 x 14 - 3 = 53 rows.
    return new CPnlVerticalRadioButton(p, 20, 20, 4, 40, "a,b,c,d", kNormalButtonHeight);
}
// Three cells of 16 x 12, button 0 at the left: 46 x 12.
CPnlControl* Row(CGroupView* p)
{
    // The shared borders make the width 3 x 16 - 2 = 46.
    return new CPnlHorizontalRadioButton(p, 20, 20, 3, 16, "a,b,c", kSlimButtonHeight);
}
// Two columns, three rows of 43 x 14, button 0 at the top left.
CPnlControl* Labels(CGroupView* p)
{
    return new CPnlLabelRadioButton(p, 20, 20, 2, 3, "A,B");
}
CPnlControl* Rotate(CGroupView* p)
{
    return new CPnlRotateTextButton(p, 20, 20, 30, kNormalButtonHeight, "x,y,z");
}
CPnlControl* Offset(CGroupView* p)
{
    return new CPnlOffsetButton(p, 20, 20);
}
CPnlControl* UpDown(CGroupView* p)
{
    return new CPnlUpDownButton(p, 20, 20);
}
CPnlControl* LeftRight(CGroupView* p)
{
    return new CPnlLeftRightButton(p, 20, 20);
}

// Short names that keep the expected step lists of the click table readable.
constexpr std::uint8_t kAlt = NSPlatform::kInputAlt;
const EOp kClick = EOp::kCtrlClick;
const EOp kSecond = EOp::kCtrlSecondClick;
const EOp kRelease = EOp::kCtrlRelease;
const EOp kSet = EOp::kCtrlRequestParamChange;
const EOp kAssign = EOp::kCtrlAutoAssignMorph;

TEST_F(ButtonItemTest, EveryButtonKindAsksForItsValue)
{
    // Any value but 0 counts as on for a check button, so 5 toggles to 0. No change request
    // follows when the result equals the current value, as in "column selected" and "check max 0".
    // With Alt held the maximum is assigned to a morph instead, as a signed byte: 200 becomes 200
    // - 256 = -56. A point below the column counts as its lowest cell, button 0. A double click on
    // a label button is reported as a plain kCtrlClick, unlike on the other kinds tested here.
    const std::vector<SClickCase> cases = {
        {"push up", Push, 1, 0, 5, 5, 0, false, {{kClick}, {kSet, 1}, {kRelease}, {kSet, 0}}},
        {"push down", Push, 1, 1, 5, 5, 0, false, {{kClick}, {kSet, 0}, {kRelease}, {kSet, 0}}},
        {"push option",
         Push,
         1,
         0,
         5,
         5,
         kAlt,
         false,
         {{kClick}, {kAssign, 1}, {kRelease}, {kSet, 0}}},
        {"check 5", Check, 1, 5, 5, 5, 0, false, {{kClick}, {kSet, 0}, {kRelease}}},
        {"check 0", Check, 1, 0, 5, 5, 0, false, {{kClick}, {kSet, 1}, {kRelease}}},
        {"check double", Check, 1, 1, 5, 5, 0, true, {{kSecond}, {kSet, 0}, {kRelease}}},
        {"check option", Check, 1, 0, 5, 5, kAlt, false, {{kClick}, {kAssign, 1}, {kRelease}}},
        {"check max 0", Check, 0, 0, 5, 5, 0, false, {{kClick}, {kRelease}}},
        {"image check", CheckImage, 1, 0, 5, 5, 0, false, {{kClick}, {kSet, 1}, {kRelease}}},
        {"label push",
         LabelPush,
         1,
         0,
         5,
         5,
         0,
         false,
         {{kClick}, {kSet, 1}, {kRelease}, {kSet, 0}}},
        {"label toggle", LabelToggle, 1, 1, 5, 5, 0, false, {{kClick}, {kSet, 0}, {kRelease}}},
        {"label double", LabelToggle, 1, 0, 5, 5, 0, true, {{kClick}, {kSet, 1}, {kRelease}}},
        {"label option",
         LabelToggle,
         1,
         0,
         5,
         5,
         kAlt,
         false,
         {{kClick}, {kAssign, 1}, {kRelease}}},
        {"column top", Column, 3, 0, 5, 5, 0, false, {{kClick}, {kSet, 3}, {kRelease}}},
        {"column bottom", Column, 3, 3, 5, 50, 0, false, {{kClick}, {kSet, 0}, {kRelease}}},
        {"column below", Column, 3, 2, 5, 80, 0, false, {{kClick}, {kSet, 0}, {kRelease}}},
        {"column selected", Column, 3, 3, 5, 5, 0, false, {{kClick}, {kRelease}}},
        {"column option",
         Column,
         200,
         0,
         5,
         5,
         kAlt,
         false,
         {{kClick}, {kAssign, -56}, {kRelease}}},
        {"column double", Column, 3, 0, 5, 20, 0, true, {{kSecond}, {kSet, 2}, {kRelease}}},
        {"row border", Row, 2, 2, 15, 5, 0, false, {{kClick}, {kSet, 0}, {kRelease}}},
        {"row second", Row, 2, 0, 16, 5, 0, false, {{kClick}, {kSet, 1}, {kRelease}}},
        {"row max 0", Row, 0, 0, 40, 5, 0, false, {{kClick}, {kRelease}}},
        {"labels right", Labels, 5, 0, 50, 5, 0, false, {{kClick}, {kSet, 1}, {kRelease}}},
        {"labels last", Labels, 5, 0, 50, 30, 0, false, {{kClick}, {kSet, 5}, {kRelease}}},
        {"labels option", Labels, 5, 0, 5, 5, kAlt, false, {{kClick}, {kAssign, 5}, {kRelease}}},
        {"rotate", Rotate, 2, 1, 5, 5, 0, false, {{kClick}, {kSet, 2}, {kRelease}}},
        {"rotate wraps", Rotate, 2, 2, 5, 5, 0, false, {{kClick}, {kSet, 0}, {kRelease}}},
        {"rotate double", Rotate, 2, 0, 5, 5, 0, true, {{kSecond}, {kSet, 1}, {kRelease}}},
        {"rotate option", Rotate, 2, 0, 5, 5, kAlt, false, {{kClick}, {kAssign, 2}, {kRelease}}},
        {"offset wraps", Offset, 5, 5, 5, 5, 0, false, {{kClick}, {kSet, 0}, {kRelease}}},
        {"up arrow", UpDown, 127, 10, 5, 9, 0, false, {{kClick}, {kSet, 11}, {kRelease}}},
        {"down arrow", UpDown, 127, 10, 5, 10, 0, false, {{kClick}, {kSet, 9}, {kRelease}}},
        {"up double", UpDown, 127, 10, 5, 2, 0, true, {{kSecond}, {kSet, 11}, {kRelease}}},
        {"left arrow", LeftRight, 127, 10, 10, 5, 0, false, {{kClick}, {kSet, 9}, {kRelease}}},
        {"right arrow", LeftRight, 127, 10, 11, 5, 0, false, {{kClick}, {kSet, 11}, {kRelease}}},
    };
    for (SClickCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        CPnlControl* c = t.make(fPanel.get());
        fItems.emplace_back(c);
        // The maximum comes before the click because it decides the outcome: a rotating button at
        // 2 of 2 wraps to 0, and a check button with maximum 0 asks for nothing.
        c->SetMaxVal(static_cast<u8>(t.max));
        NSRecordingPanel::Control(c).fValue = static_cast<u8>(t.value);
        // Set for each row, also when it is 0, so that Alt from one row does not carry over to the
        // next.
        HoldModifiers(t.modifiers);
        // Drops what making and setting up the control recorded, leaving only the click to be
        // compared.
        TakeSteps();
        ClickAt(c, t.dx, t.dy, t.second);
        EXPECT_EQ(TakeSteps(), t.steps);
        // Removes the control before the next row makes another at the same place.
        fItems.clear();
    }
}

// A stepper in a morph group with maximum 64 gives no steps at all, not even the click or the
// release. With maximum 127 the same press moves 10 to 11, for single and double clicks alike.
TEST_F(ButtonItemTest, AMorphedStepperStepsOnlyAtMaximum127)
{
    struct SCase
    {
        int max;
        bool second;
        std::vector<SStep> steps;
    };
    for (SCase const& t : {SCase{64, false, {}}, SCase{64, true, {}},
                           SCase{127, false, {{kClick}, {kSet, 11}, {kRelease}}},
                           SCase{127, true, {{kSecond}, {kSet, 11}, {kRelease}}}})
    {
        auto* c = Make<CPnlUpDownButton>(fPanel.get(), 20, 20);
        c->SetMaxVal(static_cast<u8>(t.max));
        NSRecordingPanel::Control(c).fValue = 10;
        // Puts the value in a morph group; the click table covers the same stepper without one.
        NSRecordingPanel::Control(c).fGroup = PanelTypes::TMorphGroup(2);
        TakeSteps();
        ClickAt(c, 5, 2, t.second);
        EXPECT_EQ(TakeSteps(), t.steps) << t.max << (t.second ? " double" : "");
        fItems.clear();
    }
}

// Holds an arrow down while a fake clock moves on, and reads the value after each Idle. The
// container stores each value it is asked for, so every repeat steps on from the last: 10 becomes
// 11 at the press, 12 at 401 ms and 13 at 472 ms.
TEST_F(ButtonItemTest, SteppersRepeatAfter400ThenEvery70Milliseconds)
{
    struct SCase
    {
        std::function<CPnlControl*(CGroupView*)> make;
        int dx, dy;
        PanelTypes::EClickedUpDown arrow;
        std::vector<int> values; // after 0, 399, 401, 470, 472 ms
    };
    for (SCase const& t : {SCase{UpDown, 5, 2, PanelTypes::kClickedUp, {11, 11, 12, 12, 13}},
                           SCase{LeftRight, 3, 5, PanelTypes::kClickedDown, {9, 9, 8, 8, 7}}})
    {
        CPnlControl* c = t.make(fPanel.get());
        fItems.emplace_back(c);
        c->SetMaxVal(127);
        NSRecordingPanel::Control(c).fValue = 10;
        const short x = static_cast<short>(c->GetRect().fLeft + t.dx);
        const short y = static_cast<short>(c->GetRect().fTop + t.dy);
        // Presses by hand instead of through ClickAt, which would release the button before a
        // repeat could happen.
        PressAt(x, y);
        c->OnClick(x, y);
        // Exactly one of the two casts succeeds for each row, and the conditional expressions
        // below ask that one for its arrow.
        auto* stepper = dynamic_cast<CPnlUpDownButton*>(c);
        auto* sideways = dynamic_cast<CPnlLeftRightButton*>(c);
        EXPECT_EQ(stepper ? stepper->GetClicked() : sideways->GetClicked(), t.arrow);
        std::vector<int> values{NSRecordingPanel::Control(c).fValue};
        // These are differences that add up to 399, 401, 470 and 472 ms. The pairs lie close
        // around each due time: nothing at 399 but a step at 401, and nothing at 470, 69 ms after
        // that step, but another at 472.
        for (int ms : {399, 2, 69, 2})
        {
            fClock.AdvanceMilliseconds(static_cast<std::uint64_t>(ms));
            // The repeat is made from Idle, so moving the clock alone would change nothing.
            c->Idle();
            values.push_back(NSRecordingPanel::Control(c).fValue);
        }
        EXPECT_EQ(values, t.values);
        ReleaseButton();
        EXPECT_EQ(stepper ? stepper->GetClicked() : sideways->GetClicked(),
                  PanelTypes::kNotClicked);
        // A whole second would be enough for many repeats, so an unchanged value shows that the
        // release ended them.
        fClock.AdvanceMilliseconds(1000);
        c->Idle();
        EXPECT_EQ(NSRecordingPanel::Control(c).fValue, t.values.back());
        fItems.clear();
    }
}

TEST_F(ButtonItemTest, AButtonShowsWhatTheContainerAnswersAndRedrawsOnlyOnAChange)
{
    auto* b = Make<CPnlCheckButton>(fPanel.get(), 20, 20, 40, "Check", kNormalButtonHeight);
    b->SetMaxVal(1);
    CVelorixButtonGUI const* gui = b->GetGui();
    EXPECT_EQ(b->GetRect().GetWidth(), 40);
    EXPECT_EQ(b->GetRect().GetHeight(), 14);
    // Clears the redraw that making the button may have left pending, so the check below sees only
    // what UpdateGraphics asks for. Nothing has changed yet, and it must ask for nothing.
    ClearPending();
    b->UpdateGraphics();
    EXPECT_FALSE(IsPending(b->GetRect().fLeft + 2, b->GetRect().fTop + 2));
    EXPECT_EQ(gui->GetState(), CFrameButtonGUI::kUp);

    // Value, focus and group change only in the container; the button learns of them when
    // UpdateGraphics asks.
    NSRecordingPanel::Control(b).fValue = 1;
    NSRecordingPanel::Control(b).fFocus = true;
    NSRecordingPanel::Control(b).fGroup = PanelTypes::TMorphGroup(2);
    b->UpdateGraphics();
    EXPECT_TRUE(IsPending(b->GetRect().fLeft + 2, b->GetRect().fTop + 2));
    EXPECT_FALSE(gui->IsUp());
    EXPECT_TRUE(gui->IsFocused());
    EXPECT_EQ(gui->GetMorphGroup(), PanelTypes::TMorphGroup(2));
    EXPECT_TRUE(gui->GetFaceColor().IsEqual(Color::kBtnFaceGroup3));
    EXPECT_EQ(gui->GetState(), CFrameButtonGUI::kDown);
}

// Checks that a rotating button picks its caption or image by value, and what it shows for a value
// that has none. The state stays kNormal, since such a button turns to another face instead of
// staying down.
TEST_F(ButtonItemTest, RotatingButtonsShowTheFaceOfTheValue)
{
    auto* text = Make<CPnlRotateTextButton>(fPanel.get(), 20, 20, 30, kNormalButtonHeight, "a,,c");
    text->SetMaxVal(2);
    std::vector<std::string> shown;
    // Value 1 hits the empty middle entry and 7 lies past the end of the list; both show an empty
    // caption. Going back from 2 to 0 shows that the face follows the value in either direction.
    for (int v : {0, 1, 2, 0, 7})
    {
        NSRecordingPanel::Control(text).fValue = static_cast<u8>(v);
        text->UpdateGraphics();
        shown.push_back(text->GetGui()->GetCaption());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "", "c", "a", ""}));
    EXPECT_EQ(text->GetGui()->GetState(), CFrameButtonGUI::kNormal);

    // Face colours: no group, the focused group, another group; other groups
    // keep the last colour.
    struct SFace
    {
        std::uint8_t group;
        CRGBColor const* colour;
    };
    // The order matters: group 5 sets no colour of its own and is expected to show what group 2
    // left behind.
    for (SFace const& t : {SFace{0, &Color::kBtnFaceGroup1}, SFace{2, &Color::kBtnFaceGroup3},
                           SFace{5, &Color::kBtnFaceGroup3}, SFace{8, &Color::kBtnFaceMulti}})
    {
        NSRecordingPanel::Control(text).fGroup = PanelTypes::TMorphGroup(t.group);
        text->UpdateGraphics();
        EXPECT_TRUE(text->GetGui()->GetFaceColor().IsEqual(*t.colour)) << int(t.group);
    }

    auto* offset = Make<CPnlOffsetButton>(fPanel.get(), 60, 20);
    offset->SetMaxVal(5);
    EXPECT_EQ(offset->GetRect().GetWidth(), 15);
    EXPECT_EQ(offset->GetRect().GetHeight(), 12);
    std::vector<std::uint32_t> images;
    for (int v : {0, 1, 2, 3, 4, 5})
    {
        NSRecordingPanel::Control(offset).fValue = static_cast<u8>(v);
        offset->UpdateGraphics();
        images.push_back(offset->GetGui()->GetBitmapID().GetID());
    }
    EXPECT_EQ(images, (std::vector<std::uint32_t>{516, 519, 518, 521, 517, 520}));
    // One past the last image: the button falls back to a caption face with empty text and does
    // not keep the image of value 5.
    NSRecordingPanel::Control(offset).fValue = 6;
    offset->UpdateGraphics();
    EXPECT_EQ(offset->GetGui()->GetFaceKind(), CFrameButtonGUI::kCaptionFace);
    EXPECT_EQ(offset->GetGui()->GetCaption(), "");
}

// The frame height is the strip's height divided by the count, rounded down: 20 / 3 gives 6 and
// leaves two rows unused. A count of 0 or less is taken as one frame of the full height. With 21
// the height would be 0, so there are no frames.
TEST_F(ButtonItemTest, ARotatingImageButtonCutsItsStripIntoFrames)
{
    CBitmap32 strip(8, 20);
    struct SCase
    {
        int count;
        std::size_t frames;
        int height;
    };
    for (SCase t : {SCase{3, 3, 6}, SCase{0, 1, 20}, SCase{-4, 1, 20}, SCase{21, 0, 0}})
    {
        auto* b = Make<CPnlRotateBitmapButton>(fPanel.get(), 20, 20, 20, kNormalButtonHeight,
                                               &strip, t.count);
        // Has to stop the test on failure, because the checks below dereference frame 0.
        ASSERT_EQ(b->GetFrameCount(), t.frames) << t.count;
        if (t.frames > 0)
        {
            EXPECT_EQ(b->GetFrame(0)->GetHeight(), t.height);
            EXPECT_EQ(b->GetFrame(0)->GetWidth(), 8);
            EXPECT_EQ(b->GetGui()->GetBitmap(), b->GetFrame(0));
        }
        // The index just past the last frame gives null; with no frames at all that is index 0.
        EXPECT_EQ(b->GetFrame(t.frames), nullptr);
    }
    // Frame i starts at row i x frame height.
    for (s16 y = 0; y < 20; ++y)
    {
        const CLocalRect row(0, y, 8, static_cast<s16>(y + 1));
        // Gives each row a red of its own, so a colour tells which row it came from. The highest,
        // 19 x 0x0C00 = 58368, still fits 16 bits.
        strip.DrawRect(&row, CRGBColor(static_cast<std::uint16_t>(y * 0x0C00), 0, 0));
    }
    // Made after the painting, so that its frames are cut from the coloured rows.
    auto* b =
        Make<CPnlRotateBitmapButton>(fPanel.get(), 20, 20, 20, kNormalButtonHeight, &strip, 3);
    // The transparent colour is that of a frame's last row: for frame 1 it is row 1 x 6 + 5 = 11.
    // This fixes both where a frame starts and how high it is.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(b->GetFrame(i)->GetTransparentColor().IsEqual(
            CRGBColor(static_cast<std::uint16_t>((i * 6 + 5) * 0x0C00), 0, 0)))
            << i;
}

// Cells overlap by one border line in both directions, so the label grid is 2 x 43 - 1 = 85 wide
// and 3 x 14 - 2 = 40 high. A point on a shared line belongs to the upper or left cell.
TEST_F(ButtonItemTest, RadioGroupsMeasureTheirGridAndMapPointsToCells)
{
    auto* column = Column(fPanel.get());
    fItems.emplace_back(column);
    EXPECT_EQ(column->GetRect().GetWidth(), 40);
    EXPECT_EQ(column->GetRect().GetHeight(), 53);
    auto* row = Row(fPanel.get());
    fItems.emplace_back(row);
    EXPECT_EQ(row->GetRect().GetWidth(), 46);
    auto* labels = Labels(fPanel.get());
    fItems.emplace_back(labels);
    EXPECT_EQ(labels->GetRect().GetWidth(), 85);
    EXPECT_EQ(labels->GetRect().GetHeight(), 40);
    CBitmap32 strip(10, 40);
    auto* images =
        Make<CPnlBitmapRadioButton>(fPanel.get(), 20, 20, 2, 2, 12, kSlimButtonHeight, &strip);
    EXPECT_EQ(images->GetRect().GetWidth(), 23);
    EXPECT_EQ(images->GetRect().GetHeight(), 23);

    struct SCase
    {
        CPnlControl* control;
        int dx, dy;
        int button;
    };
    // The label radio button is reached through a cast of its own, because it does not pass the
    // cast to CPnlRadioButtonABC. A control of neither kind would end in a null dereference here.
    const auto map = [](CPnlControl* c, int dx, int dy) -> int
    {
        const short x = static_cast<short>(c->GetRect().fLeft + dx);
        const short y = static_cast<short>(c->GetRect().fTop + dy);
        if (auto* r = dynamic_cast<CPnlRadioButtonABC*>(c))
            return r->MapToButton(x, y);
        return dynamic_cast<CPnlLabelRadioButton*>(c)->MapToButton(x, y);
    };
    // In the column, y 13 is the shared line and still gives button 3, while 14 gives 2. Points
    // outside go to the nearest cell: (-9, -9) to the top one and (99, 99) to the bottom one.
    // Labels count down from the top, so (43, 14) is row 1, column 1: 1 x 2 + 1 = 3. The image
    // grid counts up from the bottom, so its top left cell is 2.
    for (SCase const& t :
         {SCase{column, 5, 5, 3}, SCase{column, 5, 13, 3}, SCase{column, 5, 14, 2},
          SCase{column, -9, -9, 3}, SCase{column, 99, 99, 0}, SCase{row, 15, 5, 0},
          SCase{row, 16, 5, 1}, SCase{row, 45, 5, 2}, SCase{row, 200, 5, 2}, SCase{labels, 0, 0, 0},
          SCase{labels, 43, 14, 3}, SCase{labels, 84, 39, 5}, SCase{images, 2, 2, 2},
          SCase{images, 20, 20, 1}})
        EXPECT_EQ(map(t.control, t.dx, t.dy), t.button) << t.dx << "," << t.dy;
}

TEST_F(ButtonItemTest, ALabelButtonKeepsItsNameInAFixedRecordAndChecksWhatItReads)
{
    NSRecordingPanel::gFake.fID = 3;
    // A type whose parameters the label buttons below stand for.
    const NSTestSupport::CTestModuleBuilder type(kEnvADSRModuleInfo);
    CModule module(type);
    NSRecordingPanel::gFake.fModule = &module;
    // The user's name of the parameter, empty when the user gave it none.
    const auto userName = [&type](CModule const& m, u8 param)
    {
        std::string name, typeName;
        m.GetParamName(param, name);
        type.GetParamName(param, typeName);
        return name == typeName ? std::string() : name;
    };
    // Takes parameter 0, so the label button made next stands for parameter 1. It also shows that
    // a check button does not register for custom data.
    auto* first = Make<CPnlCheckButton>(fPanel.get(), 0, 0, 20, "x", kNormalButtonHeight);
    (void)first;
    auto* b = Make<CPnlLabelButton>(fPanel.get(), 20, 20, 40, "LongName", false);
    EXPECT_EQ(NSRecordingPanel::Lists(fPanel.get()).fCustomDataItems,
              (std::vector<CCustomDataInterface*>{b}));
    EXPECT_EQ(b->GetRect().GetHeight(), 14);
    EXPECT_TRUE(b->CanChangeName());

    NSFile_V7::CCustomData written;
    EXPECT_TRUE(b->GetCustomRequestedChange(written));
    // The record is a 1, a length of 8, the parameter number and seven name bytes; the length
    // counts the number and the name. "LongName" has eight letters and loses its last one here,
    // though the button itself keeps the full text.
    EXPECT_EQ(written.GetData(),
              (std::vector<unsigned char>{1, 8, 1, 'L', 'o', 'n', 'g', 'N', 'a', 'm'}));

    // Writes raw bytes, so that cut and mismatched records can be made as well.
    const auto record = [](std::vector<unsigned char> const& bytes)
    {
        NSFile_V7::CCustomData d;
        for (unsigned char c : bytes)
            d.WriteCustomUBYTE(c);
        return d;
    };
    // The third byte is the parameter number less the button's own.
    struct SCase
    {
        char const* name;
        std::vector<unsigned char> bytes;
        std::string text; // the name afterwards
        bool named;       // the module's parameter was named
    };
    // A record is taken only with length 8, the button's own number and all seven name bytes.
    // "other length" is complete in itself, 1 + 8 = 9 bytes, and is still refused. A refused
    // record leaves both the button's text and the module's names as they were.
    const std::vector<SCase> cases = {
        {"good", {1, 8, 0, 'G', 'a', 't', 'e', 0, 0, 0}, "Gate", true},
        {"short name", {1, 8, 0, 'S', 'h', 'o'}, "LongName", false},
        {"no number", {1, 8}, "LongName", false},
        {"empty", {}, "LongName", false},
        {"other parameter", {1, 8, 1, 'O', 't', 'h', 'e', 'r', 0, 0}, "LongName", false},
        {"other length", {1, 9, 0, 'L', 'e', 'n', 'g', 't', 'h', 0, 0}, "LongName", false},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        auto* item = Make<CPnlLabelButton>(fPanel.get(), 80, 20, 40, "LongName", false);
        const u8 own = item->GetParamSpec().fParamNumber;
        std::vector<unsigned char> bytes = t.bytes;
        // The button's number differs from item to item, so it is added here; records too short to
        // hold one stay as they are.
        if (bytes.size() > 2)
            bytes[2] = static_cast<unsigned char>(bytes[2] + own);
        // A fresh module for each case, so the name set by "good" cannot show up in a later one.
        CModule named(type);
        NSRecordingPanel::gFake.fModule = &named;
        const NSFile_V7::CCustomData d = record(bytes);
        item->SetCustomData(d);
        std::string text;
        item->GetText(text);
        EXPECT_EQ(text, t.text);
        // Goes through every parameter, to show that an accepted name reaches the button's own and
        // no other.
        for (u8 p = 0; p < named.GetNoOfParams(); ++p)
            EXPECT_EQ(userName(named, p), t.named && p == own ? "Gate" : "") << int(p);
    }
    // The module of the last case is gone with the loop, so the fake must point to one that still
    // lives.
    NSRecordingPanel::gFake.fModule = &module;

    // A record that is not a name record is passed over whole.
    NSFile_V7::CCustomData two = record({1, 2, 9, 9, 1, 8, 1, 'N', 'e', 'x', 't', 0, 0, 0});
    // The data keeps its read position between calls. The first call skips the foreign record,
    // whose length 2 covers the two nines, and the second starts at the name record behind it.
    b->SetCustomData(two);
    b->SetCustomData(two);
    std::string text;
    b->GetText(text);
    EXPECT_EQ(text, "Next");

    // Without a module only the button's own name changes.
    const std::string before = userName(module, 1);
    NSRecordingPanel::gFake.fModule = nullptr;
    b->SetCustomData(record({1, 8, 1, 'S', 'o', 'l', 'o', 0, 0, 0}));
    b->GetText(text);
    EXPECT_EQ(text, "Solo");
    EXPECT_EQ(userName(module, 1), before);

    // The caption follows the container's name for the parameter.
    NSRecordingPanel::Control(b).fName = "Renamed";
    b->UpdateGraphics();
    EXPECT_EQ(b->GetGui()->GetCaption(), "Renamed");
}

// Labels are stored as seven bytes per cell whatever their length, so the size of a record follows
// from the number of cells. Six cells give a length byte of 7 x 6 + 1 = 43 and 45 bytes in all.
// Cells without a label of their own are empty but still counted, in the data and in the caption.
TEST_F(ButtonItemTest, ALabelRadioKeepsItsLabelsAndChecksTheCellCountOfWhatItReads)
{
    auto* r = Make<CPnlLabelRadioButton>(fPanel.get(), 20, 20, 2, 3, "A,B");
    EXPECT_EQ(NSRecordingPanel::Lists(fPanel.get()).fCustomDataItems,
              (std::vector<CCustomDataInterface*>{r}));
    EXPECT_EQ(r->GetLabels(), (std::vector<std::string>{"A", "B", "", "", "", ""}));
    EXPECT_EQ(r->GetGui()->GetCaption(), "A,B,,,,");
    NSFile_V7::CCustomData written;
    EXPECT_TRUE(r->GetCustomRequestedChange(written));
    std::vector<unsigned char> expected{1, 43, 0, 'A', 0, 0, 0, 0, 0, 0, 'B', 0, 0, 0, 0, 0, 0};
    // Fills up the four empty cells: 17 bytes are listed, and 4 x 7 = 28 more make 45.
    expected.resize(45, 0);
    EXPECT_EQ(written.GetData(), expected);

    // The length byte holds 7 x cells + 1 up to 36 cells; more are refused
    // before anything is written.
    struct SSize
    {
        int columns;
        int rows;
        bool written;
    };
    // 36 cells give 7 x 36 + 1 = 253, which fits a byte, and 37 give 260, which does not. Only the
    // product counts, so 36 x 1 and 6 x 6 behave alike.
    for (SSize const& t : {SSize{36, 1, true}, SSize{6, 6, true}, SSize{37, 1, false},
                           SSize{1, 37, false}, SSize{255, 255, false}})
    {
        SCOPED_TRACE(testing::Message() << t.columns << " x " << t.rows);
        auto* big =
            Make<CPnlLabelRadioButton>(fPanel.get(), 20, 80, t.columns, t.rows, "Ninechars,x,y,z");
        NSFile_V7::CCustomData bigData;
        if (!t.written)
        {
            EXPECT_THROW(big->GetCustomData(bigData), XMStreamOverflow);
            EXPECT_THROW(big->GetCustomRequestedChange(bigData), XMStreamOverflow);
            EXPECT_EQ(bigData.GetSize(), 0u);
            // The refusing branch leaves the loop body early and has to remove its button itself.
            fItems.pop_back();
            continue;
        }
        big->GetCustomData(bigData);
        ASSERT_EQ(bigData.GetSize(), 3u + 7u * 36u);
        EXPECT_EQ(bigData.GetData()[1], 253);
        EXPECT_EQ(bigData.GetData()[2], big->GetParamSpec().fParamNumber);
        // "Ninechars" is cut to seven characters, with no room left for a closing zero.
        EXPECT_EQ(std::string(bigData.GetData().begin() + 3, bigData.GetData().begin() + 10),
                  "Ninecha");
        fItems.pop_back();
    }

    // Length and cell count are separate arguments, so that a header can promise more than
    // follows.
    const auto record = [](int length, int cells, char first)
    {
        NSFile_V7::CCustomData d;
        d.WriteCustomUBYTE(1);
        d.WriteCustomUBYTE(static_cast<unsigned char>(length));
        d.WriteCustomUBYTE(0);
        for (int i = 0; i < cells; ++i)
            d.WriteCustomString(std::string(1, static_cast<char>(first + i)) + "long", 7);
        return d;
    };
    struct SCase
    {
        char const* name;
        NSFile_V7::CCustomData data;
        std::vector<std::string> labels;
    };
    const std::vector<std::string> kept{"A", "B", "", "", "", ""};
    // "short" and "header only" announce 43 bytes but end early. "fewer cells" (7 x 5 + 1 = 36)
    // and "more cells" (50) are complete but meant for another grid. None of these may change a
    // single label.
    const std::vector<SCase> cases = {
        {"good", record(43, 6, 'a'), {"along", "blong", "clong", "dlong", "elong", "flong"}},
        {"short", record(43, 5, 'a'), kept},
        {"fewer cells", record(36, 5, 'a'), kept},
        {"more cells", record(50, 7, 'a'), kept},
        {"header only", record(43, 0, 'a'), kept},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        auto* item = Make<CPnlLabelRadioButton>(fPanel.get(), 120, 20, 2, 3, "A,B");
        item->SetCustomData(t.data);
        EXPECT_EQ(item->GetLabels(), t.labels);
        fItems.pop_back();
    }
    // A record for another cell count is passed over whole: the next one is
    // read.
    NSFile_V7::CCustomData two = record(36, 5, 'a');
    NSFile_V7::CCustomData next = record(43, 6, 'm');
    for (unsigned char c : next.GetData())
        two.WriteCustomUBYTE(c);
    // The first call uses up the five-cell record without taking it, and the second one reads the
    // six cells behind it.
    r->SetCustomData(two);
    EXPECT_EQ(r->GetLabels()[0], "A");
    r->SetCustomData(two);
    EXPECT_EQ(r->GetLabels()[0], "mlong");
    r->UpdateGraphics();
    EXPECT_EQ(r->GetGui()->GetCaption(), "mlong,nlong,olong,plong,qlong,rlong");
}

TEST_F(ButtonItemTest, TheCustomUpDownRedrawsOnlyWhenItsParameterChanges)
{
    auto* item = Make<CPnlCustomUpDown>(fPanel.get(), 20, 20);
    item->AddDependency(CDependencyItem(CDependencyItem::kParameter, 4));
    EXPECT_EQ(item->GetRect().GetWidth(), 11);
    EXPECT_EQ(item->GetRect().GetHeight(), 21);
    const int x = item->GetRect().fLeft + 3, y = item->GetRect().fTop + 3;
    struct SCase
    {
        int value;
        bool touched;
        bool redraws;
    };
    // The rows build on each other, since the item compares with what it drew last. The first 0
    // redraws because nothing has been drawn yet, the second does not. In the last row the value
    // is still 5, but ParamChange forces a redraw.
    for (SCase t : {SCase{0, false, true}, SCase{0, false, false}, SCase{5, false, true},
                    SCase{5, false, false}, SCase{5, true, true}})
    {
        NSRecordingPanel::gFake.fParamValues[4] = static_cast<u8>(t.value);
        if (t.touched)
            item->ParamChange(4);
        // Cleared after ParamChange, so that only a redraw asked for by UpdateGraphics counts.
        ClearPending();
        item->UpdateGraphics();
        EXPECT_EQ(IsPending(x, y), t.redraws) << t.value;
    }
    // Both handlers return false: the item shows its parameter but does not take clicks.
    EXPECT_FALSE(item->OnClick(static_cast<short>(x), static_cast<short>(y)));
    EXPECT_FALSE(item->OnSecondClick(static_cast<short>(x), static_cast<short>(y)));
}

// Puts a label button into a control group instead of the fixture's panel and expects the same
// name record and push behaviour there.
TEST_F(ButtonItemTest, ButtonsWorkInAPlainControlGroup)
{
    auto group = std::make_unique<NSRecordingPanel::CControlGroupView>(fBackdrop.get());
    const CLocalRect all(0, 0, 200, 100);
    group->Position(&all);
    auto* b = new CPnlLabelButton(group.get(), 20, 20, 40, "Plain", true);
    fItems.emplace_back(b);
    b->SetMaxVal(1);
    NSFile_V7::CCustomData d;
    d.WriteCustomUBYTE(1);
    d.WriteCustomUBYTE(8);
    // The record must carry the button's own number; as the first control in its group, the button
    // has 0.
    d.WriteCustomUBYTE(0);
    d.WriteCustomString("Other", 7);
    b->SetCustomData(d);
    std::string text;
    b->GetText(text);
    EXPECT_EQ(text, "Other");
    TakeSteps();
    ClickAt(b, 5, 5);
    EXPECT_EQ(TakeSteps(), (std::vector<SStep>{{kClick}, {kSet, 1}, {kRelease}, {kSet, 0}}));
    // The button has to go before the group it was made in, and that group is a local that ends
    // with this test body.
    fItems.clear();
}

} // namespace
} // namespace NSPanelItemsTest
