// The main toolbar's picture with two simulated instruments, full (96
// pixels) and folded (27): its edge lines, captions, rows, hidden rows and
// the morph strip's frame, checked by pixel. Writes toolbar.png and
// toolbar-folded.png into the build folder.

#include "tests/gui/toolbar/TBWindowFixture.h"
#include "tests/support/BuildPaths.h"

#include "Vostrane/Core/draw/CRGBColor.h"
#include "gui/Color.h"
#include "gui/app/EditorMenuCommands.h"
#include "gui/morph/CMorphContainer.h"
#include "gui/widgets/CSlotButton.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"

#include <cstdint>
#include <string>

namespace NSTBWindowTest
{
namespace
{

using NSVostrane::CRGBColor;

class ToolbarPixelTest : public TBWindowFixture
{
protected:
    NSPlatform::CSurface const& Surface() const { return Toolbar().GetNative()->Surface(); }
    NSPlatform::SColor Pixel(int x, int y) const { return Surface().GetPixel(x, y); }
    // The colour as the window's surface stores it.
    static NSPlatform::SColor Of(CRGBColor const& c)
    {
        NSPlatform::CSurface one(1, 1, 32);
        one.SetPixel(0, 0, c.MacGetRGBColor());
        return one.GetPixel(0, 0);
    }
    // Whether the rectangle holds a pixel of dark ink: text drawn in black,
    // whose edges are smoothed towards the face.
    bool HoldsInk(int left, int top, int right, int bottom) const
    {
        constexpr std::uint16_t kDark = 0x6000;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
            {
                const NSPlatform::SColor c = Pixel(x, y);
                if (c.red < kDark && c.green < kDark && c.blue < kDark)
                    return true;
            }
        return false;
    }
    void Paint()
    {
        Refresh();
        Toolbar().ForcePaint();
    }
    std::string WritePng(std::string const& leaf) const
    {
        const std::string path = std::string(NSTestSupport::BinaryDir()) + "/" + leaf;
        NSPlatform::CPngWriter::Write(Surface(), path);
        return path;
    }
};

TEST_F(ToolbarPixelTest, FullAndFoldedWithTwoInstruments)
{
    fProtocol.fSettings.SetName("Zeta");
    fSecondProtocol.fSettings.SetName("Alpha");
    PlugFirst();
    PlugSecond();
    ASSERT_TRUE(BothSettled());
    Paint();
    ASSERT_EQ(Surface().Height(), CTBWindow::kFullHeight);
    const NSPlatform::SColor face = Of(Color::kToolbarFace);

    // The top row's edge lines run across the whole width.
    for (int x : {1, 300, Surface().Width() - 2})
    {
        SCOPED_TRACE(x);
        EXPECT_EQ(Pixel(x, 0), Of(CRGBColor::kWhite));
        EXPECT_EQ(Pixel(x, 25), Of(CRGBColor::kDarkGray));
        EXPECT_EQ(Pixel(x, 26), Of(CRGBColor::kBlack));
    }
    // Captions in black above their baselines.
    struct SCaption
    {
        char const* text;
        int left, baseline, width;
    };
    const SCaption captions[] = {
        {"Perf", 4, 13, 20},        {"Master", 140, 13, 28},       {"Patch Load", 629, 38, 45},
        {"Undo/Redo", 536, 38, 40}, {"Morph Groups", 838, 38, 55}, {"VA", 598, 68, 14},
    };
    for (SCaption const& c : captions)
        EXPECT_TRUE(HoldsInk(c.left, c.baseline - 8, c.left + c.width, c.baseline + 1)) << c.text;
    // A blank place of the face between the undo/redo control and the meters.
    EXPECT_EQ(Pixel(590, 50), face);
    // Two rows shown, two hidden: a row's slot A is drawn, a hidden row's
    // place is face.
    for (int row = 0; row < CTBWindow::kRows; ++row)
    {
        SCOPED_TRACE(row);
        const int slotA = 260 + 206 * row;
        const bool shown = row < 2;
        EXPECT_EQ(HoldsInk(slotA, 8, slotA + 16, 20), shown);
        EXPECT_EQ(Pixel(slotA + 8, 14) == face, !shown);
    }
    // The morph strip frames its active group's column.
    CMorphContainer const& strip = *Toolbar().GetMorphStrip();
    const int left = strip.GetRect().fLeft + 39 * strip.GetActiveGroup();
    EXPECT_EQ(Pixel(left, strip.GetRect().fTop), Of(Color::kTextViewFocusColor));
    EXPECT_EQ(Pixel(left + 37, strip.GetRect().fTop + 36), Of(Color::kTextViewFocusColor));
    WritePng("toolbar.png");

    // Folded, only the top row shows, down to its edge.
    Command(NSEditorMenuCommands::kToolbarSize);
    Paint();
    ASSERT_EQ(Surface().Height(), CTBWindow::kFoldedHeight);
    EXPECT_EQ(Pixel(300, 0), Of(CRGBColor::kWhite));
    EXPECT_EQ(Pixel(300, 26), Of(CRGBColor::kBlack));
    EXPECT_TRUE(HoldsInk(260, 8, 276, 20));
    WritePng("toolbar-folded.png");
}

} // namespace
} // namespace NSTBWindowTest
