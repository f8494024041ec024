/*
 * Exercises the hint list of a widget window: where its boxes go, how large they are, how long
 * they live and how they are painted. Hints are keyed by parameter, and the list keeps one pending
 * delayed hint apart from those already shown. Time moves only when a test advances the fixture's
 * clock, and the list acts on it only when Idle is called. Expected sizes are measured with the
 * default font on the same owner window, so they hold for whatever font is in use. Most tests
 * insert a hint, take its rectangle and compare it with one worked out from that measure or from
 * an earlier hint.
 */
#include "Vostrane/Core/app/CTimer.h"
#include "Vostrane/Core/draw/CABCCanvas.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "gui/hints/CDelayedHint.h"
#include "gui/hints/CHintView.h"
#include "gui/hints/CHintViewList.h"
#include "tests/gui/widgets/buttons/WidgetWindowFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NSWidgetTest
{
namespace
{

using NSFile_V7::CParamSpec;

// The first three share area and module and differ in the parameter alone, so they are neighbours
// for stacking.
const CParamSpec kA(NSFile_V7::kVoiceArea, 5, 1);
const CParamSpec kB(NSFile_V7::kVoiceArea, 5, 2);
// Parameter 0 sorts before the other two although the stacking test inserts it last.
const CParamSpec kC(NSFile_V7::kVoiceArea, 5, 0);
const CParamSpec kOther(NSFile_V7::kVoiceArea, 6, 1);
// The numbers equal those of kA, so only the area tells the two apart.
const CParamSpec kFx(NSFile_V7::kFXArea, 5, 1);

// A named predicate for EXPECT_PRED2, which prints both rectangles when they differ.
bool Same(CLocalRect const& a, CLocalRect const& b)
{
    return a.IsEqual(b);
}

class HintViewListTest : public WidgetWindowFixture
{
protected:
    void SetUp() override
    {
        WidgetWindowFixture::SetUp();
        // The list is given the owner as a bare pointer, so it is built after the base has made
        // the owner.
        fList = std::make_unique<CHintViewList>(fOwner.get());
    }
    void TearDown() override
    {
        // The list goes first, while the owner it was built on still exists.
        fList.reset();
        WidgetWindowFixture::TearDown();
    }
    // The default font's line height and a text's width on the owner.
    s16 LineHeight() const
    {
        CCanvas canvas(fOwner->GetCanvasSpec());
        return canvas.GetTextHeight(CABCCanvas::GetDefaultFontSpec());
    }
    s16 TextWidth(std::string const& text) const
    {
        CCanvas canvas(fOwner->GetCanvasSpec());
        return canvas.GetTextWidth(text.c_str(), CABCCanvas::GetDefaultFontSpec());
    }
    // A missing hint is recorded as a failure and gives an empty rectangle, so the test goes on
    // without reading through null.
    CLocalRect RectOf(CParamSpec const& spec) const
    {
        CHintView const* hint = fList->GetHint(spec);
        EXPECT_NE(hint, nullptr);
        return hint != nullptr ? hint->GetRect() : CLocalRect();
    }
    // Idle at `ticks` ticks after the current one.
    void IdleAfter(u32 ticks)
    {
        // Advancing the clock alone changes no hint; the list compares times when it idles.
        fClock.AdvanceTicks(ticks);
        fList->Idle();
    }

    std::unique_ptr<CHintViewList> fList;
};

TEST_F(HintViewListTest, ABoxIsTheWidestLinePlusTenByTheLinesHeightsPlusFive)
{
    struct SCase
    {
        std::string text;
        std::vector<std::string> lines;
    };
    const SCase cases[] = {{"Cutoff", {"Cutoff"}},
                           {"1.25 kHz\nMorph 2", {"1.25 kHz", "Morph 2"}},
                           {"one\ntwo\nthree lines", {"one", "two", "three lines"}}};
    // With a line height of zero all the heights would come out as 5 and the comparison would say
    // little.
    ASSERT_GT(LineHeight(), 0);
    for (SCase const& c : cases)
    {
        // A box left from the case before would keep its place and its larger size, since the
        // parameter is the same.
        fList->RemoveAllHints();
        // The point given is the centre of the box, not its corner.
        const CLocalRect r = fList->InsertStaticHint(c.text, 101, 80, kA)->GetRect();
        s16 widest = 0;
        for (std::string const& line : c.lines)
            widest = std::max(widest, TextWidth(line));
        const int width = widest + 10;
        const int height = LineHeight() * static_cast<int>(c.lines.size()) + 5;
        EXPECT_EQ(r.fRight - r.fLeft, width) << c.text;
        EXPECT_EQ(r.fBottom - r.fTop, height) << c.text;
        // Half the width is rounded down: a box 37 wide centred on 101 starts at 101 - 18 = 83 and
        // ends at 120.
        EXPECT_EQ(r.fLeft, 101 - width / 2) << c.text;
        EXPECT_EQ(r.fTop, 80 - height / 2) << c.text;
    }
}

TEST_F(HintViewListTest, ADelayedHintForAParameterAlreadyShownDoesNothing)
{
    fList->InsertStaticHint("shown", 100, 100, kA);
    fList->InsertDelayedHint("pending", 50, 50, kB);
    // The parameter already has a box, so this request is dropped, and it does not push out the
    // one pending for kB.
    fList->InsertDelayedHint("again", 60, 60, kA);
    ASSERT_NE(fList->GetDelayedHint(), nullptr);
    EXPECT_EQ(fList->GetDelayedHint()->GetParamSpec(), kB) << "the pending one stays";
    EXPECT_EQ(fList->GetHint(kA)->GetText(), "shown");

    // There is a single pending place, so a delayed hint for a parameter not yet shown takes it
    // over.
    fList->InsertDelayedHint("other", 70, 70, kC);
    ASSERT_NE(fList->GetDelayedHint(), nullptr);
    EXPECT_EQ(fList->GetDelayedHint()->GetParamSpec(), kC) << "arming another replaces it";
    EXPECT_EQ(fList->GetDelayedHint()->GetText(), "other");
}

TEST_F(HintViewListTest, AStaticHintReplacesAPendingDelayedOneAndRemoveHintTakesOnlyTheDelayed)
{
    fList->InsertDelayedHint("delayed", 50, 50, kA);
    fList->InsertStaticHint("static", 100, 100, kA);
    EXPECT_EQ(fList->GetDelayedHint(), nullptr);
    EXPECT_EQ(fList->GetHint(kA)->GetText(), "static");
    // 60 ticks are past the delay of 51, so a pending hint that had survived would by now have
    // replaced the text.
    IdleAfter(60);
    EXPECT_EQ(fList->GetHint(kA)->GetText(), "static") << "nothing is due any more";

    fList->InsertDelayedHint("delayed", 50, 50, kB);
    // The parameter has no box yet; removing it clears the pending place and leaves the shown hint
    // of kA.
    fList->RemoveHint(kB);
    EXPECT_EQ(fList->GetDelayedHint(), nullptr);
    EXPECT_NE(fList->GetHint(kA), nullptr);

    fList->InsertDelayedHint("delayed", 50, 50, kB);
    fList->RemoveHint(kA);
    EXPECT_EQ(fList->GetHint(kA), nullptr);
    ASSERT_NE(fList->GetDelayedHint(), nullptr) << "another parameter's removal keeps it";
    EXPECT_EQ(fList->GetDelayedHint()->GetParamSpec(), kB);
}

TEST_F(HintViewListTest, HintsOfOneModuleAtOnePointStackByHeightPlusTwo)
{
    const CLocalRect first = fList->InsertStaticHint("first", 120, 100, kA)->GetRect();
    // With a line height of 12 a box is 17 high and the step 19, so three boxes start at offsets
    // 0, 19 and 38. The same text is used throughout to keep the boxes equal in size.
    const s16 step = static_cast<s16>(first.fBottom - first.fTop + 2);
    const CLocalRect second = fList->InsertStaticHint("first", 120, 100, kB)->GetRect();
    CLocalRect below = first;
    below.MoveDown(step);
    EXPECT_PRED2(Same, second, below);
    // At the requested point it meets the box of kA, moves one step down, meets that of kB and
    // moves again.
    const CLocalRect third = fList->InsertStaticHint("first", 120, 100, kC)->GetRect();
    below.MoveDown(step);
    EXPECT_PRED2(Same, third, below) << "visited in parameter order, moved past both";

    EXPECT_PRED2(Same, fList->InsertStaticHint("first", 120, 100, kOther)->GetRect(), first)
        << "another module's hints are no neighbours";
    EXPECT_PRED2(Same, fList->InsertStaticHint("first", 120, 100, kFx)->GetRect(), first)
        << "nor another area's";
    // The boxes of kB and kC are now its neighbours, yet renewing a hint does not run the
    // placement again.
    EXPECT_PRED2(Same, fList->InsertStaticHint("first", 120, 100, kA)->GetRect(), first)
        << "an existing hint stays where it is";
}

TEST_F(HintViewListTest, AShorterTextNeverShrinksABox)
{
    const CLocalRect wide =
        fList->InsertStaticHint("a rather long hint\nsecond", 150, 120, kA)->GetRect();
    // The point (10, 10) is ignored as well: only the text changes, and the box stays as it was.
    EXPECT_PRED2(Same, fList->InsertStaticHint("ab", 10, 10, kA)->GetRect(), wide);
    EXPECT_EQ(fList->GetHint(kA)->GetText(), "ab");
    EXPECT_PRED2(Same, fList->InsertTimeoutHint("c", 10, 10, kA, true)->GetRect(), wide);

    // The new text is wider and has one line more, so the box grows in both directions about its
    // old centre; the point (0, 0) does not count.
    const CLocalRect wider =
        fList
            ->InsertStaticHint("a much, much longer hint text than before\nsecond\nthird", 0, 0, kA)
            ->GetRect();
    EXPECT_LT(wider.fLeft, wide.fLeft);
    EXPECT_GT(wider.fRight, wide.fRight);
    EXPECT_LT(wider.fTop, wide.fTop);
    EXPECT_GT(wider.fBottom, wide.fBottom);
    // The one pixel of tolerance is for the halves lost when odd sizes are divided.
    EXPECT_NEAR((wider.fLeft + wider.fRight) / 2, 150, 1) << "centred where the box was";
}

TEST_F(HintViewListTest, DelayedAndTimedHintsActAfter51Ticks)
{
    fList->InsertDelayedHint("later", 200, 150, kA);
    // One tick short of the delay, so the hint must still be pending; the next single tick makes
    // it 51.
    IdleAfter(50);
    EXPECT_EQ(fList->GetHint(kA), nullptr);
    // Areas invalidated earlier are cleared, so what is pending afterwards comes from the hint's
    // appearance.
    ClearPending();
    IdleAfter(1);
    ASSERT_NE(fList->GetHint(kA), nullptr);
    EXPECT_EQ(fList->GetDelayedHint(), nullptr);
    EXPECT_EQ(fList->GetHint(kA)->GetTimeStamp(), 0u) << "shown as a static hint";
    EXPECT_TRUE(IsPending(200, 150)) << "its box invalidated";

    struct SCase
    {
        std::string name;
        std::function<void()> make;
        u32 refreshAt; // 0: none
        u32 goneAt;    // 0: never
    };
    // The life of a timed hint counts from its last renewal: refreshed at tick 30 it goes at 30 +
    // 51 = 81. The last argument of InsertTimeoutHint decides whether a static hint becomes a
    // timed one; with false it stays for good.
    const SCase cases[] = {
        {"timed", [&] { fList->InsertTimeoutHint("t", 100, 100, kB, false); }, 0, 51},
        {"refreshed", [&] { fList->InsertTimeoutHint("t", 100, 100, kB, false); }, 30, 81},
        {"converted",
         [&]
         {
             fList->InsertStaticHint("s", 100, 100, kB);
             fList->ConvertToTimeoutHint(kB);
         },
         0, 51},
        {"static, not converted",
         [&]
         {
             fList->InsertStaticHint("s", 100, 100, kB);
             fList->InsertTimeoutHint("t", 100, 100, kB, false);
         },
         0, 0},
        {"static, converted by a timed one",
         [&]
         {
             fList->InsertStaticHint("s", 100, 100, kB);
             fList->InsertTimeoutHint("t", 100, 100, kB, true);
         },
         0, 51},
    };
    for (SCase const& c : cases)
    {
        // The static case leaves its hint standing, so each case first clears the parameter.
        fList->RemoveHint(kB);
        c.make();
        // Zero stands for a hint that did not go within the 120 ticks, which matches goneAt 0 in
        // the table.
        u32 gone = 0;
        for (u32 t = 1; t <= 120 && gone == 0; ++t)
        {
            fClock.AdvanceTicks(1);
            if (t == c.refreshAt)
                fList->InsertTimeoutHint("t", 100, 100, kB, false);
            // This comes after the refresh, so an area invalidated by the refresh is not taken for
            // that of the removal.
            ClearPending();
            fList->Idle();
            if (fList->GetHint(kB) == nullptr)
            {
                gone = t;
                EXPECT_TRUE(IsPending(100, 100)) << c.name << ": its box invalidated";
            }
        }
        EXPECT_EQ(gone, c.goneAt) << c.name;
        EXPECT_NE(fList->GetHint(kA), nullptr) << c.name << ": the static hint stays";
    }
}

TEST_F(HintViewListTest, HintsMoveWithTheContentAndWithTheirModule)
{
    const CLocalRect a = fList->InsertStaticHint("a", 100, 100, kA)->GetRect();
    const CLocalRect other = fList->InsertStaticHint("o", 200, 100, kOther)->GetRect();
    // The pending hint belongs to the module moved next, but has no box yet.
    fList->InsertDelayedHint("d", 50, 60, kC);
    fList->TransposeHintsInModule(TPixel{10, -5}, NSFile_V7::kVoiceArea, 5);
    CLocalRect moved = a;
    moved.Offset(10, -5);
    EXPECT_PRED2(Same, RectOf(kA), moved);
    EXPECT_PRED2(Same, RectOf(kOther), other);
    fList->Transpose(TPixel{-3, 7});
    moved.Offset(-3, 7);
    CLocalRect otherMoved = other;
    otherMoved.Offset(-3, 7);
    EXPECT_PRED2(Same, RectOf(kA), moved);
    EXPECT_PRED2(Same, RectOf(kOther), otherMoved);
    // Only the second move reaches the pending hint: 50 - 3 = 47 and 60 + 7 = 67. Had the module's
    // move counted too, it would stand at 57 and 62.
    EXPECT_EQ(fList->GetDelayedHint()->GetX(), 47);
    EXPECT_EQ(fList->GetDelayedHint()->GetY(), 67);
}

TEST_F(HintViewListTest, DrawsAFramedBoxInBlackWhiteAndMetal)
{
    // The window is painted first, so the hint lies on a known white ground, which the last check
    // reads beside the box.
    Redraw();
    const CLocalRect r = fList->InsertStaticHint("Hint", 150, 100, kA)->GetRect();
    fList->Draw();
    // From the left edge inwards come one black pixel, one white and then the metal fill. Right
    // and bottom are exclusive, so the last pixel of the box is one less.
    EXPECT_EQ(Pixel(r.fLeft, r.fTop + 4), Of(CRGBColor::kBlack));
    EXPECT_EQ(Pixel(r.fRight - 1, r.fBottom - 1), Of(CRGBColor::kBlack));
    EXPECT_EQ(Pixel(r.fLeft + 1, r.fTop + 4), Of(CRGBColor::kWhite));
    EXPECT_EQ(Pixel(r.fLeft + 2, r.fTop + 4), Of(CRGBColor::GetMetallicBackground()));
    EXPECT_EQ(Pixel(r.fRight - 3, r.fBottom - 3), Of(CRGBColor::GetMetallicBackground()));
    bool black = false;
    // The scan starts three pixels inside, past the frame, so black found on the middle row
    // belongs to the text.
    for (int x = r.fLeft + 3; x < r.fRight - 3; ++x)
        black = black || Pixel(x, (r.fTop + r.fBottom) / 2) == Of(CRGBColor::kBlack);
    EXPECT_TRUE(black) << "the text in black";
    EXPECT_EQ(Pixel(r.fLeft - 1, r.fTop + 4), Of(CRGBColor::kWhite)) << "nothing outside";
}

} // namespace
} // namespace NSWidgetTest
