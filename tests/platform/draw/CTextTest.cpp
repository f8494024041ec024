/*
 * Checks font lookup, text measuring, drawing, wrapping and Mac Roman conversion, either against
 * pinned numbers or by scanning the pixels of a small canvas. A drawing test makes an SCanvas,
 * sets up its port with UseFont and calls the static CText functions, which take font, size, face,
 * mode and clip from that port. Where the canvas starts white, a pixel of another colour counts as
 * ink. The text observer is set on CText and not on a port, so the tests that set one remove it
 * before the locals it captures are gone.
 */
#include "platform/draw/CText.h"
#include "DrawTestSupport.h"
#include "platform/draw/CFontTable.h"
#include "platform/draw/CMacRoman.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace NSPlatform;
using namespace DrawTest;

namespace
{
// The name must match the table exactly: NumberForName answers an unknown name with kSystemFont,
// so a misspelt one would measure another font without an error here.
void UseFont(CPort& port, const char* name, int size, std::uint8_t face = 0)
{
    port.SetFont(CFontTable::NumberForName(name));
    port.SetTextSize(size);
    port.SetFace(face);
}
} // namespace

TEST(CFontTable, NamesAndNumbers)
{
    bool known = false;
    EXPECT_EQ(CFontTable::NumberForName("Monaco", &known), 4);
    EXPECT_TRUE(known);
    EXPECT_EQ(CFontTable::NumberForName("Geneva"), 3);
    EXPECT_EQ(CFontTable::NumberForName("Arial"), 21);
    // Names are matched with case, so "geneva" is unknown: the caller gets the system font and
    // learns of the fallback only through the flag.
    EXPECT_EQ(CFontTable::NumberForName("geneva", &known), CFontTable::kSystemFont);
    EXPECT_FALSE(known);
    EXPECT_EQ(CFontTable::NameForNumber(0), "Lucida Grande");
    // The two directions are not inverse: number 1 gives Geneva, yet Geneva gives number 3.
    EXPECT_EQ(CFontTable::NameForNumber(1), "Geneva");
    // An unknown number has no name, but it still has a file to draw with, the one of font 0.
    EXPECT_EQ(CFontTable::NameForNumber(99), "");
    EXPECT_STREQ(CFontTable::FileForNumber(99), CFontTable::FileForNumber(0));
}

TEST(CText, MetricsArePinnedForThePinnedFonts)
{
    struct Case
    {
        const char* name;
        int size;
        SFontMetrics m;
        int widthOfHello;
    };
    // Each row's metrics can be checked against its width where the font is monospaced: Monaco 12
    // has widMax 7, and the five letters of "Hello" give 5 * 7 = 35.
    const Case cases[] = {
        {"Geneva", 12, {12, 3, 22, 0}, 29},        {"Geneva", 9, {9, 3, 17, 0}, 25},
        {"Lucida Grande", 10, {10, 3, 19, 0}, 26}, {"Monaco", 12, {12, 3, 7, 0}, 35},
        {"Monaco", 9, {9, 3, 5, 0}, 25},           {"Arial", 12, {11, 3, 16, 0}, 29},
        {"Arial", 9, {9, 2, 12, 0}, 21},
    };
    // Nothing is drawn, so the canvas only has to supply a port and its size does not limit the
    // widths.
    SCanvas c(4, 4);
    for (const Case& k : cases)
    {
        UseFont(*c.port, k.name, k.size);
        const SFontMetrics m = CText::Metrics(*c.port);
        EXPECT_EQ(m.ascent, k.m.ascent) << k.name << k.size;
        EXPECT_EQ(m.descent, k.m.descent) << k.name << k.size;
        EXPECT_EQ(m.widMax, k.m.widMax) << k.name << k.size;
        EXPECT_EQ(m.leading, k.m.leading) << k.name << k.size;
        EXPECT_EQ(CText::Width(*c.port, "Hello"), k.widthOfHello) << k.name << k.size;
    }
}

TEST(CText, MonospacedWidthIsCountTimesAdvance)
{
    SCanvas c(4, 4);
    UseFont(*c.port, "Monaco", 12);
    EXPECT_EQ(CText::Width(*c.port, "iiii"), CText::Width(*c.port, "WWWW"));
    EXPECT_EQ(CText::Width(*c.port, ""), 0);
}

// With the baseline at 20 and Geneva 12 measuring 12 up and 3 down, ink may lie in rows 8 to 22.
// Draw returns the x where the next text would start, which bounds the ink on the right.
TEST(CText, InkLiesInTheCellAboveAndBelowTheBaseline)
{
    SCanvas c(60, 30);
    UseFont(*c.port, "Geneva", 12);
    c.port->SetForeColor(kBlack);
    const int end = CText::Draw(*c.port, 5, 20, "Hg");
    EXPECT_EQ(end, 5 + CText::Width(*c.port, "Hg"));
    const SFontMetrics m = CText::Metrics(*c.port);
    bool above = false, below = false;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            if (c.At(x, y) != kWhite)
            {
                EXPECT_GE(y, 20 - m.ascent);
                EXPECT_LT(y, 20 + m.descent);
                EXPECT_GE(x, 5);
                EXPECT_LT(x, end);
                above |= y < 20;
                below |= y >= 20;
            }
    EXPECT_TRUE(above);
    EXPECT_TRUE(below); // the g's descender
}

