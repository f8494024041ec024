/*
 * Checks that Mac Roman text inside the program survives the trip to the desktop's UTF-8 and back.
 * The converter is tested byte by byte first, then the same mapping is followed through the
 * clipboard in both directions and through the text of a typed key, using the fixture's headless
 * system.
 */
#include "HeadlessFixture.h"

#include "platform/draw/CMacRoman.h"

using namespace NSPlatform;

class EdgeText : public HeadlessFixture
{
};

TEST_F(EdgeText, EveryMacRomanByteRoundTripsThroughUtf8)
{
    for (int b = 0; b < 256; ++b)
    {
        if (b == '\n')
            continue; // LF inside is not a line end; outside it becomes one
        const std::string mac(1, static_cast<char>(b));
        EXPECT_EQ(CMacRoman::FromUtf8(CMacRoman::ToUtf8(mac)), mac) << "byte " << b;
        EXPECT_EQ(CMacRoman::FromUnicode(CMacRoman::ToUnicode(static_cast<std::uint8_t>(b))), b);
    }
}

TEST_F(EdgeText, ClipboardCrossesTheEdgeBothWays)
{
    const std::string all = []
    {
        // Appending byte by byte, instead of using a literal, keeps the zero byte at b = 0 in the
        // text, so the clipboard must not stop at it.
        std::string s;
        for (int b = 0; b < 256; ++b)
            if (b != '\n')
                s += static_cast<char>(b);
        return s;
    }();
    fSystem.SetClipboardText(all);
    EXPECT_EQ(fSystem.ClipboardText(), all);

    fSystem.SetClipboardText("Gain\r\xA5 Level");
    EXPECT_EQ(fSystem.DesktopClipboard(), "Gain\n\xE2\x80\xA2 Level");
    fSystem.SetDesktopClipboard("a\r\nb\nc \xE2\x82\xAC");
    EXPECT_EQ(fSystem.ClipboardText(), "a\rb\rc ?") << "CR LF and LF become CR; no euro sign";
}

TEST_F(EdgeText, KeyTextArrivesAsMacRoman)
{
    // A typed character outside ASCII: U+00DF sharp s is Mac Roman 0xA7.
    SInputEvent in = Key(45, true, 0, "\xC3\x9F");
    fSystem.Script(in);
    const auto r = DrainInput();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Character(), 0xA7);
}
