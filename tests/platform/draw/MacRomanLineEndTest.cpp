// Line ends of desktop text taken into the editor's own text: every line end
// of the input, whichever form it has, becomes exactly one CR, so pasted
// blank lines stay and a CR LF pair is still one line end.
#include "platform/draw/CMacRoman.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using NSPlatform::CMacRoman;

struct SLineEndCase
{
    const char* fName;
    std::string fUtf8;
    std::string fMacRoman;
};

TEST(MacRomanLineEndTest, EachLineEndOfTheInputBecomesOneCR)
{
    const SLineEndCase cases[] = {
        {"one LF", "a\nb", "a\rb"},
        {"one CR", "a\rb", "a\rb"},
        {"one CR LF", "a\r\nb", "a\rb"},
        {"a blank line of LFs", "a\n\nb", "a\r\rb"},
        {"two blank lines of LFs", "a\n\n\nb", "a\r\r\rb"},
        {"a blank line of CR LFs", "a\r\n\r\nb", "a\r\rb"},
        {"a CR LF then an LF", "a\r\n\nb", "a\r\rb"},
        {"an LF then a CR LF", "a\n\r\nb", "a\r\rb"},
        {"an LF CR pair is two line ends", "a\n\rb", "a\r\rb"},
        {"two CRs", "a\r\rb", "a\r\rb"},
        {"leading LFs", "\n\na", "\r\ra"},
        {"trailing LFs", "a\n\n", "a\r\r"},
        {"only LFs", "\n\n\n", "\r\r\r"},
        {"a CR, a character, an LF", "\ra\n", "\ra\r"},
        {"a non-ASCII character before the LFs", "\xC3\xA4\n\n\xC3\xB6", "\x8A\r\r\x9A"},
        {"a malformed byte before an LF", "\xFF\n\nb", "?\r\rb"},
    };
    for (SLineEndCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        EXPECT_EQ(CMacRoman::FromUtf8(c.fUtf8), c.fMacRoman);
    }
}

TEST(MacRomanLineEndTest, TextWithBlankLinesGoesOutAndComesBackUnchanged)
{
    const std::string cases[] = {
        "a\r\rb",
        "\r\r\r",
        "first\r\r\rsecond\r",
        "\x8A\r\r\x9A\r",
    };
    for (std::string const& macRoman : cases)
    {
        SCOPED_TRACE(macRoman);
        EXPECT_EQ(CMacRoman::FromUtf8(CMacRoman::ToUtf8(macRoman)), macRoman);
    }
}

} // namespace