TEST(CText, OrModeKeepsTheBackgroundCopyModeFillsTheCell)
{
    SCanvas c(40, 20, 32, kGreen);
    UseFont(*c.port, "Geneva", 12);
    c.port->SetBackColor(kWhite);
    CText::Draw(*c.port, 2, 14, "i");
    EXPECT_EQ(c.At(0, 0), kGreen);
    // Counted after the first "i", so the later drop in green can only come from the text drawn in
    // copy mode.
    const int greenBefore = c.Count(kGreen);
    c.port->SetTextMode(ETextMode::kCopy);
    CText::Draw(*c.port, 20, 14, "i");
    EXPECT_LT(c.Count(kGreen), greenBefore);
    EXPECT_EQ(c.At(20, 14 - 12), kWhite); // top of the cell
}

// An empty clip rectangle must suppress the drawing entirely: all 1,800 pixels stay white.
TEST(CText, ClipLimitsText)
{
    SCanvas c(60, 30);
    UseFont(*c.port, "Geneva", 12);
    c.port->SetClipRect(SPixelRect{0, 0, 0, 0});
    CText::Draw(*c.port, 5, 20, "Hello");
    EXPECT_EQ(c.Count(kWhite), 60 * 30);
}

TEST(CText, UnderlineDrawsALineBelowTheBaseline)
{
    SCanvas c(60, 30);
    // Face 4 is the underline bit. The letters "ooo" have no descender, so ink in row 21, just
    // below the baseline at 20, comes from the line.
    UseFont(*c.port, "Geneva", 12, 4);
    CText::Draw(*c.port, 5, 20, "ooo");
    EXPECT_EQ(c.At(6, 21), kBlack);
    EXPECT_EQ(c.At(12, 21), kBlack);
}

TEST(CText, BoldIsWiderThanPlain)
{
    SCanvas c(4, 4);
    UseFont(*c.port, "Geneva", 12);
    const int plain = CText::Width(*c.port, "Hello");
    // Only the face changes here; font and size stay as UseFont left them, so the two widths
    // differ by the bold face alone.
    c.port->SetFace(1);
    EXPECT_GT(CText::Width(*c.port, "Hello"), plain);
}

TEST(CText, WrappedTextBreaksBetweenWordsAndStaysInside)
{
    SCanvas c(80, 80);
    UseFont(*c.port, "Geneva", 12);
    const SFontMetrics m = CText::Metrics(*c.port);
    // For Geneva 12 this is 12 + 3 + 0 = 15, so the box spans rows 10 to 54 and holds exactly
    // three lines.
    const int line = m.ascent + m.descent + m.leading;
    const SPixelRect box{10, 10, 60, 10 + 3 * line};
    CText::DrawWrapped(*c.port, box, "one two three four five six seven eight");
    int rowsWithInk[3] = {0, 0, 0};
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            if (c.At(x, y) != kWhite)
            {
                ASSERT_TRUE(box.Contains(x, y)) << x << "," << y;
                ++rowsWithInk[(y - 10) / line];
            }
    EXPECT_GT(rowsWithInk[0], 0);
    EXPECT_GT(rowsWithInk[1], 0);
    EXPECT_GT(rowsWithInk[2], 0);
}

TEST(CText, CarriageReturnStartsANewLine)
{
    SCanvas c(80, 60);
    UseFont(*c.port, "Geneva", 12);
    const SFontMetrics m = CText::Metrics(*c.port);
    const int line = m.ascent + m.descent + m.leading;
    CText::DrawWrapped(*c.port, SPixelRect{0, 0, 80, 60}, "I\rI");
    int inkRows[3] = {0, 0, 0};
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            if (c.At(x, y) != kWhite)
            {
                EXPECT_LT(x, 8);
                // The canvas is four lines of 15 rows high, so the index is held at 2: ink
                // anywhere from row 30 down lands in the last counter, which must stay 0.
                ++inkRows[std::min(2, y / line)];
            }
    EXPECT_GT(inkRows[0], 0);
    EXPECT_GT(inkRows[1], 0);
    EXPECT_EQ(inkRows[2], 0);
}

