/*
 * Draws a contact sheet of cables with CCableRenderer into one 910 x 800 bitmap and saves it as a
 * PNG for looking at. Each of the eight rows is a separate pass: the cable list is cleared, the
 * style set, the row's 42 cables added and, in odd rows, highlighted, and then the row is rendered
 * onto the shared sheet. Only afterwards are the cells counted for painted pixels, so the
 * assertions show that something was drawn in each cell, while its looks are left to the eye.
 */
#include "CableTestSupport.h"
#include "tests/support/BuildPaths.h"

#include "gui/PatchWindow/CCableRenderer.h"
#include "platform/draw/CPngWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace NSCableTest
{
namespace
{

constexpr int kCellWidth = 130;
constexpr int kCellHeight = 100;
constexpr CPixel32 kPanelGrey{0, 0xDE, 0xDE, 0xDE};

// Writes cables.png into the build folder: one row per style, plain and
// highlighted, one column per cable colour; each cell holds cables of
// several angles and lengths.
TEST(CableSheet, DrawsEveryStyleAndColourPlainAndHighlighted)
{
    const CCableRenderer::ERenderStyle styles[] = {
        CCableRenderer::kStraight3DStyle, CCableRenderer::kSnake3DStyle,
        CCableRenderer::kStraightSlimStyle, CCableRenderer::kSnakeSlimStyle};
    // Cable ends inside a cell, relative to its top-left corner.
    const short ends[][4] = {{8, 10, 122, 18},  {10, 90, 60, 8},   {70, 12, 74, 92},
                             {20, 30, 110, 88}, {118, 40, 86, 94}, {30, 60, 50, 66}};
    CBitmap32 sheet(7 * kCellWidth, 8 * kCellHeight);
    Fill(sheet, kPanelGrey);
    CCableRenderer renderer;
    // Runs on across rows and wraps after 255, since 336 cables are added in all. Within one row
    // the 42 ids stay distinct, so no two cables in a pass share connectors.
    unsigned char module = 0;
    for (int row = 0; row < 8; ++row)
    {
        renderer.ClearCableList();
        // Row 5, for example, takes styles[2], the straight slim style, and is highlighted because
        // it is odd.
        renderer.SetRenderStyle(styles[row / 2]);
        const bool highlighted = row % 2 == 1;
        for (int colour = 0; colour < 7; ++colour)
        {
            for (const auto& end : ends)
            {
                const NSFile_V7::CConnector out(module, 0, true);
                const NSFile_V7::CConnector in(module, 1, false);
                ++module;
                const short left = static_cast<short>(colour * kCellWidth);
                const short top = static_cast<short>(row * kCellHeight);
                renderer.Add(
                    out,
                    TPixel{static_cast<short>(left + end[0]), static_cast<short>(top + end[1])}, in,
                    TPixel{static_cast<short>(left + end[2]), static_cast<short>(top + end[3])},
                    static_cast<NSFile_V11::ECableColor>(colour));
                if (highlighted)
                    renderer.Highlight(out, in);
            }
        }
        // The sheet is filled with grey only once, before the loop, so each pass adds to the rows
        // already drawn.
        renderer.Render(sheet.GetRect(), &sheet);
    }

    for (int row = 0; row < 8; ++row)
    {
        for (int colour = 0; colour < 7; ++colour)
        {
            int drawn = 0;
            for (int y = 0; y < kCellHeight; ++y)
                for (int x = 0; x < kCellWidth; ++x)
                    drawn +=
                        PixelAt(sheet, colour * kCellWidth + x, row * kCellHeight + y) == kPanelGrey
                            ? 0
                            : 1;
            EXPECT_GT(drawn, 300) << "row " << row << " colour " << colour;
        }
    }

    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/cables.png";
    NSPlatform::CPngWriter::Write(*sheet.MacGetPixMapHandle(), path);
    // If the file does not exist, file_size throws, which fails the test as well.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

} // namespace
} // namespace NSCableTest
