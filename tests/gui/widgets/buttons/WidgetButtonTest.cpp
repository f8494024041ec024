/*
 * Presses, holds and releases the panel's buttons in a test window and checks what they report and
 * what they show. A press leaves a request in the widget, which the owner collects through
 * GetRequestedChange in the poll function a test installs. Check buttons, radio buttons and
 * steppers do not show the new state by themselves: the test writes it back as their owner would,
 * and the next update draws it. Push buttons go down and come up on their own. The polls capture
 * local variables and widgets by reference or pointer, so these must live as long as the poll can
 * still run.
 */
#include "gui/Color.h"
#include "gui/widgets/CBitmapCheckButton.h"
#include "gui/widgets/CBitmapPushButton.h"
#include "gui/widgets/CColoredCheckButton.h"
#include "gui/widgets/CHideableButton.h"
#include "gui/widgets/CLeftRightButton.h"
#include "gui/widgets/CLoadMeter.h"
#include "gui/widgets/CPerfButton.h"
#include "gui/widgets/CSlotButton.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextPushButton.h"
#include "gui/widgets/CTextRadioButton.h"
#include "gui/widgets/CUpDownButton.h"
#include "portable/Panel/customs/CPnlCustom.h"
#include "tests/gui/widgets/buttons/WidgetWindowFixture.h"

#include <string>
#include <vector>

