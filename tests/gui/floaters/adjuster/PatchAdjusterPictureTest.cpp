// The patch adjuster as it is drawn over the fixture patch with some
// modifiers turned; kept as floaters-adjuster.png in the build folder for
// looking.

#include "tests/portable/Dialogs/floaters/FloaterFixture.h"
#include "tests/support/BuildPaths.h"

#include "Vostrane/Core/windows/CWindowToggler.h"
#include "gui/Color.h"
#include "gui/floaters/adjuster/CDialogGlobalModifiers.h"
#include "gui/floaters/adjuster/CGlobalModifiersBackground.h"
#include "gui/widgets/CSmallKnob.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <tuple>

namespace NSFloaterTest
{
namespace
{

using TKnob = CGlobalModifiersBackground::EKnob;
using TColour = std::tuple<int, int, int>;

// Checks the drawing by reading pixels back from the window's surface. Exact shapes are not
// compared: the helpers reduce an area to its set of colours, and the test asks which colours, or
// how many, are in it.
class PatchAdjusterPictureTest : public FloaterFixture
{
protected:
    // Keeps the high byte of each channel, so 0x80FF becomes 0x80. Surface pixels and the toolbar
    // colour both go through here and compare equal despite differences in the low byte.
    static TColour Colour(NSPlatform::SColor c) { return {c.red >> 8, c.green >> 8, c.blue >> 8}; }

    // The distinct colours in the rectangle of the window's surface.
    static std::set<TColour> Colours(NSVostrane::CABCWindow& window, CGlobalRect const& r)
    {
        std::set<TColour> seen;
        auto const& surface = window.GetNative()->Surface();
        // The right and bottom edges are left out, so a rectangle from 10 to 30 covers 20 columns.
        for (int y = r.fTop; y < r.fBottom; ++y)
            for (int x = r.fLeft; x < r.fRight; ++x)
                seen.insert(Colour(surface.GetPixel(x, y)));
        return seen;
    }
};

TEST_F(PatchAdjusterPictureTest, TheAdjusterIsDrawnToFloatersAdjusterPng)
{
    CPatch& patch = fHost->LoadFixturePatch();
    fHost->Open(patch);
    // Set before the adjuster opens, so its first drawing has them. A knob's position is its
    // modifier plus 50: attack stands at 0, timbre at 80, effect at 100 and the other five at 50.
    patch.SetGlobalAttackModifier(-50);
    patch.SetGlobalTimbreModifier(30);
    patch.SetGlobalEffectModifier(50);
    Pump(2);
    using TToggler = NSVostrane::CWindowToggler<CDialogGlobalModifiers>;
    TToggler::Open();
    CDialogGlobalModifiers& adjuster = *TToggler::GetFloater();
    adjuster.Select();
    Pump(4);

    auto const& surface = adjuster.GetNative()->Surface();
    // Assertions, because the pixel reads below need a surface at least as large as the floater.
    ASSERT_GE(surface.Width(), CDialogGlobalModifiers::kGlobModFloaterWidth);
    ASSERT_GE(surface.Height(), CDialogGlobalModifiers::kGlobModFloaterHeight);
    const TColour back = Colour(Color::kToolbarBack.MacGetRGBColor());
    EXPECT_EQ(Colour(surface.GetPixel(2, 2)), back);
    for (std::size_t k = 0; k < CGlobalModifiersBackground::kKnobCount; ++k)
    {
        const auto knob = static_cast<TKnob>(k);
        SCOPED_TRACE(CGlobalModifiersBackground::Label(knob));
        // The knob where the layout puts it, drawn.
        const NSVostrane::CLocalRect r = adjuster.Background().Knob(knob).GetRect();
        EXPECT_EQ(r.fLeft, CGlobalModifiersBackground::KnobX(knob));
        EXPECT_EQ(r.fTop, CGlobalModifiersBackground::kKnobTop);
        // At least three colours: bare background, or one flat shape on it, would not be enough.
        EXPECT_GT(Colours(adjuster, CGlobalRect(r.fLeft, r.fTop, r.fRight, r.fBottom)).size(), 2u);
        // Its label in black (smoothed at the edges) on the background,
        // above the baseline, from its left edge on.
        const s16 left = CGlobalModifiersBackground::LabelX(knob);
        // A strip 20 pixels wide and 8 high that ends just above the baseline.
        const std::set<TColour> label =
            Colours(adjuster, CGlobalRect(left, CGlobalModifiersBackground::kLabelBaseline - 8,
                                          static_cast<s16>(left + 20),
                                          CGlobalModifiersBackground::kLabelBaseline));
        EXPECT_TRUE(std::any_of(
            label.begin(), label.end(),
            [](TColour const& c) {
                // The brightest channel has to be dark, which makes the whole colour nearly black:
                // (48, 48, 48) passes, (16, 16, 128) does not.
                return std::max({std::get<0>(c), std::get<1>(c), std::get<2>(c)}) < 0x40;
            }));
        // The background has to show between the letters, so a strip filled with black fails.
        EXPECT_TRUE(label.count(back));
    }
    // Failed expectations above don't end the test, so the picture is still written for looking at
    // what went wrong.
    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/floaters-adjuster.png";
    NSPlatform::CPngWriter::Write(surface, path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
} // namespace NSFloaterTest
