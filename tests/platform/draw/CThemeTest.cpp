/*
 * Checks theme drawing by probing single pixels on small canvases, and theme colours, fonts,
 * cursor images and screen devices by reading their values. The probes fix where a part may draw
 * relative to the rectangle it is given, not its exact look. CThemeParts draws through the port of
 * an SCanvas, while CScreens keeps its devices in state shared by the whole process, which the
 * test changing it has to put back.
 */
#include "DrawTestSupport.h"
#include "platform/draw/CCursorImages.h"
#include "platform/draw/CThemeColors.h"
#include "platform/draw/CThemeFonts.h"
#include "platform/draw/CThemeParts.h"

#include <gtest/gtest.h>

using namespace NSPlatform;
using namespace DrawTest;

// The ring lies outside the rectangle and leaves the row and column next to it free for the
// list-box frame. Drawing it with false must erase every pixel of it. Red is set first because it
// is not the port's default, so a call that merely reset the port would be noticed.
TEST(CThemeParts, FocusRingOnAndOffLeaveTheInsideAndRestoreTheState)
{
    SCanvas c(30, 30);
    c.port->SetForeColor(kRed);
    const SPortState before = c.port->State();
    CThemeParts::DrawFocusRing(*c.port, SPixelRect{10, 10, 20, 20}, true);
    EXPECT_NE(c.At(7, 7), kWhite);
    EXPECT_NE(c.At(8, 15), kWhite);
    EXPECT_EQ(c.At(9, 9), kWhite); // the list-box frame's place
    EXPECT_EQ(c.At(10, 10), kWhite);
    EXPECT_EQ(c.port->State(), before);
    CThemeParts::DrawFocusRing(*c.port, SPixelRect{10, 10, 20, 20}, false);
    EXPECT_EQ(c.Count(kWhite), 30 * 30);
}

// The list-box frame is drawn around its rectangle, touching (9, 9) but not (10, 10), while the
// group's frame lies within its own, at (25, 25). The header cell covers columns 0 to 9 and rows 0
// to 7, as right and bottom are exclusive.
TEST(CThemeParts, FramesAndHeaderCellStayInTheirPlaces)
{
    SCanvas c(40, 40);
    CThemeParts::DrawListBoxFrame(*c.port, SPixelRect{10, 10, 20, 20}, true);
    EXPECT_NE(c.At(9, 9), kWhite);
    EXPECT_EQ(c.At(10, 10), kWhite);
    CThemeParts::DrawPrimaryGroup(*c.port, SPixelRect{25, 25, 35, 35}, true);
    EXPECT_NE(c.At(25, 25), kWhite);
    SCanvas h(20, 10);
    CThemeParts::DrawListHeaderCell(*h.port, SPixelRect{0, 0, 10, 8}, true);
    EXPECT_NE(h.At(0, 0), kWhite);
    EXPECT_NE(h.At(0, 7), h.At(0, 0));
    EXPECT_EQ(h.At(10, 0), kWhite);
    EXPECT_EQ(h.At(0, 8), kWhite);
}

TEST(CThemeParts, AlertIconsDiffer)
{
    SCanvas stop(32, 32), note(32, 32), caution(32, 32);
    CThemeParts::DrawAlertIcon(*stop.port, SPixelRect{0, 0, 32, 32},
                               CThemeParts::EAlertIcon::kStop);
    CThemeParts::DrawAlertIcon(*note.port, SPixelRect{0, 0, 32, 32},
                               CThemeParts::EAlertIcon::kNote);
    CThemeParts::DrawAlertIcon(*caution.port, SPixelRect{0, 0, 32, 32},
                               CThemeParts::EAlertIcon::kCaution);
    EXPECT_EQ(stop.At(0, 0), kWhite); // corners stay
    EXPECT_EQ(note.At(0, 0), kWhite);
    EXPECT_EQ(caution.At(0, 0), kWhite);
    EXPECT_EQ(caution.At(16, 28), kBlack); // the triangle's base
    EXPECT_NE(stop.At(8, 8), note.At(8, 8));
    EXPECT_NE(stop.At(16, 24), caution.At(16, 24));
    // An icon must also scale down into an 8 x 8 rectangle that is not at the origin, without
    // touching the column to its left.
    SCanvas small(16, 16);
    CThemeParts::DrawAlertIcon(*small.port, SPixelRect{4, 4, 12, 12},
                               CThemeParts::EAlertIcon::kStop);
    EXPECT_EQ(small.At(3, 8), kWhite);
    EXPECT_NE(small.At(8, 10), kWhite);
}

TEST(CThemeColors, TextColoursBrushesAndFonts)
{
    EXPECT_EQ(CThemeColors::TextColor(15, 32), kBlack);
    EXPECT_NE(CThemeColors::TextColor(16, 32), kBlack);
    EXPECT_EQ(CThemeColors::BrushColor(10, 32), kWhite);
    EXPECT_NE(CThemeColors::HighlightColor(), kWhite);
    EXPECT_EQ(CThemeFonts::Get(0).name, "Lucida Grande");
    EXPECT_EQ(CThemeFonts::Get(2).face, 1);
    EXPECT_EQ(CThemeFonts::Get(1).size, 11);
    EXPECT_EQ(CThemeFonts::Get(6).size, 10);
    EXPECT_EQ(CThemeFonts::Get(6).face, 0);
}

TEST(CCursorImages, HotSpotsLieInTheirMasks)
{
    using E = CCursorImages::ECursor;
    for (E e : {E::kArrow, E::kIBeam, E::kWatch})
    {
        const auto& c = CCursorImages::Get(e);
        // Bit 0x8000 is the leftmost column, so a hot spot at x = 3 tests 0x1000.
        EXPECT_TRUE(c.mask[c.hotY] & (0x8000 >> c.hotX));
        for (int row = 0; row < 16; ++row)
            EXPECT_EQ(c.data[row] & ~c.mask[row], 0) << "data outside the mask, row " << row;
    }
}

#include "platform/draw/CScreens.h"

TEST(CScreens, DepthChangeBumpsTheSeedAndTheStandardTableEndsBlack)
{
    // A copy of the devices, put back at the end so that later tests find the depth they expect.
    // The checks in between are EXPECTs, which do not leave the test before that.
    const auto saved = CScreens::Devices();
    const std::uint32_t seed = CScreens::Main()->seed;
    EXPECT_EQ(CScreens::Main()->depth, 32);
    CScreens::SetDepth(0, 16);
    EXPECT_NE(CScreens::Main()->seed, seed);
    EXPECT_EQ(CScreens::Main()->depth, 16);
    const CColorTable table = CScreens::DeviceTable(*CScreens::Main());
    EXPECT_EQ(table.Size(), 256u);
    EXPECT_EQ(table.Get(0), kWhite);
    EXPECT_EQ(table.Get(255), kBlack);
    // The table carries the device's seed, so after a depth change a table made earlier can be
    // told from a current one.
    EXPECT_EQ(table.Seed(), CScreens::Main()->seed);
    CScreens::SetDevices(saved);
}
