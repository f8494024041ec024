// The patch settings floater as it is drawn over the fixture patch: its face,
// the panels' captions and the five panels; kept as floaters-synth.png in the
// build folder for looking.

#include "tests/portable/Dialogs/floaters/FloaterFixture.h"
#include "tests/support/BuildPaths.h"

#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/Color.h"
#include "gui/floaters/synth/CSynthFloater.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Panel/CPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>

namespace NSSynthFloaterTest
{
namespace
{

using NSVostrane::CLocalRect;
using TSynthToggler = NSVostrane::CWindowTogglerEx<CSynthFloater>;

// Draws the floater over the loaded fixture patch and judges it by the pixels on its native
// surface. The test opens and selects the floater, pumps the application so that it gets painted,
// and only then reads pixels. It checks the bare face first, then dark text in the caption boxes,
// then variety of colour in the panels, and at last writes the same surface to a PNG. The two
// helpers bring expected and drawn colours to one 8-bit form, so that they can be compared and
// kept in a set.
class SynthPictureTest : public NSFloaterTest::FloaterFixture
{
protected:
    // The colour goes through a one-pixel 32-bit surface and back, so an expected value meets the
    // same conversion as a drawn one and compares exactly.
    static NSPlatform::SColor Of(NSVostrane::CRGBColor const& c)
    {
        NSPlatform::CSurface one(1, 1, 32);
        one.SetPixel(0, 0, c.MacGetRGBColor());
        return one.GetPixel(0, 0);
    }
    // A tuple has both equality and ordering, which the comparisons and the std::set further down
    // rely on.
    static std::tuple<int, int, int> Rgb(NSPlatform::SColor c)
    {
        return {c.RedByte(), c.GreenByte(), c.BlueByte()};
    }
};

TEST_F(SynthPictureTest, TheFaceCaptionsAndPanelsAreDrawnToFloatersSynthPng)
{
    fHost->LoadFixturePatch();
    Pump(2);
    TSynthToggler::Open();
    CSynthFloater& floater = *TSynthToggler::GetFloater();
    floater.Select();
    Pump(4);
    auto const& surface = floater.GetNative()->Surface();
    // The loops below read up to kWidth and kHeight, so a smaller surface has to end the test
    // here.
    ASSERT_GE(surface.Width(), CSynthFloater::kWidth);
    ASSERT_GE(surface.Height(), CSynthFloater::kHeight);

    const auto face = Rgb(Of(Color::kToolbarBack));
    // Between the captions the face shows.
    EXPECT_EQ(Rgb(surface.GetPixel(150, 4)), face);
    // Each caption leaves dark pixels in its box above the panels.
    struct SBox
    {
        int left, top, right, bottom;
        const char* caption;
    };
    // Right and bottom are exclusive: the first box covers x 10 to 79 and y 5 to 16, which is 840
    // pixels.
    const SBox captions[] = {{10, 5, 80, 17, "Sustain Pedal"},
                             {90, 5, 150, 17, "Arpeggiator"},
                             {190, 5, 230, 17, "Vibrato"},
                             {240, 5, 270, 17, "Glide"},
                             {290, 5, 318, 17, "Bend"}};
    for (SBox const& b : captions)
    {
        int inked = 0;
        for (int y = b.top; y < b.bottom; ++y)
            for (int x = b.left; x < b.right; ++x)
            {
                const NSPlatform::SColor c = surface.GetPixel(x, y);
                // A pixel counts as ink only when all three channels are below 96, so the paler
                // edge pixels of smoothed text are left out.
                inked += c.RedByte() < 96 && c.GreenByte() < 96 && c.BlueByte() < 96 ? 1 : 0;
            }
        EXPECT_GT(inked, 10) << b.caption;
    }
    // Every panel holds drawn items, not a blank.
    for (std::size_t i = 0; i < CSynthFloater::kPanels; ++i)
    {
        SCOPED_TRACE(i);
        const CLocalRect r = floater.GetPanelAt(i).GetRect();
        std::set<std::tuple<int, int, int>> seen;
        // A panel's rectangle may reach below the floater; rows from kHeight on are skipped, as
        // the surface is only known to reach that far.
        for (int y = r.fTop; y < std::min<int>(r.fBottom, CSynthFloater::kHeight); ++y)
            for (int x = r.fLeft; x < r.fRight; ++x)
                seen.insert(Rgb(surface.GetPixel(x, y)));
        // An empty panel would give one colour, and a plain frame on a plain ground two, so a
        // third is the least that shows drawn items.
        EXPECT_GT(seen.size(), 2u);
    }

    // The colour checks above do not stop the test when they fail, so the picture is still written
    // for looking at a wrong drawing.
    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/floaters-synth.png";
    NSPlatform::CPngWriter::Write(surface, path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
} // namespace NSSynthFloaterTest