namespace NSWidgetTest
{
namespace
{

using PanelTypes::EClickedUpDown;
using PanelTypes::kClickedDown;
using PanelTypes::kClickedUp;
using PanelTypes::kNotClicked;

// Adds a recorder for stepper requests, shared by the tests that only need to know which halves
// were reported and in which order.
class WidgetButtonTest : public WidgetWindowFixture
{
protected:
    // From now on the owner polls the stepper into fHalves.
    void PollHalves(CIncDecButtonABC* stepper)
    {
        // Starting from an empty list lets each case compare the whole list and not just its tail.
        fHalves.clear();
        fOwner->fPoll = [this, stepper]
        {
            EClickedUpDown half = kNotClicked;
            // The release is a request too and comes with kNotClicked, so a complete click leaves
            // two entries: the half, then kNotClicked.
            if (stepper->GetRequestedChange(half))
                fHalves.push_back(half);
        };
    }
    std::vector<EClickedUpDown> fHalves;
};

TEST_F(WidgetButtonTest, StepperHalvesSplitAtTheTenthRowAndColumn)
{
    struct SCase
    {
        bool upDown;
        int dx;
        int dy;
        EClickedUpDown half;
    };
    // The middle belongs to different directions in the two kinds. Of the 21 rows, 0 to 9 are up
    // and 10 onwards down; of the 21 columns, 0 to 10 are down and only 11 onwards up.
    const SCase cases[] = {
        {true, 5, 0, kClickedUp},    {true, 5, 9, kClickedUp},    {true, 5, 10, kClickedDown},
        {true, 5, 20, kClickedDown}, {false, 0, 5, kClickedDown}, {false, 10, 5, kClickedDown},
        {false, 11, 5, kClickedUp},  {false, 20, 5, kClickedUp},
    };
    CUpDownButton* upDown = Make<CUpDownButton>(40, 40, std::string("Up/down"));
    CLeftRightButton* leftRight = Make<CLeftRightButton>(80, 40, std::string());
    EXPECT_EQ(upDown->GetRect().GetWidth(), 11);
    EXPECT_EQ(upDown->GetRect().GetHeight(), 21);
    EXPECT_EQ(leftRight->GetRect().GetWidth(), 21);
    EXPECT_EQ(leftRight->GetRect().GetHeight(), 11);
    for (SCase const& t : cases)
    {
        // The two button types have no common pointer type of their own, so one branch is cast to
        // the base class to make the conditional compile.
        CIncDecButtonABC* stepper = t.upDown ? static_cast<CIncDecButtonABC*>(upDown) : leftRight;
        SCOPED_TRACE(testing::Message()
                     << (t.upDown ? "up/down" : "left/right") << " at " << t.dx << "," << t.dy);
        PollHalves(stepper);
        const CLocalRect r = stepper->GetRect();
        ClickAt(r.fLeft + t.dx, r.fTop + t.dy);
        EXPECT_EQ(fHalves, (std::vector<EClickedUpDown>{t.half, kNotClicked}));
        // A capture left behind would send the next case's click to the wrong stepper.
        EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
    }
}

TEST_F(WidgetButtonTest, AStepperHeldOneSecondReportsSevenStepsThenNone)
{
    CUpDownButton* stepper = Make<CUpDownButton>(40, 40, std::string());
    std::vector<long> times;
    std::vector<EClickedUpDown> halves;
    // Each request is stored with the test clock's time in milliseconds, so that the repeat rate
    // can be checked exactly.
    fOwner->fPoll = [&]
    {
        EClickedUpDown half = kNotClicked;
        if (stepper->GetRequestedChange(half))
        {
            halves.push_back(half);
            times.push_back(static_cast<long>(fClock.Microseconds() / 1000));
        }
    };
    PressAt(45, 42);
    // The press itself must report at once; its time is the zero point for the offsets below.
    ASSERT_EQ(times.size(), 1u);
    const long pressed = times.front();
    // Idle all the time: once every millisecond.
    while (static_cast<long>(fClock.Microseconds() / 1000) < pressed + 1000)
    {
        // The clock moves only one millisecond between idle calls, so a repeat is seen in the very
        // millisecond it falls due.
        fClock.AdvanceMilliseconds(1);
        stepper->Idle();
    }
    ReleaseButton();
    std::vector<long> offsets;
    for (long t : times)
        offsets.push_back(t - pressed);
    // The first repeat comes 401 ms after the press and the others 101 ms apart: 401, 502, up to
    // 906. The next would come at 1007, but the button is released at 1000, which gives the last
    // entry.
    EXPECT_EQ(offsets, (std::vector<long>{0, 401, 502, 603, 704, 805, 906, 1000}));
    // Seven steps are the press and its six repeats; the release adds kNotClicked.
    std::vector<EClickedUpDown> expected(7, kClickedUp);
    expected.push_back(kNotClicked);
    EXPECT_EQ(halves, expected);
}

TEST_F(WidgetButtonTest, AStepperShowsOnlyTheHalfItsOwnerSets)
{
    CLeftRightButton* stepper = Make<CLeftRightButton>(40, 40, std::string());
    // Column 15 of the stepper is in its up half, yet nothing is shown because no owner has
    // answered the request.
    PressAt(55, 45);
    Update();
    EXPECT_EQ(stepper->GetGUI()->GetState(), kNotClicked);
    stepper->SetState(kClickedUp);
    ClearPending();
    Update();
    EXPECT_EQ(stepper->GetGUI()->GetState(), kClickedUp);
    ReleaseButton();
    // Old marks are cleared first, so a pending point afterwards could only come from this
    // UpdateGraphics call. The state is still kClickedUp, as nobody has written another one.
    ClearPending();
    stepper->UpdateGraphics();
    EXPECT_FALSE(IsPending(45, 45)) << "the same half is not drawn again";
}

TEST_F(WidgetButtonTest, CheckButtonsShowOnlyTheStateTheirOwnerWrites)
{
    CTextCheckButton* text = Make<CTextCheckButton>(20, 20, std::string("Check"), std::string());
    CBitmapCheckButton* bitmap = Make<CBitmapCheckButton>(20, 50, 536ul, std::string());
    CColoredCheckButton* coloured =
        Make<CColoredCheckButton>(20, 80, CRGBColor::kRed, std::string("Colour"));
    for (CView* v :
         {static_cast<CView*>(text), static_cast<CView*>(bitmap), static_cast<CView*>(coloured)})
        v->SetSize(40, 16);
    // Each kind as the same steps: its poll, its shown state and its field.
    struct SButton
    {
        // The function members let one loop run the same steps on the three classes, each through
        // its own poll, graphics and check field.
        const char* name;
        CView* view;
        std::function<bool(bool&)> poll;
        std::function<bool()> shownUp;
        std::function<void(bool)> write;
    };
    const SButton buttons[] = {
        {"text", text, [&](bool& s) { return text->GetRequestedChange(s); },
         [&] { return text->GetGUI().IsUp(); }, [&](bool c) { text->fCheckState = c; }},
        {"bitmap", bitmap, [&](bool& s) { return bitmap->GetRequestedChange(s); },
         [&] { return bitmap->GetGUI().IsUp(); }, [&](bool c) { bitmap->fCheckState = c; }},
        {"coloured", coloured, [&](bool& s) { return coloured->GetRequestedChange(s); },
         [&] { return coloured->GetGUI().IsUp(); }, [&](bool c) { coloured->fCheckState = c; }},
    };
    for (SButton const& b : buttons)
    {
        SCOPED_TRACE(b.name);
        std::vector<bool> requests;
        // The poll refers to this round's list of requests, which is gone when the round ends; it
        // is therefore taken out again at the end of the loop body.
        fOwner->fPoll = [&]
        {
            bool state = false;
            if (b.poll(state))
                requests.push_back(state);
        };
        const CLocalRect r = b.view->GetRect();
        ClickAt(r.fLeft + 5, r.fTop + 5);
        Update();
        // The request is the opposite of the owner's field: false in the field asks for true here,
        // and true asks for false at the second click.
        EXPECT_EQ(requests, (std::vector<bool>{true})) << "the click asks once";
        EXPECT_TRUE(b.shownUp()) << "not shown checked before the owner says so";
        b.write(true);
        Update();
        EXPECT_FALSE(b.shownUp());
        // The field is now true, so this click asks for false, while the button stays down until
        // the field is cleared.
        ClickAt(r.fLeft + 5, r.fTop + 5);
        Update();
        EXPECT_EQ(requests, (std::vector<bool>{true, false}));
        EXPECT_FALSE(b.shownUp()) << "still checked until the owner clears it";
        b.write(false);
        Update();
        EXPECT_TRUE(b.shownUp());
        fOwner->fPoll = nullptr;
    }
}

TEST_F(WidgetButtonTest, PushButtonsAreDownFromPressToRelease)
{
    CTextPushButton* text = Make<CTextPushButton>(20, 20, std::string("Push"), std::string());
    CBitmapPushButton* bitmap = Make<CBitmapPushButton>(20, 50, 536ul, std::string("Tip"));
    text->SetSize(40, 16);
    bitmap->SetSize(20, 16);
    int textPolls = 0, bitmapPolls = 0;
    std::vector<bool> textShownUp;
    fOwner->fPoll = [&]
    {
        // A push button has no state to hand over; a true result alone means it was pressed, and
        // each one is counted.
        textPolls += text->GetRequestedChange() ? 1 : 0;
        bitmapPolls += bitmap->GetRequestedChange() ? 1 : 0;
    };
    PressAt(25, 25);
    EXPECT_EQ(textPolls, 1);
    EXPECT_FALSE(text->GetGUI().IsUp());
    ReleaseButton();
    EXPECT_EQ(textPolls, 1) << "the release asks for nothing";
    EXPECT_TRUE(text->GetGUI().IsUp());
    PressAt(25, 55);
    EXPECT_EQ(bitmapPolls, 1);
    EXPECT_FALSE(bitmap->GetGUI().IsUp());
    ReleaseButton();
    EXPECT_TRUE(bitmap->GetGUI().IsUp());

    // A text push button that loses the capture comes up as on a release.
    PressAt(25, 25);
    EXPECT_FALSE(text->GetGUI().IsUp());
    // The loss is reported by hand while the mouse button is still down, so the real release
    // follows only after the check.
    text->MouseCaptureLost();
    EXPECT_TRUE(text->GetGUI().IsUp());
    ReleaseButton();
    // Two presses gave two requests; neither the lost capture nor the release after it added one.
    EXPECT_EQ(textPolls, 2);
}

// A custom panel item that polls its embedded buttons in its own
// change-request pass.
class CPollingItem : public CPnlCustom
{
public:
    explicit CPollingItem(CGroupView* parent) : CPnlCustom(parent, 200, 200, 0) {}
    void HandleChangeRequests() override
    {
        // Both pointers may be null: they are before the test sets them and again before it
        // deletes the buttons, and a pass must do nothing for a missing one.
        if (fPush != nullptr && fPush->GetRequestedChange())
            ++fPushes;
        EClickedUpDown half = kNotClicked;
        if (fStepper != nullptr && fStepper->GetRequestedChange(half))
            fHalves.push_back(half);
    }
    // The item does not own its buttons. Whoever deletes them must first set these pointers to
    // null.
    CTextPushButton* fPush = nullptr;
    CUpDownButton* fStepper = nullptr;
    int fPushes = 0;
    std::vector<EClickedUpDown> fHalves;
};

// Here the buttons are children of a panel item and not of the window, so their requests must run
// the item's own pass. They are clicked and released by direct calls.
TEST_F(WidgetButtonTest, EmbeddedButtonsAskTheirItemAndLeaveItWhenDeleted)
{
    // Declared before the buttons, so the item outlives them also when a failed assertion leaves
    // the test early.
    CPollingItem item(fOwner.get());
    const CLocalRect itemRect(200, 200, 260, 240);
    item.Position(&itemRect);
    auto push = std::make_unique<CTextPushButton>(&item, "Clr");
    auto stepper = std::make_unique<CUpDownButton>(&item);
    item.fPush = push.get();
    item.fStepper = stepper.get();
    EXPECT_EQ(push->GetInvalidateMode(), CView::kInvalidateNothing);
    EXPECT_EQ(stepper->GetInvalidateMode(), CView::kInvalidateNothing);
    EXPECT_TRUE(stepper->IsEmbedded());
    EXPECT_EQ(stepper->GetRect().GetWidth(), 11);
    EXPECT_EQ(stepper->GetRect().GetHeight(), 21);
    const CLocalRect pushRect(205, 205, 235, 219);
    push->Position(&pushRect);
    stepper->PositionXY(240, 205);
    ASSERT_EQ(item.CountSubViews(), 2u);

    // The owner's count is taken before the clicks; finding it unchanged afterwards shows that the
    // item alone handled them.
    const int passes = fOwner->fChangeRequestPasses;
    push->Click(CClickSpec(CClickSpec::kClick, 210, 210, 0, CModifierKeyStatus()));
    EXPECT_EQ(item.fPushes, 1);
    EXPECT_FALSE(push->GetGUI().IsUp()) << "its own graphics update ran";
    push->Release();
    EXPECT_TRUE(push->GetGUI().IsUp());
    // Row 220 is 15 below the stepper's top at 205, past the split at row 10, so the down half is
    // hit.
    stepper->Click(CClickSpec(CClickSpec::kClick, 245, 220, 0, CModifierKeyStatus()));
    stepper->Release();
    EXPECT_EQ(item.fHalves, (std::vector<EClickedUpDown>{kClickedDown, kNotClicked}));
    EXPECT_EQ(fOwner->fChangeRequestPasses, passes) << "no application cycle";

    // The pointers go first, so that no pass of the item can reach a deleted button.
    item.fPush = nullptr;
    item.fStepper = nullptr;
    push.reset();
    stepper.reset();
    // Deleting a button must also take it out of its parent's list of views.
    EXPECT_EQ(item.CountSubViews(), 0u);
}

TEST_F(WidgetButtonTest, AHideableButtonGoesOutOfSightAndComesBack)
{
    CHideableButton* button = Make<CHideableButton>(30, 30, std::string("Hide"), std::string());
    button->SetSize(40, 16);
    const CLocalRect placed(30, 30, 70, 46);
    ASSERT_TRUE(button->GetRect().IsEqual(placed));
    Redraw();
    // The button's exact colour does not matter here: a pixel that is not white shows that
    // something is drawn over the window's ground.
    EXPECT_NE(Pixel(35, 35), Of(CRGBColor::kWhite));

    button->fHidden = true;
    Update();
    // Hiding moves the button far off the window instead of removing it. Its size stays, and the
    // visible place is remembered for its return.
    EXPECT_EQ(button->GetRect().fLeft, -10000);
    EXPECT_EQ(button->GetRect().fTop, -10000);
    EXPECT_EQ(button->GetRect().GetWidth(), 40);
    EXPECT_TRUE(button->GetRememberedRect().IsEqual(placed));
    Redraw();
    EXPECT_EQ(Pixel(35, 35), Of(CRGBColor::kWhite));

    button->fHidden = false;
    Update();
    EXPECT_TRUE(button->GetRect().IsEqual(placed));
    Redraw();
    EXPECT_NE(Pixel(35, 35), Of(CRGBColor::kWhite));

    // A state change while visible leaves it where it stands, also after a
    // move; hidden and shown again, it comes back to the new place.
    button->PositionXY(100, 30);
    // The button now stands at 100 while the place remembered from the last hiding is 30; an
    // update that restored it without a hidden button would throw it back.
    button->fCheckState = true;
    Update();
    EXPECT_EQ(button->GetRect().fLeft, 100);
    EXPECT_FALSE(button->GetGUI().IsUp());
    button->fHidden = true;
    Update();
    button->fHidden = false;
    // Focus and visibility change before one update, which has to bring the button back and draw
    // the new focus as well.
    button->fFocused = true;
    Update();
    EXPECT_EQ(button->GetRect().fLeft, 100);
    EXPECT_EQ(button->GetRect().fTop, 30);
    EXPECT_TRUE(button->GetGUI().IsFocused());
}

// Compares three related buttons that report more and more: the state alone, the state with shift,
// and the state with shift and the context flag.
TEST_F(WidgetButtonTest, HideableClicksAskForTheOppositeStateWithTheirKeys)
{
    CHideableButton* hideable = Make<CHideableButton>(20, 20, std::string("H"), std::string());
    CPerfButton* perf = Make<CPerfButton>(20, 50, std::string("Perf"), std::string());
    CSlotButton* slot = Make<CSlotButton>(20, 80, std::string("A"), std::string());
    for (CView* v :
         {static_cast<CView*>(hideable), static_cast<CView*>(perf), static_cast<CView*>(slot)})
        v->SetSize(30, 17);
    struct SPoll
    {
        bool state = false;
        bool shift = false;
        bool context = false;
        int count = 0;
    };
    // One record for each button; the values keep the last request and the count shows how many
    // there were.
    SPoll h, p, s;
    fOwner->fPoll = [&]
    {
        if (hideable->GetRequestedChange(&h.state))
            ++h.count;
        if (perf->GetRequestedChange(&p.state, &p.shift))
            ++p.count;
        if (slot->GetRequestedChange(&s.state, &s.shift, &s.context))
            ++s.count;
    };
    // A checked button asks for false, while the other two start unchecked and ask for true.
    hideable->fCheckState = true;
    ClickAt(25, 25);
    EXPECT_EQ(h.count, 1);
    EXPECT_FALSE(h.state);

    HoldModifiers(NSPlatform::kInputShift);
    ClickAt(25, 55);
    // Ten rows below the slot button's top, and so below its indicator strip.
    ClickAt(25, 90);
    EXPECT_EQ(p.count, 1);
    EXPECT_TRUE(p.state);
    EXPECT_TRUE(p.shift);
    EXPECT_EQ(s.count, 1);
    EXPECT_TRUE(s.state);
    EXPECT_TRUE(s.shift);
    EXPECT_FALSE(s.context);

    // The context click keeps the state and shift of the last click.
    HoldModifiers(0);
    // With the field set, an ordinary click would ask for false. The true seen below can therefore
    // only be kept from the click before, as can shift, which is no longer held.
    slot->fCheckState = true;
    ContextClickAt(25, 90);
    EXPECT_EQ(s.count, 2);
    EXPECT_TRUE(s.context);
    EXPECT_TRUE(s.state);
    EXPECT_TRUE(s.shift);
    EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);

