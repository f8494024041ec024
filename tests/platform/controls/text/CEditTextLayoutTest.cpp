/*
 * Checks how text is split into lines and how offsets and x positions map to each other.
 * Characters are 10 pixels wide, so the expected numbers can be counted by hand. Lay has to run
 * before the queries.
 */
#include "platform/controls/CEditTextLayout.h"

#include <gtest/gtest.h>

using namespace NSPlatform;

namespace
{
// Every character 10 pixels wide.
int TenEach(std::uint8_t)
{
    return 10;
}

std::vector<std::int32_t> Starts(const CEditTextLayout& layout)
{
    std::vector<std::int32_t> starts;
    for (int i = 0; i < layout.LineCount(); ++i)
        starts.push_back(layout.LineStart(i));
    return starts;
}
} // namespace

TEST(EditTextLayout, LineBreaks)
{
    // At wrap 60, "aaa bb" fills the width, so the break goes back to the space and the next line
    // starts at 4. With no space to go back to, "abcdefghijk" at 40 is cut after 4 characters,
    // then after 8. A wrap of 0 turns wrapping off.
    struct SCase
    {
        const char* name;
        const char* text;
        int wrap;
        std::vector<std::int32_t> starts;
    } const cases[] = {
        {"empty text has one line", "", 50, {0}},
        {"short text", "abc", 50, {0}},
        {"CR breaks", "ab\rcd", 0, {0, 3}},
        {"final CR opens an empty line", "ab\r", 0, {0, 3}},
        {"two CRs", "\r\r", 0, {0, 1, 2}},
        {"no wrap width: one long line", "aaaa bbbb cccc", 0, {0}},
        {"wraps after the last space that fits", "aaa bbb ccc", 60, {0, 4, 8}},
        {"spaces hang past the edge", "aaaa    bb", 40, {0, 8}},
        {"exact fit does not wrap", "aaaaa", 50, {0}},
        {"long word breaks between characters", "abcdefghijk", 40, {0, 4, 8}},
        {"word after a long word", "abcdef gh", 40, {0, 4, 7}},
        {"CR resets the width", "aaaa\raaaa", 40, {0, 5}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CEditTextLayout layout;
        layout.Lay(c.text, c.wrap, TenEach);
        EXPECT_EQ(Starts(layout), c.starts);
    }
}

TEST(EditTextLayout, LineEndsStopBeforeTheBreakCharacter)
{
    CEditTextLayout layout;
    layout.Lay("aaa bbb\rcc", 50, TenEach); // lines "aaa ", "bbb\r", "cc"
    ASSERT_EQ(layout.LineCount(), 3);
    EXPECT_EQ(layout.LineEnd(0), 3);
    EXPECT_EQ(layout.LineEnd(1), 7);
    EXPECT_EQ(layout.LineEnd(2), 10);
    EXPECT_EQ(layout.LineWidth(0), 30);
    EXPECT_EQ(layout.LineWidth(2), 20);
}

TEST(EditTextLayout, OffsetsAndPositions)
{
    CEditTextLayout layout;
    layout.Lay("abc\rdefgh", 0, TenEach);
    struct SOffset
    {
        std::int32_t offset;
        int line, x;
    } const offsets[] = {{0, 0, 0}, {2, 0, 20}, {3, 0, 30}, {4, 1, 0}, {9, 1, 50}, {99, 1, 50}};
    for (const auto& c : offsets)
    {
        EXPECT_EQ(layout.LineOf(c.offset), c.line) << "offset " << c.offset;
        EXPECT_EQ(layout.XOf(c.offset), c.x) << "offset " << c.offset;
    }
    struct SPoint
    {
        int line, x;
        std::int32_t offset;
    } const points[] = {
        {0, -5, 0},  {0, 4, 0},  {0, 5, 1}, {0, 14, 1},
        {0, 200, 3}, {1, 26, 7}, {5, 0, 4}, {-2, 12, 1},
    };
    for (const auto& c : points)
        EXPECT_EQ(layout.OffsetAt(c.line, c.x), c.offset) << "line " << c.line << " x " << c.x;
}
