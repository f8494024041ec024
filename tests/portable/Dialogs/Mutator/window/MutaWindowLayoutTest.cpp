// Where every element of the mutator window lies, the decoration it draws,
// the box colours, and its picture (kept as mutator.png in the build folder).

#include "tests/portable/Dialogs/Mutator/window/MutaWindowFixture.h"
#include "tests/support/BuildPaths.h"

#include "gui/Color.h"
#include "gui/widgets/CSmallKnob.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextPushButton.h"
#include "gui/widgets/CTextView.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Dialogs/Mutator/MutaColors.h"

#include <filesystem>
#include <set>
#include <string>
#include <tuple>

namespace NSMutaWindowTest
{
namespace
{

using NSVostrane::CRGBColor;

// Opens the mutator window on the headless desktop and compares what it holds and draws with fixed
// expectations: view rectangles, colour references, and pixels read back from the native surface.
// The helpers reach the window through the toggler, so a case has to call OpenMutator before it
// uses them. Cases about content first open the fixture patch, change it with Fill or a generator,
// and pump the loop so that the window catches up before anything is read.
class MutaWindowLayoutTest : public MutaWindowFixture
{
protected:
    static NSPlatform::SColor Pixel(int x, int y)
    {
        return Window().GetNative()->Surface().GetPixel(x, y);
    }
    static bool Is(NSPlatform::SColor c, CRGBColor const& expected)
    {
        // Only the bits above the low byte of each channel count, so 0x1234 and 0x12FF pass as the
        // same colour.
        return (c.red >> 8) == (expected.fRed >> 8) && (c.green >> 8) == (expected.fGreen >> 8) &&
               (c.blue >> 8) == (expected.fBlue >> 8);
    }
    // Counts the distinct colours inside the rectangle, with right and bottom exclusive; a 40 by
    // 40 box gives 1600 pixels, and the set keeps one entry per colour.
    static std::size_t Colours(NSVostrane::CLocalRect const& r)
    {
        std::set<std::tuple<int, int, int>> seen;
        for (int y = r.fTop; y < r.fBottom; ++y)
            for (int x = r.fLeft; x < r.fRight; ++x)
            {
                const NSPlatform::SColor c = Pixel(x, y);
                seen.insert({c.red >> 8, c.green >> 8, c.blue >> 8});
            }
        return seen.size();
    }
    static void ExpectColours(CMutaBoxSpec const& box, CRGBColor const& line, CRGBColor const& back)
    {
        // The addresses are compared, not the values: the box must refer to that very constant, so
        // two constants of equal value would still be told apart.
        EXPECT_EQ(&Box(box).GetLineColor(), &line) << box.fType << " " << box.fIndex;
        EXPECT_EQ(&Box(box).GetBackColor(), &back) << box.fType << " " << box.fIndex;
    }
};

TEST_F(MutaWindowLayoutTest, EveryElementLiesWhereTheLayoutPutsIt)
{
    // No patch is opened here; the layout has to hold for an empty window too.
    OpenMutator();
    CDialogMutaBackground& b = Back();
    struct SPlace
    {
        std::string name;
        NSVostrane::CView const* view;
        int left, top, width, height;
    };
    std::vector<SPlace> places = {
        {"probability text", &b.ProbabilityText(), 7, 17, 30, 14},
        {"range text", &b.RangeText(), 62, 17, 40, 14},
        {"Mutate", &b.MutateButton(), 110, 17, 40, 14},
        {"Randomize", &b.RandomizeButton(), 154, 17, 50, 14},
        {"Interpolate", &b.InterpolateButton(), 208, 17, 50, 14},
        {"Cross", &b.CrossButton(), 262, 17, 40, 14},
        {"crossover text", &b.CrossoverText(), 315, 17, 30, 14},
        {"probability knob", &b.ProbabilityKnob(), 10, 35, 23, 27},
        {"range knob", &b.RangeKnob(), 70, 35, 23, 27},
        {"crossover knob", &b.CrossoverKnob(), 318, 35, 23, 27},
        {"Link", &b.LinkCheck(), 38, 42, 26, 14},
        {"mother", &Box(Population(6)), 4, 87, 40, 40},
        {"father", &Box(Population(7)), 328, 87, 40, 40},
    };
    // Children are 44 apart, a 40 wide box and a gap of 4: child 5 starts at 56 + 220 = 276 and
    // ends at 316, short of the father at 328.
    for (int i = 0; i < 6; ++i)
        places.push_back(
            {"child " + std::to_string(i), &Box(Population(i)), 56 + 44 * i, 87, 40, 40});
    // Storage slots run row by row, eight to a row: row 2, column 7 is slot 23, at left 312 and
    // top 241.
    for (int r = 0; r < 3; ++r)
    {
        for (int k = 0; k < 8; ++k)
            places.push_back({"storage " + std::to_string(8 * r + k), &Box(Storage(8 * r + k)),
                              4 + 44 * k, 153 + 44 * r, 40, 40});
        // The row's buttons stand right of its last box, which ends at 352. Row 1 has Clear at top
        // 197 and Copy 16 below it at 213.
        places.push_back(
            {"clear " + std::to_string(r), &b.ClearButton(r), 356, 153 + 44 * r, 15, 14});
        places.push_back(
            {"copy " + std::to_string(r), &b.CopyButton(r), 356, 169 + 44 * r, 15, 14});
    }
    // The variations are spaced 46 apart, not 44 as in the rows above, so the last one covers 326
    // to 366.
    for (int k = 0; k < 8; ++k)
        places.push_back(
            {"variation " + std::to_string(k), &Box(Variation(k)), 4 + 46 * k, 306, 40, 40});
    for (int j = 0; j < 7; ++j)
    {
        // Each solo button is centred under its class box: 10 in from the left, 26 wide, 10 left
        // over of the 46.
        places.push_back({"class " + std::to_string(j), &b.ClassCheck(j), 4 + 53 * j, 373, 46, 12});
        places.push_back({"solo " + std::to_string(j), &b.SoloButton(j), 14 + 53 * j, 387, 26, 12});
    }
    for (SPlace const& p : places)
    {
        const NSVostrane::CLocalRect r = p.view->GetRect();
        // Comparing all four numbers as one tuple makes a failure show the whole rectangle beside
        // the expected one, with the element's name.
        EXPECT_EQ(std::make_tuple(r.fLeft, r.fTop, r.GetWidth(), r.GetHeight()),
                  std::make_tuple(p.left, p.top, p.width, p.height))
            << p.name;
    }
    EXPECT_EQ(b.CopyButton(1).GetToolTipText(), std::string("Copy to Variations"));
    EXPECT_EQ(b.ClearButton(2).GetToolTipText(), std::string("Clear Row"));
    EXPECT_EQ(b.GetRect().GetWidth(), CDialogMuta::kMutaFloaterWidth);
    EXPECT_EQ(b.GetRect().GetHeight(), CDialogMuta::kMutaFloaterHeight);
}

TEST_F(MutaWindowLayoutTest, TheDecorationLinesAndTheVariationsBandAreDrawnDark)
{
    // OpenMutator pumps the loop after selecting the window, so the surface has been painted by
    // the time pixels are read.
    OpenMutator();
    // A point on the first segment of each polyline, and two in the band
    // left and right of the boxes.
    const std::pair<int, int> points[] = {{57, 8},   {115, 8},   {290, 8}, {120, 77}, {250, 77},
                                          {70, 143}, {280, 143}, {2, 350}, {369, 300}};
    for (auto const& [x, y] : points)
        EXPECT_TRUE(Is(Pixel(x, y), MutaColors::kDarkBack)) << x << "," << y;
    // Beside the lines, the window's background.
    EXPECT_TRUE(Is(Pixel(57, 11), Color::kToolbarBack));
}

TEST_F(MutaWindowLayoutTest, BoxColoursFollowTheParentCountOfTheLastGenerator)
{
    using namespace MutaColors;
    CPatch& patch = OpenPatch();
    OpenMutator();
    // Before any generator has run, the six children and the mother in slot 6 have the single
    // colours; only the father in slot 7 has the couple colours.
    for (int i = 0; i < 7; ++i)
        ExpectColours(Population(i), kSingleLineColor, kSingleBackColor);
    ExpectColours(Population(7), kCoupleLineColor, kCoupleBackColor);
    ExpectColours(Storage(0), kGeneBankLineColor, kGeneBankBackColor);
    ExpectColours(Storage(23), kGeneBankLineColor, kGeneBankBackColor);
    ExpectColours(Variation(0), kVariationLineColor, kVariationBackColor);
    ExpectColours(Variation(7), kVariationLineColor, kVariationBackColor);

    // Interpolate works on two parents, so mother and father are filled first, from two different
    // variations.
    Fill(patch, Population(6), 0);
    Fill(patch, Population(7), 1);
    Pump(2);
    Back().Interpolate();
    Pump(2);
    // The colour checks below rest on this count, so the case stops here if it is wrong.
    ASSERT_EQ(patch.GetMutaSynthData().GetParentCount(), 2);
    for (int i = 0; i < 6; ++i)
        ExpectColours(Population(i), kCoupleLineColor, kCoupleBackColor);
    // The mother keeps the single colours although the children around her have changed.
    ExpectColours(Population(6), kSingleLineColor, kSingleBackColor);

    // Mutate uses one parent, which turns the children back to the single colours while the
    // father, still filled, keeps his.
    Back().Mutate();
    Pump(2);
    ASSERT_EQ(patch.GetMutaSynthData().GetParentCount(), 1);
    for (int i = 0; i < 6; ++i)
        ExpectColours(Population(i), kSingleLineColor, kSingleBackColor);
    ExpectColours(Population(7), kCoupleLineColor, kCoupleBackColor);
}

TEST_F(MutaWindowLayoutTest, APopulationAfterMutateIsDrawnToMutatorPng)
{
    CPatch& patch = OpenPatch();
    OpenMutator();
    Fill(patch, Population(6), 0);
    for (int k = 0; k < 8; ++k)
    {
        // Row 0 takes the variations in order and row 1 in reverse, so slot 12 (k = 4) holds
        // variation 3, the same as slot 3. Row 2 stays empty for the check on slot 20.
        Fill(patch, Storage(k), k);
        Fill(patch, Storage(8 + k), 7 - k);
    }
    Pump(2);
    Back().Mutate();
    fApp->ForceSetup();
    Pump(3);

    // Each filled box holds its figure over its fill; an empty one only its
    // fill and frame.
    for (CMutaBoxSpec const& box :
         {Population(0), Population(5), Population(6), Storage(3), Storage(12), Variation(0)})
    {
        const NSVostrane::CLocalRect r = Box(box).GetRect();
        // Three is the least for a filled box: fill, frame and at least one colour of the figure.
        EXPECT_GE(Colours(r), 3u) << box.fType << " " << box.fIndex;
    }
    // Exactly two colours, so any stray figure drawn in an empty box fails here.
    EXPECT_EQ(Colours(Box(Storage(20)).GetRect()), 2u);

    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/mutator.png";
    // The checks above do not end the case when they fail, so the picture is still written and can
    // be looked at.
    NSPlatform::CPngWriter::Write(Window().GetNative()->Surface(), path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
} // namespace NSMutaWindowTest
