/*
 * Checks functions that treat text as lines separated by returns: counting them, fetching one by
 * number and telling which kind of line end a text uses. The buffer and std::string forms are both
 * called.
 */
#include "Vostrane/Core/support/TextLineHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace NSVostrane;

TEST(TextLineHelpers, CountLines)
{
    EXPECT_EQ(CountTextLinesInString(""), 1);
    // A return at the end opens one more, empty line, so two returns make three lines.
    EXPECT_EQ(CountTextLinesInString("a\rb\r"), 3);
    EXPECT_EQ(CountTextLinesInString(std::string("a\rb")), 2);
}

TEST(TextLineHelpers, GetLineNumber)
{
    const std::string text = "first\rsecond\r\rlast";
    EXPECT_EQ(GetLineNumber(text, 0), "first");
    EXPECT_EQ(GetLineNumber(text, 1), "second");
    // Numbering starts at 0. The empty line between two returns reads the same as a number out of
    // range.
    EXPECT_EQ(GetLineNumber(text, 2), "");
    EXPECT_EQ(GetLineNumber(text, 3), "last");
    EXPECT_EQ(GetLineNumber(text, 4), "");
    EXPECT_EQ(GetLineNumber(text, -1), "");

    char out[16] = "junk";
    GetLineNumber(text.c_str(), 1, out);
    EXPECT_STREQ(out, "second");
    // An out-of-range line must clear the text left by the previous call.
    GetLineNumber(text.c_str(), 9, out);
    EXPECT_STREQ(out, "");
}

TEST(TextLineHelpers, LineEndKinds)
{
    EXPECT_EQ(IsPCOrMacString("a\r\nb", 4), kTextWithLineFeeds);
    // A line feed anywhere within the given length decides the result, even away from the return.
    // With length 3 it is not seen, and the return alone gives 14.
    EXPECT_EQ(IsPCOrMacString("a\rb\n", 4), 13);
    EXPECT_EQ(IsPCOrMacString("a\rb\n", 3), 14);
    EXPECT_EQ(IsPCOrMacString("ab", 2), 12);
    EXPECT_EQ(IsPCOrMacString(std::string("a\rb")), kTextWithReturnsOnly);
    EXPECT_EQ(IsPCOrMacString(std::string("ab")), kTextWithoutLineEnds);
}
} // namespace
