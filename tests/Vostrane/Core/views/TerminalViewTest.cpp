/*
 * Checks a terminal view, which shows the lines of a string list with the newest at the bottom.
 * The fixture makes the view exactly five text lines high, so that expected positions follow from
 * the number of lines added. Lines go into the list through the view or directly, and the tests
 * read the result from the painted pixels: each test line has its own length, so the right end of
 * its ink tells which line stands in a row.
 */
#include "tests/Vostrane/Core/controls/NativeControlFixture.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/support/CStringList.h"
#include "Vostrane/Core/views/CTerminalView.h"

#include <string>

namespace NSControlsTest
{
namespace
{

class TerminalViewTest : public NativeControlFixture
{
protected:
    void SetUp() override
    {
        NativeControlFixture::SetUp();
        CCanvas canvas(Root()->GetCanvasSpec());
        fLineHeight = canvas.GetTextHeight(CABCCanvas::GetDefaultTinyFontSpec());
        // The view's height is a multiple of this value, so a zero would leave nothing to test.
        ASSERT_GT(fLineHeight, 0);
        fTerminal = std::make_unique<CTerminalView>(Root(), &fList);
        const CLocalRect r(20, 20, 300, static_cast<s16>(20 + 5 * fLineHeight));
        fTerminal->Position(&r);
    }
    void TearDown() override
    {
        fTerminal.reset();
        NativeControlFixture::TearDown();
    }
    // The rightmost dark pixel of text line i from the view's top, or -1.
    int RightmostInk(int line) const
    {
        // Scans the whole band of the row and counts a pixel as ink if its red is below half. A
        // row without text keeps the -1.
        int right = -1;
        const CLocalRect r = fTerminal->GetRect();
        for (int y = r.fTop + line * fLineHeight; y < r.fTop + (line + 1) * fLineHeight; ++y)
            for (int x = r.fLeft; x < r.fRight; ++x)
                if (Pixel(x, y).red < 0x8000)
                    right = std::max(right, x);
        return right;
    }
    // Line n (from 1) is n letters long: its length names it on the screen.
    static std::string Line(int n) { return std::string(static_cast<std::size_t>(n), 'M'); }
    int InkOf(int n)
    {
        CCanvas canvas(Root()->GetCanvasSpec());
        // The text covers the columns from kTextLeft up to its width, so its last column is one
        // less than their sum.
        return fTerminal->GetRect().fLeft + CTerminalView::kTextLeft - 1 +
               canvas.GetTextWidth(Line(n).c_str(), CABCCanvas::GetDefaultTinyFontSpec());
    }

    // Room for 20 lines of up to 40 characters, enough for the longest test line of 20 letters.
    CStringList fList{20, 40};
    std::unique_ptr<CTerminalView> fTerminal;
    s16 fLineHeight = 0;
};

TEST_F(TerminalViewTest, AListOfThreeKeepsTheNewestCutToTheirLength)
{
    CStringList small(3, 4);
    CTerminalView view(Root(), &small);
    for (const char* line : {"one", "two", "three", "fourteen"})
        view.AddLine(line);
    EXPECT_EQ(view.GetTotalAvailableLines(), 3);
    // Index 0 is the newest line, "fourteen" cut to four characters. The fourth line pushed out
    // "one", so "two" is the oldest left.
    EXPECT_STREQ(small.GetString(0), "four");
    EXPECT_STREQ(small.GetString(2), "two");
    view.Clear();
    EXPECT_EQ(view.GetTotalAvailableLines(), 0);
    EXPECT_EQ(view.GetVisiblePromille(), 1000);
}

TEST_F(TerminalViewTest, FiveOfTwelveLinesShowAtEachEndOfTheScroll)
{
    for (int n = 1; n <= 12; ++n)
        fTerminal->AddLine(Line(n).c_str());
    EXPECT_EQ(fTerminal->CalcLinesThatFitInView(), 5);
    EXPECT_EQ(fTerminal->GetMaxScrollPos(), 7);
    fTerminal->SetScrollPos(7);
    Update();
    // Newest at the bottom, the fifth newest at the top.
    for (int line = 0; line < 5; ++line)
        EXPECT_NEAR(RightmostInk(line), InkOf(8 + line), 1) << line;
    fTerminal->SetScrollPos(0);
    Update();
    for (int line = 0; line < 5; ++line)
        EXPECT_NEAR(RightmostInk(line), InkOf(1 + line), 1) << line;
}

TEST_F(TerminalViewTest, ThePositionIsHeldToTheLinesHeld)
{
    for (int n = 1; n <= 3; ++n)
        fTerminal->AddLine(Line(n).c_str());
    fTerminal->SetScrollPos(100);
    // Three lines fit into five rows, so the largest position is 0, and both 100 and -4 end there.
    EXPECT_EQ(fTerminal->GetScrollPos(), 0);
    fTerminal->SetScrollPos(-4);
    EXPECT_EQ(fTerminal->GetScrollPos(), 0);
    Update();
    // Fewer lines than fit: they fill the view from the bottom.
    EXPECT_EQ(RightmostInk(0), -1);
    EXPECT_NEAR(RightmostInk(4), InkOf(3), 1);
    EXPECT_NEAR(RightmostInk(2), InkOf(1), 1);
}

TEST_F(TerminalViewTest, ALineAddedFromAnywhereCostsOneSetupPassAndOneRedraw)
{
    Update();
    // Lets earlier setup work run out before the cycles are counted.
    Pump(2);
    const int cycles = fOwner->fCycles;
    // Added to the list itself, not through the view, which has to notice the change by itself.
    fList.AddString("from elsewhere");
    fWindow->Idle();
    EXPECT_EQ(fOwner->fCycles, cycles + 1);
    const CLocalRect r = fTerminal->GetRect();
    EXPECT_TRUE(IsPending(r.fLeft + 1, r.fTop + 1));
    fWindow->ForcePaint();
    fWindow->Idle();
    EXPECT_EQ(fOwner->fCycles, cycles + 1);
    EXPECT_FALSE(IsPending(r.fLeft + 1, r.fTop + 1));
}

TEST_F(TerminalViewTest, TheVisibleShareIsInThousandths)
{
    for (int n = 1; n <= 20; ++n)
        fTerminal->AddLine(Line(n).c_str());
    // Five of 20 lines: 5 * 1000 / 20.
    EXPECT_EQ(fTerminal->GetVisiblePromille(), 250);
}

} // namespace
} // namespace NSControlsTest