TEST(CMacRoman, ConvertsBothWays)
{
    EXPECT_EQ(CMacRoman::ToUnicode(0x41), U'A');
    EXPECT_EQ(CMacRoman::ToUnicode(0x80), U'\u00C4');
    EXPECT_EQ(CMacRoman::ToUnicode(0xA5), U'\u2022');
    EXPECT_EQ(CMacRoman::ToUnicode(0xDB), U'\u00A4');
    EXPECT_EQ(CMacRoman::ToUnicode(0xFF), U'\u02C7');
    EXPECT_EQ(CMacRoman::ToUtf8("a\x8A\rb"), "a\xC3\xA4\nb");
    EXPECT_EQ(CMacRoman::FromUtf8("a\xC3\xA4\r\nb\nc"), "a\x8A\rb\rc");
    // A valid character outside the set gives one '?' for its whole sequence, while a malformed
    // byte gives one of its own: three bytes of the euro sign, a stray FF and a C3 cut short make
    // three marks.
    EXPECT_EQ(CMacRoman::FromUtf8("\xE2\x82\xAC\xFF\xC3"), "???");
    // The round trip over all 256 bytes also proves that no two of them share a Unicode character.
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(CMacRoman::FromUnicode(CMacRoman::ToUnicode(std::uint8_t(c))), c);
}

namespace
{
// A text observer's view of one DrawWrapped call: each line's text and
// whether it is shown whole.
struct SWrapCase
{
    // Becomes part of the test's name through PrintTo, so it may hold only letters, digits and
    // underscores.
    const char* name;
    const char* text;
    int widthInWords; // the rectangle as wide as this many "mmmm " words
    int lines;        // and as high as this many lines
    // The flag is compared with the run's cut, so true stands for a line that is not shown whole.
    std::vector<std::pair<std::string, bool>> told;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SWrapCase.
void PrintTo(const SWrapCase& c, std::ostream* out)
{
    *out << c.name;
}

class CTextObserverTest : public testing::TestWithParam<SWrapCase>
{
protected:
    // Runs even when an ASSERT has left the test early. Without it the observer would keep a
    // reference to the dead vector of runs and later drawing would write through it.
    void TearDown() override { CText::SetObserver(nullptr); }
};

TEST_P(CTextObserverTest, EachLineIsToldWithWhetherItIsShownWhole)
{
    const SWrapCase& k = GetParam();
    SCanvas c(200, 80);
    UseFont(*c.port, "Geneva", 12);
    const SFontMetrics m = CText::Metrics(*c.port);
    const int line = m.ascent + m.descent + m.leading;
    // The width includes the trailing space, so a box one word wide takes "mmmm" but not a fifth
    // m: "mmmmmmm" breaks into "mmmm" and "mmm".
    const SPixelRect box{10, 10, 10 + k.widthInWords * CText::Width(*c.port, "mmmm "),
                         10 + k.lines * line};
    std::vector<STextRun> runs;
    CText::SetObserver([&](const STextRun& run) { runs.push_back(run); });
    CText::DrawWrapped(*c.port, box, k.text);
    ASSERT_EQ(runs.size(), k.told.size());
    for (std::size_t i = 0; i < runs.size(); ++i)
    {
        EXPECT_EQ(runs[i].text, k.told[i].first) << i;
        EXPECT_EQ(runs[i].cut, k.told[i].second) << i;
        // Holds for a line left out below the box too: it is still told, as cut, with the box its
        // ink would cover.
        EXPECT_FALSE(runs[i].ink.IsEmpty()) << i;
    }
}

// When a word is broken, the piece before the break is told as cut and the last piece as whole. A
// line that does not fit the height is told as cut even though its text is complete.
INSTANTIATE_TEST_SUITE_P(
    Wrapping, CTextObserverTest,
    testing::Values(SWrapCase{"OneLine", "mmmm mm", 3, 1, {{"mmmm mm", false}}},
                    SWrapCase{"TwoLines", "mmmm mmmm", 1, 2, {{"mmmm", false}, {"mmmm", false}}},
                    SWrapCase{
                        "SecondLineLeftOut", "mmmm mmmm", 1, 1, {{"mmmm", false}, {"mmmm", true}}},
                    SWrapCase{"WordBroken", "mmmmmmm", 1, 2, {{"mmmm", true}, {"mmm", false}}}),
    testing::PrintToStringParamName());

} // namespace

// The observer is told the box the ink covers, unclipped: exactly where
// the drawing puts ink.
TEST(CText, TheObserverIsToldTheInkBoxOfEachLine)
{
    SCanvas c(120, 40);
    UseFont(*c.port, "Geneva", 12);
    std::vector<STextRun> runs;
    CText::SetObserver([&](const STextRun& run) { runs.push_back(run); });
    CText::Draw(*c.port, 10, 25, "Hello, Qg");
    // Removed before the first ASSERT, which could otherwise leave the test with the observer
    // still pointing at its locals.
    CText::SetObserver(nullptr);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FALSE(runs[0].cut);
    // Starts inside out, so the first inked pixel sets all four sides: a pixel at (12, 14) gives
    // {12, 14, 13, 15}. Right and bottom are one past the ink, hence the + 1.
    SPixelRect inked{120, 40, 0, 0};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x)
            if (c.At(x, y) != kWhite)
                inked = SPixelRect{std::min(inked.left, x), std::min(inked.top, y),
                                   std::max(inked.right, x + 1), std::max(inked.bottom, y + 1)};
    EXPECT_EQ(runs[0].ink, inked);
}
