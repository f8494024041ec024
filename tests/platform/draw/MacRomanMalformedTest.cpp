#include "platform/draw/CMacRoman.h"

#include <gtest/gtest.h>

#include <string>

using NSPlatform::CMacRoman;

// A sequence that UTF-8 does not allow (an overlong form, a surrogate, a code
// point beyond Unicode) is malformed like a broken one: each of its bytes
// becomes '?', so that an overlong LF or '/' never passes as a line end or a
// path separator. The shortest forms next to them are taken.
TEST(MacRomanMalformedTest, OverlongSurrogateAndOutOfRangeSequencesBecomeQuestionMarks)
{
    struct SCase
    {
        const char* fName;
        std::string fUtf8;
        std::string fMacRoman;
    };
    const SCase cases[] = {
        {"overlong LF in two bytes",
         "a\xC0\x8A"
         "b",
         "a??b"},
        {"overlong slash in two bytes", "\xC1\xAF", "??"},
        {"overlong LF in three bytes", "\xE0\x80\x8A", "???"},
        {"overlong a-umlaut in three bytes", "\xE0\x83\xA4", "???"},
        {"overlong LF in four bytes", "\xF0\x80\x80\x8A", "????"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"shortest two bytes: a-umlaut", "\xC3\xA4", "\x8A"},
        {"shortest three bytes: dagger", "\xE2\x80\xA0", "\xA0"},
        {"last before the surrogates, not in the set", "\xED\x9F\xBF", "?"},
        {"shortest four bytes, not in the set", "\xF0\x90\x80\x80", "?"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.fName);
        EXPECT_EQ(CMacRoman::FromUtf8(c.fUtf8), c.fMacRoman);
    }
}
