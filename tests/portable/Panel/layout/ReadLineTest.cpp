/*
 * Feeds raw bytes through the layout reader, and ReadLine directly, to pin down where lines end
 * and what is left at the end of the data.
 */
#include "portable/Panel/builders/ReadLine.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "tests/portable/Panel/layout/LayoutText.h"

#include <gtest/gtest.h>

namespace
{
using Lines = std::vector<std::string>;

TEST(ReadLine, LineEndsAndEmptyLines)
{
    struct Case
    {
        std::string bytes;
        Lines lines;
    };
    // A carriage return ends a line; a line feed without one before it is text. Empty lines
    // between others vanish, but one at the very start is kept.
    Case const cases[] = {
        {"", {}},
        {"one\rtwo\r", {"one", "two"}},
        {"one\r\n\r\n\r\ntwo\r\n", {"one", "two"}},
        {"one\rtwo", {"one", "two"}},
        {"a\nb\rc", {"a\nb", "c"}},
        {"\r\nnext", {"", "next"}},
        {"\n\r", {"\n"}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(LayoutFromBytes(c.bytes).Lines(), c.lines) << c.bytes;
}

TEST(ReadLine, LongLineIsReadWhole)
{
    std::string line(3000, 'x');
    // Distinct letters make a lost or doubled character visible among the x's.
    line[1022] = 'a';
    line[1023] = 'b';
    line[2046] = 'c';
    CFileObject file = LayoutFromBytes(line + "\r\nrest");
    ASSERT_EQ(file.GetLineCount(), 2);
    EXPECT_EQ(file.Lines()[0], line);
    EXPECT_EQ(file.GetFileName(), "ResourceFile");
}

TEST(ReadLine, EndOfMediaGivesFalseAndAnEmptyLine)
{
    NSVostrane::u8 bytes[] = {'a', 13};
    NSVostrane::CMemoryMedia media(2, bytes);
    std::string line = "old";
    EXPECT_TRUE(ReadLine(media, line));
    EXPECT_EQ(line, "a");
    // Refilled so that the failing call must clear it itself.
    line = "old";
    EXPECT_FALSE(ReadLine(media, line));
    EXPECT_EQ(line, "");
}
} // namespace
