// The custom controls no layout makes, on a panel of the real patch: the
// single "Clr" buttons, the filter bank's "Min" and "Max", the harmonic-ratio
// steppers and the trigger arrow's size. Each button's edit is one undo step.

#include "tests/portable/Panel/customs/CustomControlFixture.h"

#include "portable/Modules/ModuleInfoRecords.h"
#include "portable/Panel/customs/CPnlEventSeqClr.h"
#include "portable/Panel/customs/CPnlFltBankPreset.h"
#include "portable/Panel/customs/CPnlSeqClr.h"
#include "portable/Panel/customs/CPnlTrigArrow.h"
#include "portable/Panel/items/CPnlPartialLeftRight.h"
#include "portable/Panel/items/CPnlPartialUpDown.h"

#include <functional>
#include <string>
#include <vector>

namespace NSPanelTest
{
namespace
{

// Puts controls on the fixture's panel directly and checks their sizes, the parameter values a
// press leaves and the number of undo steps. A test that builds a control calls MakePanel first,
// because Make builds on fPanel; the numbers given to Make become the control's dependencies.
// SetValue prepares the parameters, a click edits them, and Value or Values reads them back. The
// tuning table needs no panel, since it calls a static function.
class UnusedControlsTest : public CustomControlFixture
{
protected:
    // The control made on the panel like a factory's, with its dependencies.
    template <class TControl> TControl& Make(int x, int y, std::vector<u8> params)
    {
        // The reference is taken before the move, which empties `control`; the object keeps its
        // address, so the reference stays good for as long as the new owner holds it.
        auto control = std::make_unique<TControl>(fPanel, x, y);
        TControl& made = *control;
        Keep(std::move(control), params);
        return made;
    }
};

TEST_F(UnusedControlsTest, SingleClearButtonsSetTheirDependencies)
{
    struct SCase
    {
        std::string name;
        bool events;
        u8 count;
        u8 value;
    };
    MakePanel(kSeqCtrlModuleInfo);
    std::size_t steps = 0;
    // Both cases run on one panel, so `steps` carries over from the first to the second. Each gets
    // 34 dependencies, more than its button is expected to change (16 or 32).
    for (SCase const& c : {SCase{"seq", false, 16, 64}, SCase{"events", true, 32, 0}})
    {
        SCOPED_TRACE(c.name);
        // The two branches have different types; casting one to the common base lets the
        // conditional yield a reference to that base.
        CPnlSeqClrABC& control =
            c.events ? static_cast<CPnlSeqClrABC&>(Make<CPnlEventSeqClr>(60, 40, Range(0, 34)))
                     : Make<CPnlSeqClr>(60, 40, Range(0, 34));
        EXPECT_EQ(control.GetRect().GetWidth(), 21);
        EXPECT_EQ(control.GetRect().GetHeight(), 15);
        // Starting from 1, which is neither 64 nor 0, makes each changed value visible and wipes
        // what the previous case left.
        for (u8 p = 0; p < 34; ++p)
            SetValue(p, 1);
        Press(control, control.GetClearButton());
        EXPECT_EQ(Values(Range(0, c.count)), std::vector<u8>(c.count, c.value));
        // The first parameter past the group (16 or 32) must still hold its 1.
        EXPECT_EQ(Value(c.count), 1);
        EXPECT_EQ(UndoSteps(), ++steps);
    }
}

TEST_F(UnusedControlsTest, FilterBankMinAndMaxSetTheFourteenBands)
{
    MakePanel(kSeqCtrlModuleInfo);
    auto& control = Make<CPnlFltBankPreset>(60, 40, Range(0, 14));
    EXPECT_EQ(control.GetRect().GetWidth(), 50);
    EXPECT_EQ(control.GetMaxButton().GetRect().fLeft - control.GetRect().fLeft, 28);
    // Parameter 14 lies just past the bands 0 to 13; 33 is neither 127 nor 0, so a press reaching
    // too far would show.
    SetValue(14, 33);
    Press(control, control.GetMaxButton());
    EXPECT_EQ(Values(Range(0, 14)), std::vector<u8>(14, 127));
    Press(control, control.GetMinButton());
    EXPECT_EQ(Values(Range(0, 14)), std::vector<u8>(14, 0));
    EXPECT_EQ(Value(14), 33);
    EXPECT_EQ(UndoSteps(), 2u);
}

TEST_F(UnusedControlsTest, RatiosAreTunedToTheNearestFineStep)
{
    using STuning = CPnlPartialIncDecABC::STuning;
    struct SCase
    {
        int n;
        bool up;
        STuning tuning;
    };
    // 64 is the centre of both values. Ratio 3 is 19.02 semitones: 64 + 19 = 83, and the remaining
    // 0.02 at 128 fine steps a semitone rounds to 3, giving 67. Ratio 5 is 27.86: rounded up to 28
    // it gives 92, and the fine value drops by 18 to 46. Downwards the signs turn.
    for (SCase c : {SCase{1, true, {64, 64}}, SCase{2, true, {76, 64}}, SCase{2, false, {52, 64}},
                    SCase{3, true, {83, 67}}, SCase{3, false, {45, 61}}, SCase{5, true, {92, 46}},
                    SCase{32, true, {124, 64}}, SCase{32, false, {4, 64}}})
    {
        EXPECT_EQ(CPnlPartialIncDecABC::RatioTuning(c.n, c.up), c.tuning) << c.n << c.up;
    }
}

TEST_F(UnusedControlsTest, TheRatioSteppersMoveToTheNextRatioAndStopAtTheEnds)
{
    MakePanel(kSeqCtrlModuleInfo);
    struct SCase
    {
        std::string name;
        // A function rather than a control, so each control is made only when its case runs. The
        // lambdas spell out the reference return type; a deduced one would be a value.
        std::function<CPnlPartialIncDecABC&()> make;
        s16 width;
        s16 height;
        s16 upX, upY, downX, downY; // from the top-left
    };
    // The press points lie in the middle of each half. For the left/right stepper the right half
    // (x 15) is up and the left half (x 5) is down.
    const SCase cases[] = {
        {"up/down",
         [&]() -> CPnlPartialIncDecABC& {
             return Make<CPnlPartialUpDown>(60, 40, {0, 1});
         },
         11, 21, 5, 5, 5, 15},
        {"left/right",
         [&]() -> CPnlPartialIncDecABC& {
             return Make<CPnlPartialLeftRight>(60, 40, {0, 1});
         },
         21, 11, 15, 5, 5, 5},
    };
    std::size_t steps = 0;
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPnlPartialIncDecABC& control = c.make();
        const CLocalRect r = control.GetRect();
        EXPECT_EQ(r.GetWidth(), c.width);
        EXPECT_EQ(r.GetHeight(), c.height);
        const auto press = [&](s16 x, s16 y)
        {
            // A failed assertion leaves only this lambda: the release is skipped, but the test
            // goes on to its value checks.
            ASSERT_TRUE(
                control.OnClick(static_cast<short>(r.fLeft + x), static_cast<short>(r.fTop + y)));
            CView::GetMouseCaptureOwner()->Release();
        };
        SetValue(0, 70); // 6 semitones up: between 1:1 and 2:1
        SetValue(1, 64);
        press(c.upX, c.upY);
        EXPECT_EQ(Values({0, 1}), (std::vector<u8>{76, 64}));
        press(c.upX, c.upY);
        EXPECT_EQ(Values({0, 1}), (std::vector<u8>{83, 67}));
        press(c.downX, c.downY);
        EXPECT_EQ(Values({0, 1}), (std::vector<u8>{76, 64}));
        // Only the three presses that moved the ratio count; the two at the ends below must add no
        // step.
        steps += 3;
        // 124 is the tuning of 32:1 and 4 that of 1:32, the last ratios either way; the fine value
        // is still 64 from the press before.
        SetValue(0, 124);
        press(c.upX, c.upY);
        EXPECT_EQ(Values({0, 1}), (std::vector<u8>{124, 64}));
        SetValue(0, 4);
        press(c.downX, c.downY);
        EXPECT_EQ(Values({0, 1}), (std::vector<u8>{4, 64}));
        EXPECT_EQ(UndoSteps(), steps);
    }
}

TEST_F(UnusedControlsTest, TheTriggerArrowIsThreeByEleven)
{
    MakePanel(kSeqCtrlModuleInfo);
    auto& arrow = Make<CPnlTrigArrow>(60, 40, {0});
    EXPECT_EQ(arrow.GetRect().GetWidth(), 3);
    EXPECT_EQ(arrow.GetRect().GetHeight(), 11);
    // The arrow does not take a click, even on its own top-left pixel.
    EXPECT_FALSE(arrow.OnClick(static_cast<short>(arrow.GetRect().fLeft),
                               static_cast<short>(arrow.GetRect().fTop)));
}

} // namespace
} // namespace NSPanelTest
