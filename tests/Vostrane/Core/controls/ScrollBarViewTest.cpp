/*
 * Tests two scroll bar views, one on a fixed scale of 0 to 999 and one that shows a
 * CDimensionState in 32-bit values. Keys, page requests and thumb drags end as a change that the
 * owner's fRead collects during its cycle. What the owner sets in answer, with SetPos or
 * SetDimState, is written to the control in an update pass, and not while the user drags the
 * thumb. Bars too short for their parts are checked pixel by pixel, since they are drawn as a bare
 * outline.
 */
#include "NativeControlFixture.h"

#include "Vostrane/Core/controls/CScrollBarView.h"
#include "Vostrane/Core/controls/CScrollBarView2.h"
#include "platform/controls/CScrollBarControl.h"
#include "platform/controls/ControlTypes.h"
#include "tests/support/ParamNames.h"

#include <ostream>
#include <string>
#include <vector>

namespace NSControlsTest
{
namespace
{

using CBar = TRecording<CScrollBarView>;
using CChange = CScrollBarView::CChange;

class ScrollBarViewTest : public NativeControlFixture
{
protected:
    // Makes a vertical bar in the fixture's root view. The caller owns it and drops it at the end
    // of the test body, before TearDown runs.
    std::unique_ptr<CBar> MakeBar(const CLocalRect& rect)
    {
        auto bar = std::make_unique<CBar>(Root(), CScrollBarView::kVertical);
        bar->Position(&rect);
        return bar;
    }
    // A key-down without a character; a test that needs a key-up changes fState afterwards.
    static CKeySpec Key(CKeySpec::EVirtualKey key)
    {
        CKeySpec spec;
        spec.fVirtualKey = key;
        spec.fState = CKeySpec::kDown;
        return spec;
    }
};

TEST_F(ScrollBarViewTest, SetPosHoldsTheThumbToTheScale)
{
    auto bar = MakeBar(CLocalRect(20, 20, 35, 220));
    // Tries both ends and a value between: 1200 is held to 999 and -5 to 0, while 500 passes
    // unchanged. GetPos gives the held value at once, without an update pass.
    for (const auto& [in, out] : std::vector<std::pair<s16, s16>>{{1200, 999}, {-5, 0}, {500, 500}})
    {
        bar->SetPos(in);
        EXPECT_EQ(bar->GetPos(), out) << in;
    }
    bar->SetPos(700);
    Update();
    EXPECT_EQ(Value(*bar), 700);
}

TEST_F(ScrollBarViewTest, ChangeToPosTurnsChangesIntoItemPositions)
{
    struct SCase
    {
        const char* name;
        CChange change;
        s32 cur, total;
        // The expected return value: whether the change leads to a position other than cur.
        bool moved;
        s32 pos;
        s16 thumb;
    };
    // Positions 0 to total - 1 are spread over the thumb's 0 to 999, so a line up from 5 of 10
    // gives position 4 and thumb 4 * 999 / 9 = 444. A page down from 8 is held to the last
    // position, 9. Where nothing moves, both outputs carry the change's own value, here 666. A
    // total of 1 leaves only position 0, so from 3 that is a move and from 0 it is none.
    const SCase cases[] = {
        {"value 999", CChange(CScrollBarView::kChangeToValue, 999), 0, 10, true, 9, 999},
        {"value 0", CChange(CScrollBarView::kChangeToValue, 0), 5, 10, true, 0, 0},
        {"page down from 8", CChange(CScrollBarView::kChangePageDown, 666), 8, 10, true, 9, 999},
        {"page down from 9", CChange(CScrollBarView::kChangePageDown, 666), 9, 10, false, 666, 666},
        {"line up", CChange(CScrollBarView::kChangeLineUp, 666), 5, 10, true, 4, 444},
        {"total 1 brings back to 0", CChange(CScrollBarView::kChangeLineDown, 666), 3, 1, true, 0,
         0},
        {"total 1 at 0", CChange(CScrollBarView::kChangePageUp, 666), 0, 1, false, 666, 666},
    };
    for (const SCase& c : cases)
    {
        s32 pos = 0;
        s16 thumb = 0;
        EXPECT_EQ(CScrollBarView::ChangeToPos(&c.change, c.cur, 1, 5, c.total, &pos, &thumb),
                  c.moved)
            << c.name;
        EXPECT_EQ(pos, c.pos) << c.name;
        EXPECT_EQ(thumb, c.thumb) << c.name;
    }
}

TEST_F(ScrollBarViewTest, ABarTooShortIsDrawnAsABlackOutline)
{
    const NSPlatform::SColor black = Of(CRGBColor::kBlack), white = Of(CRGBColor::kWhite);
    // The two bars sit on either side of the limit: at a width of 15, a length of 47 is too short
    // and 48 is enough.
    auto thin = MakeBar(CLocalRect(20, 20, 35, 67));
    auto full = MakeBar(CLocalRect(60, 20, 75, 68));
    EXPECT_FALSE(thin->IsBigEnough());
    EXPECT_TRUE(full->IsBigEnough());
    fWindow->Invalidate();
    Update();
    // The four corners, then one point each on the top and left edges. Right and bottom lie
    // outside the rectangle, so column 34 and row 66 are the last ones drawn.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {20, 20}, {34, 20}, {20, 66}, {34, 66}, {27, 20}, {20, 40}})
        EXPECT_EQ(Pixel(x, y), black) << x << "," << y;
    EXPECT_EQ(Pixel(27, 43), white);
    EXPECT_EQ(Pixel(21, 21), white);
    // The full bar shows its arrows: ink inside its top square.
    int ink = 0;
    // Counts black pixels in the 13 by 13 area inside the border of the top square. Asking for
    // more than 3 shows that something is drawn there without fixing the arrow's shape.
    for (int y = 21; y < 34; ++y)
        for (int x = 61; x < 74; ++x)
            ink += Pixel(x, y) == black ? 1 : 0;
    EXPECT_GT(ink, 3);
}

TEST_F(ScrollBarViewTest, TheEndKeyScrollsOnlyTheScaledBar)
{
    auto bar = MakeBar(CLocalRect(20, 20, 35, 220));
    CScrollBarView2 bar2(Root(), CScrollBarView2::kVertical);
    std::vector<CChange> changes;
    int states = 0;
    // Asks both bars in every cycle, so a key that reaches just one of them shows up as a
    // difference between the two counts.
    fOwner->fRead = [&]
    {
        CChange change;
        if (bar->GetRequestedChange(&change))
            changes.push_back(change);
        CDimensionState state;
        if (bar2.GetRequestedChange(state))
            ++states;
    };
    const CKeySpec end = Key(CKeySpec::kEnd);
    bar->RequestFromKeySpec(&end);
    bar2.RequestFromKeySpec(&end);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].fKind, CScrollBarView::kChangeToValue);
    EXPECT_EQ(changes[0].fValue, 999);
    // End asks the scaled bar for its highest value, 999, but the second bar offers no state for
    // it.
    EXPECT_EQ(states, 0);
    // Home and the page keys reach both; a key-up reaches neither.
    for (CKeySpec::EVirtualKey k : {CKeySpec::kHome, CKeySpec::kPageUp, CKeySpec::kPageDown})
    {
        const CKeySpec key = Key(k);
        bar->RequestFromKeySpec(&key);
        bar2.RequestFromKeySpec(&key);
    }
    CKeySpec up = Key(CKeySpec::kHome);
    up.fState = CKeySpec::kUp;
    bar->RequestFromKeySpec(&up);
    bar2.RequestFromKeySpec(&up);
    // End, Home, Page Up and Page Down make four; the key-up of Home would have been a fifth.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[1].fValue, 0);
    EXPECT_EQ(changes[2].fKind, CScrollBarView::kChangePageUp);
    EXPECT_EQ(changes[3].fKind, CScrollBarView::kChangePageDown);
    // One less than the first bar's four, because End offered nothing here.
    EXPECT_EQ(states, 3);
}

