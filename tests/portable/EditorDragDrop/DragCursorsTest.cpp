// The drag cursors: made by the editor's image generator, stored in the
// built Q5Edit.rsrc and shown through the framework's cursor call.

#include "Vostrane/Core/app/CMouse.h"
#include "platform/resources/CResourceFileImage.h"
#include "tests/support/BuiltResourceFile.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tools/editor-bitmaps/CImageSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace
{

using namespace NSEditorBitmaps;

// The 68 bytes are 16 data rows and 16 mask rows of two bytes each, then the hot spot as two
// 16-bit numbers, high byte first. The leftmost pixel is the highest bit of its row. White differs
// from clear only in the mask: the white pixel at (15, 0) leaves data byte 1 at zero but sets mask
// byte 33 to 0x01.
TEST(DragCursors, ACursorIsStoredAsRowsOfDataAndMaskAndItsHotSpot)
{
    CImage image(16, 16, CCursor::kClear);
    image.SetPixel(0, 0, CCursor::kBlack);
    image.SetPixel(15, 0, CCursor::kWhite);
    image.SetPixel(7, 15, CCursor::kBlack);
    // The hot spot goes in as column 3, row 2 and is stored row first; two different numbers make
    // a swap show.
    const std::vector<std::uint8_t> bytes = CCursor(image, 3, 2).ToCURS();
    std::vector<std::uint8_t> expected(68, 0);
    expected[0] = 0x80;                       // data row 0: the black pixel at column 0
    expected[30] = 0x01;                      // data row 15: column 7
    expected[32] = 0x80, expected[33] = 0x01; // mask row 0: columns 0 and 15
    expected[62] = 0x01;                      // mask row 15: column 7
    expected[65] = 2;                         // hot spot row
    expected[67] = 3;                         // hot spot column
    EXPECT_EQ(bytes, expected);
}

TEST(DragCursors, OnlySixteenSquarePixelsOfBlackWhiteAndClearWithTheHotSpotOnThemMakeACursor)
{
    struct SCase
    {
        char const* name;
        int width;
        int height;
        SRgb colour;
        int hotX;
        int hotY;
        bool made;
    };
    // Each refused case breaks one rule and keeps the others, so a throw can be put down to that
    // rule. Column 15 is the last one a hot spot may have; 16 is already outside.
    const SCase cases[] = {
        {"black, white and clear", 16, 16, CCursor::kWhite, 15, 0, true},
        {"too narrow", 15, 16, CCursor::kWhite, 0, 0, false},
        {"too tall", 16, 17, CCursor::kWhite, 0, 0, false},
        {"grey", 16, 16, SRgb{128, 128, 128}, 0, 0, false},
        {"hot spot to the right", 16, 16, CCursor::kWhite, 16, 0, false},
        {"hot spot above", 16, 16, CCursor::kWhite, 0, -1, false},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CImage image(c.width, c.height, CCursor::kClear);
        image.SetPixel(1, 1, c.colour);
        image.SetPixel(2, 1, CCursor::kBlack);
        if (c.made)
            EXPECT_NO_THROW(CCursor(image, c.hotX, c.hotY));
        else
            EXPECT_THROW(CCursor(image, c.hotX, c.hotY), std::invalid_argument);
    }
    // The set has rules of its own: an id may occur once, whatever the name, and a name may not
    // contain a quotation mark.
    CImageSet set;
    const CCursor cursor(CImage(16, 16, CCursor::kClear), 0, 0);
    set.AddCursor(136, "b", cursor);
    set.AddCursor(134, "a", cursor);
    EXPECT_THROW(set.AddCursor(136, "again", cursor), std::invalid_argument);
    EXPECT_THROW(set.AddCursor(1, "quote\"", cursor), std::invalid_argument);
    // Two entries are left, so the refused calls added nothing. 134 was added last yet comes
    // first: the set does not keep the order of the calls.
    ASSERT_EQ(set.Cursors().size(), 2u);
    EXPECT_EQ(set.Cursors()[0].fName, "a");
    EXPECT_EQ(set.Cursors()[1].fName, "b");
}

class DragCursorsTest : public NSTestSupport::CEditorDesktopTest
{
protected:
    void SetUp() override { StartEditor(); }
    void TearDown() override { StopEditor(); }
};

// Follows each cursor through three stages that must agree: the generator's image, the bytes
// stored under its id, and the picture the desktop shows.
TEST_F(DragCursorsTest, TheCursorsAreInTheResourceFileAndShowAsDrawn)
{
    const CImageSet set = MakeAllImages();
    // The result points into the set, so it is good only while the set lives; an id the set lacks
    // gives null.
    const auto made = [&set](std::int16_t id) -> SEditorCursor const*
    {
        for (SEditorCursor const& cursor : set.Cursors())
            if (cursor.fId == id)
                return &cursor;
        return nullptr;
    };
    SEditorCursor const* overTarget = made(134);
    SEditorCursor const* elsewhere = made(136);
    ASSERT_NE(overTarget, nullptr);
    ASSERT_NE(elsewhere, nullptr);
    // If both ids carried the same picture, the checks in the loop below would still pass.
    EXPECT_NE(overTarget->fCursor.ToCURS(), elsewhere->fCursor.ToCURS());

    std::string error;
    NSPlatform::CResourceFileImage const* file = NSTestSupport::BuiltResourceImage(&error);
    ASSERT_TRUE(file) << error;
    for (SEditorCursor const& cursor : set.Cursors())
    {
        SCOPED_TRACE(cursor.fId);
        auto const* stored = file->Find(NSPlatform::ResourceTypeFromText("CURS"), cursor.fId);
        ASSERT_NE(stored, nullptr);
        const auto data = file->Data(*stored);
        EXPECT_EQ(std::vector<std::uint8_t>(data.begin(), data.end()), cursor.fCursor.ToCURS());

        // Back to the arrow first, so that a SetUserShape without effect cannot pass on the cursor
        // left by the previous round.
        NSVostrane::CMouse::SetArrowShape();
        NSVostrane::CMouse::SetUserShape(cursor.fId);
        EXPECT_EQ(NSVostrane::CMouse::GetCurrentCursorID(), cursor.fId);
        ASSERT_TRUE(fSystem->CursorImage().has_value());
        const auto& shown = *fSystem->CursorImage();
        CImage const& drawn = cursor.fCursor.Image();
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
            {
                // Column 0 is bit 0x8000, column 7 is 0x0100 and column 15 is 0x0001.
                const unsigned bit = 0x8000u >> x;
                const SRgb c = drawn.Pixel(x, y);
                // Black sets both bits, white the mask bit alone, and clear neither.
                EXPECT_EQ((shown.data[y] & bit) != 0, c == CCursor::kBlack) << x << "," << y;
                EXPECT_EQ((shown.mask[y] & bit) != 0, c != CCursor::kClear) << x << "," << y;
            }
        EXPECT_EQ(shown.hotX, cursor.fCursor.HotX());
        EXPECT_EQ(shown.hotY, cursor.fCursor.HotY());
    }
}

} // namespace