    // An ordinary click sets all three values afresh: false as the opposite of the field, no shift
    // and no context.
    ClickAt(25, 90);
    EXPECT_EQ(s.count, 3);
    EXPECT_FALSE(s.context);
    EXPECT_FALSE(s.state);
    EXPECT_FALSE(s.shift);
}

TEST_F(WidgetButtonTest, ASlotButtonLightsItsIndicatorStripAboveTheButton)
{
    CSlotButton* slot = Make<CSlotButton>(20, 20, std::string("A"), std::string());
    slot->SetSize(30, 17);
    Redraw();
    // Row 21 is the second of the strip's rows 20 to 22; the button itself begins at row 23.
    EXPECT_EQ(Pixel(30, 21), Of(Color::kLedRedOff));
    EXPECT_NE(Pixel(30, 24), Of(Color::kLedRedOff)) << "the button starts 3 rows down";
    slot->fIndicator = true;
    Update();
    EXPECT_TRUE(slot->IsIndicatorDrawn());
    EXPECT_EQ(Pixel(30, 21), Of(Color::kLedRedOn));
    // A second point, in the strip's last row and near its right end, shows that the whole strip
    // lights up and not just a spot.
    EXPECT_EQ(Pixel(45, 22), Of(Color::kLedRedOn));
}

TEST_F(WidgetButtonTest, TheLoadMeterSplitsItsBarByTheLoad)
{
    CLoadMeter* meter = Make<CLoadMeter>(50, 50, std::string("Load"));
    ASSERT_EQ(meter->GetRect().GetWidth(), 35);
    ASSERT_EQ(meter->GetRect().GetHeight(), 16);
    const NSPlatform::SColor green = Of(CRGBColor(0, 0xFF00, 0));
    const NSPlatform::SColor black = Of(CRGBColor::kBlack);
    struct SCase
    {
        unsigned char load;
        int split; // columns of the bar from the left
    };
    // The split is the load's share of 35 columns, rounded down: 50 % is 17.5 and gives 17, 3 % is
    // 1.05 and gives 1. A load above 100 counts as 100, so 150 fills the bar.
    const SCase cases[] = {{150, 35}, {100, 35}, {50, 17}, {0, 0}, {3, 1}};
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << int(t.load) << " %");
        meter->SetLoad(t.load);
        Update();
        // The first and the last row of the bar, which takes the lowest 4 of the meter's 16 rows.
        for (int row : {62, 65})
        {
            // An empty bar has no last green column and a full one no first black column, so each
            // side is checked only where it exists.
            if (t.split > 0)
            {
                EXPECT_EQ(Pixel(50 + t.split - 1, row), green);
            }
            if (t.split < 35)
            {
                EXPECT_EQ(Pixel(50 + t.split, row), black);
            }
        }
    }
    EXPECT_EQ(Pixel(51, 51), Of(Color::kTextViewBackColor));
    // The last column in the row just above the bar still belongs to the text part.
    EXPECT_EQ(Pixel(84, 61), Of(Color::kTextViewBackColor));
    meter->SetBarColor(CRGBColor::kRed);
    // The loop ended at 3 %, so the bar must be filled again for its last column to show the new
    // colour.
    meter->SetLoad(100);
    Update();
    EXPECT_EQ(Pixel(84, 63), Of(CRGBColor::kRed));
}