TEST_F(ScrollBarViewTest, AThumbDragOffersLiveValuesAndIsNotRewrittenDuringTheDrag)
{
    auto bar = MakeBar(CLocalRect(20, 20, 35, 220));
    Update();
    const auto* control =
        static_cast<const NSPlatform::CScrollBarControl*>(bar->GetNativeControl());
    const NSPlatform::SPixelRect thumb = control->Geometry().Thumb();
    // With an empty thumb rectangle there would be nothing to take hold of and the drag below
    // would prove nothing.
    ASSERT_FALSE(thumb.right <= thumb.left);
    std::vector<std::pair<s16, s16>> seen; // requested value, control value
    fOwner->fRead = [&]
    {
        CChange change;
        if (!bar->GetRequestedChange(&change))
            return;
        EXPECT_EQ(change.fKind, CScrollBarView::kChangeToValue);
        // Notes the requested value beside the one the control shows at that moment, before the
        // owner sets another position.
        seen.emplace_back(change.fValue, Value(*bar));
        // An owner that shows something else: the drag's value wins.
        bar->SetPos(0);
    };
    const int x = (thumb.left + thumb.right) / 2, y = (thumb.top + thumb.bottom) / 2;
    ClickAlong(x, y, {{x, y + 40}, {x, y + 90}});
    ASSERT_GE(seen.size(), 2u);
    // Each cycle ended with SetPos(0), so a control rewritten during the drag would show 0 here
    // instead of the requested value.
    for (const auto& [requested, shown] : seen)
        EXPECT_EQ(requested, shown);
    // A loose bound: 90 pixels are 450 thousandths of the whole 200-pixel bar, and the thumb's way
    // is shorter than that, which makes the value higher still.
    EXPECT_GT(seen.back().first, 300);
    EXPECT_EQ(bar->fActions.back(), NSPlatform::kControlIndicatorPart);
    // After the release the update pass writes what the owner set.
    Update();
    EXPECT_EQ(Value(*bar), 0);
}