TEST_F(WidgetButtonTest, TheLoadMeterRedrawsOnlyForANewValue)
{
    CLoadMeter* meter = Make<CLoadMeter>(50, 50, std::string());
    // These are the values that the steps named as the same repeat.
    meter->SetString("12%");
    meter->SetLoad(12);
    Update();
    struct SStep
    {
        const char* name;
        std::function<void()> change;
        bool redrawn;
    };
    // The order matters, as each step starts from what the earlier ones left. The green in the
    // step for the same colour is the meter's initial one.
    const SStep steps[] = {
        {"same text", [&] { meter->SetString("12%"); }, false},
        {"new text", [&] { meter->SetString("13%"); }, true},
        {"same load", [&] { meter->SetLoad(12); }, false},
        {"new load", [&] { meter->SetLoad(13); }, true},
        {"same colour", [&] { meter->SetBarColor(CRGBColor(0, 0xFF00, 0)); }, false},
        {"new colour", [&] { meter->SetBarColor(CRGBColor::kRed); }, true},
    };
    for (SStep const& s : steps)
    {
        ClearPending();
        s.change();
        meter->UpdateGraphics();
        // The point lies in the text part, and it is marked even when only the bar's load or
        // colour is new.
        EXPECT_EQ(IsPending(60, 55), s.redrawn) << s.name;
        ClearPending();
        meter->UpdateGraphics();
        // A second update without a change must mark nothing, or the meter would be redrawn on
        // every pass.
        EXPECT_FALSE(IsPending(60, 55)) << s.name << ": once";
    }
    // The text is drawn on the text background, inside the meter's margins.
    Redraw();
    // Tells whether a pixel in columns x0 up to but not including x1 of the text part, rows 50 to
    // 61, differs from the background.
    auto inked = [&](int x0, int x1)
    {
        for (int y = 50; y < 62; ++y)
            for (int x = x0; x < x1; ++x)
                if (Pixel(x, y) != Of(Color::kTextViewBackColor))
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(52, 84));
    // Two columns stay free on the left and one on the right of the 35.
    EXPECT_FALSE(inked(50, 52));
    EXPECT_FALSE(inked(84, 85));
}

TEST_F(WidgetButtonTest, ARadioRowMapsAClickToItsButton)
{
    CTextRadioButton* radio =
        Make<CTextRadioButton>(40, 40, 3, 2, 20, 14, std::string("a,b,c,d,e,f"), std::string());
    // Neighbouring buttons share one pixel of border: three buttons 20 wide take 3 * 19 + 1 = 58
    // columns, and two rows 14 high take 27.
    EXPECT_EQ(radio->GetRect().GetWidth(), 3 * 19 + 1);
    EXPECT_EQ(radio->GetRect().GetHeight(), 2 * 13 + 1);
    std::vector<int> clicked;
    fOwner->fPoll = [&]
    {
        unsigned char button = 0;
        if (radio->GetRequestedChange(&button))
            clicked.push_back(button);
    };
    struct SCase
    {
        int dx;
        int dy;
        int button;
    };
    // Buttons are numbered row by row from 0. The click at 25,20 is in column 1 of row 1, which
    // gives 1 * 3 + 1 = 4.
    const SCase cases[] = {{5, 5, 0}, {25, 5, 1}, {50, 5, 2}, {5, 20, 3}, {25, 20, 4}, {50, 20, 5}};
    for (SCase const& t : cases)
    {
        clicked.clear();
        ClickAt(40 + t.dx, 40 + t.dy);
        EXPECT_EQ(clicked, (std::vector<int>{t.button})) << t.dx << "," << t.dy;
        EXPECT_EQ(radio->GetGUI().GetSelected(), 0) << "shown only when the owner writes it";
    }
    // Only the owner's field moves the selection, and the next update passes it on to the
    // graphics.
    radio->fSelected = 4;
    Update();
    EXPECT_EQ(radio->GetGUI().GetSelected(), 4);
}

} // namespace
} // namespace NSWidgetTest