TEST_F(ScrollBarViewTest, TheSecondBarShowsAStateIn32BitValues)
{
    CScrollBarView2 bar(Root(), CScrollBarView2::kVertical);
    const CLocalRect rect(20, 20, 35, 220);
    bar.Position(&rect);
    // The limits lie 4,000,000,000 apart, more than a signed 32-bit number can hold, although each
    // limit fits by itself.
    CDimensionState state(-2000000000, 2000000000);
    state.SetVisibleRange(1000000000, 1100000000);
    bar.SetDimState(state);
    Update();
    const NSPlatform::CControl* control = bar.GetNativeControl();
    EXPECT_EQ(control->Minimum(), -2000000000);
    // The control's value is the start of the visible range, so its maximum is the last start that
    // still fits: 2,000,000,000 less the visible 100,000,000.
    EXPECT_EQ(control->Maximum(), 1900000000);
    EXPECT_EQ(control->ViewSize(), 100000000);
    EXPECT_EQ(control->Value(), 1000000000);
    // A page down offers the state moved by its visible range.
    CDimensionState offered;
    fOwner->fRead = [&] { bar.GetRequestedChange(offered); };
    // The visible range is 100,000,000 long, so a page down moves its start from 1,000,000,000 to
    // 1,100,000,000 and its end by the same amount.
    bar.RequestPageDown();
    EXPECT_EQ(offered.GetVisibleStart(), 1100000000);
    EXPECT_EQ(offered.GetVisibleEnd(), 1200000000);
    bar.SetEnabled(false);
    Update();
    EXPECT_FALSE(Active(bar));
}

// A change the control draws at once (new values, another activity) leaves
// a bar too short for its parts drawn as its outline.
struct SThinBarChange
{
    const char* fName;
    bool fNewValues;
    bool fDisable;
};

// GoogleTest finds this function by the namespace of its argument, so it has to stay beside the
// struct; without it a failing case would be printed as raw bytes.
void PrintTo(const SThinBarChange& c, std::ostream* out)
{
    *out << c.fName;
}

class ThinScrollBarTest : public NativeControlFixture,
                          public ::testing::WithParamInterface<SThinBarChange>
{
};

TEST_P(ThinScrollBarTest, StaysAnOutlineAfterAChangeTheControlDraws)
{
    const SThinBarChange& c = GetParam();
    CScrollBarView2 bar(Root(), CScrollBarView2::kVertical);
    // 47 pixels long, one short of what a bar needs to show its parts.
    const CLocalRect rect(20, 20, 35, 67);
    bar.Position(&rect);
    CDimensionState state(0, 1000);
    state.SetVisibleRange(0, 100);
    bar.SetDimState(state);
    ASSERT_FALSE(bar.IsBigEnough());
    // Gets the outline drawn once before the change. The window is not invalidated again
    // afterwards, so what the last checks see is the work of the change itself.
    fWindow->Invalidate();
    Update();
    if (c.fNewValues)
    {
        state.SetVisibleRange(400, 500);
        bar.SetDimState(state);
    }
    if (c.fDisable)
        bar.SetEnabled(false);
    Update();
    const NSPlatform::SColor black = Of(CRGBColor::kBlack), white = Of(CRGBColor::kWhite);
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{20, 20}, {34, 20}, {20, 66}, {34, 66}})
        EXPECT_EQ(Pixel(x, y), black) << x << "," << y;
    // The inside, 13 by 45 pixels, has to be white throughout. ASSERT ends the test at the first
    // stray pixel instead of reporting up to 585 of them.
    for (int y = 21; y < 66; ++y)
        for (int x = 21; x < 34; ++x)
            ASSERT_EQ(Pixel(x, y), white) << x << "," << y;
}

// Covers each change alone and both together; a case with neither would only look at the first
// drawing again.
INSTANTIATE_TEST_SUITE_P(Changes, ThinScrollBarTest,
                         ::testing::Values(SThinBarChange{"new values", true, false},
                                           SThinBarChange{"disabled", false, true},
                                           SThinBarChange{"new values and disabled", true, true}),
                         NSTestSupport::SPrintedWordsName());

} // namespace
} // namespace NSControlsTest
