/*
 * Draws envelope graphs from fixed parameter values and compares rectangles of the resulting
 * pixels with the colours that the drawing rules predict. One table holds the whole test: a case
 * names a maker for the graph class, the parameter values and the areas to look at. The loop at
 * the end passes the maker and values to the fixture's Show, which creates, updates and paints the
 * graph, and then ExpectAreas reads the window back. The painting has to come first, because
 * ExpectAreas works on the graph and offset that the last Show stored.
 */
#include "portable/Panel/graphs/CPnlADEnvGraph.h"
#include "portable/Panel/graphs/CPnlADSRGraph.h"
#include "portable/Panel/graphs/CPnlAHDEnvGraph.h"
#include "portable/Panel/graphs/CPnlAREnvGraph.h"
#include "portable/Panel/graphs/CPnlDEnvGraph.h"
#include "portable/Panel/graphs/CPnlHEnvGraph.h"
#include "portable/Panel/graphs/CPnlModEnvGraph.h"
#include "tests/portable/Panel/graphs/EnvelopeGraphsFixture.h"

namespace NSPopupsTest
{
namespace
{

using EnvelopeGraphTest = EnvelopeGraphsFixture;

// The points come from the drawing rules, in scratch pixels (the inner area
// starts at (1, 1)). ADSR and modulation graphs, inner 59 x 26: zero row 24,
// curve rows 4 (top) to 23 (bottom), right end 58, 56 / 461 pixels a time
// unit, 19 / 127 a level unit. AR and AD graphs, inner 43 x 22: zero row 20,
// bottom row 19, right end 42. AHD graph, inner 56 x 26: zero row 24,
// bottom row 23, right end 55, 53 / 381 pixels a time unit.
TEST_F(EnvelopeGraphTest, ShapesFollowTheTimesLevelsCurvesAndModes)
{
    // One picture to check. The position of a number in values is also its dependency number, so
    // the order has to be the one the graph class reads. The length matters too: Show adds one
    // dependency per value, and the AHD cases use four or five values to choose between the two
    // meanings of dependency 3.
    struct SCase
    {
        // Text for the failure trace only; it has no effect on the drawing.
        char const* what;
        TGraphMaker make;
        std::vector<int> values;
        std::vector<SArea> areas;
    };
    // A plain function pointer that makes the graph as its base class, so that one table can mix
    // graph classes.
    const TGraphMaker adsr = &MakeGraph<CPnlADSRGraph>;
    // Areas include both end pixels and need not cover the picture; pixels left out, such as (2,
    // 13) in the first case where attack and sustain meet, are not checked. Example for a level:
    // sustain 64 is 64 * 19 / 127 = 9.6 rows, which from bottom row 23 gives row 13, and in mode
    // 1, counted down from row 4, gives row 14. Example for a time: attack 127 is 127 * 56 / 461 =
    // 15.4 columns, so it runs from column 2 to 17, and the same release starts at 58 - 15.4,
    // column 43.
    const std::vector<SCase> cases = {
        // attack, decay, sustain, release, curve, mode
        {"ADSR, all times 0: vertical attack, sustain across, vertical release",
         adsr,
         {0, 0, 64, 0, 1, 0},
         {{2, 5, 2, 12, kCurve},
          {2, 14, 2, 23, kCurve},
          At(2, 3, kBack),
          {2, 13, 57, 13, kSustain},
          {58, 14, 58, 23, kCurve},
          {3, 5, 57, 12, kBack},
          {3, 14, 57, 23, kFill},
          {1, 24, 59, 24, kZero},
          {1, 1, 1, 23, kBack},
          {59, 1, 59, 23, kBack},
          {1, 25, 59, 26, kBack}}},
        {"ADSR, sustain 127: the decay ends on the top row",
         adsr,
         {0, 0, 127, 0, 1, 0},
         {{2, 5, 2, 23, kCurve},
          {3, 4, 57, 4, kSustain},
          {3, 5, 57, 23, kFill},
          {58, 5, 58, 23, kCurve},
          {3, 1, 57, 3, kBack}}},
        {"ADSR, sustain 0: the sustain lies on the bottom row",
         adsr,
         {0, 0, 0, 0, 1, 0},
         {{3, 23, 57, 23, kSustain}, {3, 1, 57, 22, kBack}, {1, 24, 59, 24, kZero}}},
        {"ADSR, full times: the attack ends at column 17, the release starts at 43",
         adsr,
         {127, 127, 64, 127, 1, 0},
         {At(2, 23, kCurve),
          At(17, 4, kCurve),
          {33, 13, 42, 13, kSustain},
          At(58, 23, kCurve),
          {10, 1, 10, 6, kBack},
          {10, 20, 10, 23, kFill}}},
        {"ADSR, mode 1: hanging from the top, zero line at the bottom",
         adsr,
         {0, 0, 64, 0, 1, 1},
         {{2, 5, 2, 13, kCurve},
          {2, 15, 2, 23, kCurve},
          {3, 14, 57, 14, kSustain},
          {58, 5, 58, 13, kCurve},
          {3, 1, 57, 13, kBack},
          {3, 15, 57, 23, kFill},
          {1, 24, 59, 24, kZero}}},
        {"ADSR, mode 2: zero line on row 3, filled down to the curve only",
         adsr,
         {0, 0, 64, 0, 1, 2},
         {{1, 3, 59, 3, kZero},
          {3, 4, 57, 12, kFill},
          {3, 13, 57, 13, kSustain},
          {3, 14, 57, 26, kBack}}},
        {"ADSR, mode 6: background only", adsr, {0, 0, 64, 0, 1, 6}, {{1, 1, 59, 26, kBack}}},
        {"modulation envelope, mode 6: background only",
         &MakeGraph<CPnlModEnvGraph>,
         {0, 0, 64, 0, 6},
         {{1, 1, 59, 26, kBack}}},
        // attack, release, attack shape, release shape, mode
        {"AR, release shape 0: the release reaches the bottom row",
         &MakeGraph<CPnlAREnvGraph>,
         {0, 127, 1, 0, 0},
         {{2, 5, 2, 19, kCurve}, {3, 4, 30, 4, kSustain}, At(42, 19, kCurve)}},
        {"AR, release shape 2: no release",
         &MakeGraph<CPnlAREnvGraph>,
         {0, 127, 1, 2, 0},
         {{3, 4, 30, 4, kSustain},
          {3, 5, 30, 19, kFill},
          {32, 1, 43, 19, kBack},
          {1, 20, 43, 20, kZero},
          {32, 21, 43, 22, kBack}}},
        // attack, decay, curve, hold, mode
        {"AD, hold: the peak held in the sustain colour to the right end",
         &MakeGraph<CPnlADEnvGraph>,
         {0, 0, 1, 1, 0},
         {{2, 5, 2, 19, kCurve},
          {3, 4, 41, 4, kSustain},
          {42, 5, 42, 19, kCurve},
          {3, 5, 41, 19, kFill}}},
        {"AD, mode 4: background only",
         &MakeGraph<CPnlADEnvGraph>,
         {0, 0, 1, 1, 4},
         {{1, 1, 43, 22, kBack}}},
        {"D, mode 4: background only", &MakeGraph<CPnlDEnvGraph>, {0, 4}, {{1, 1, 29, 20, kBack}}},
        {"H, mode 4: background only", &MakeGraph<CPnlHEnvGraph>, {0, 4}, {{1, 1, 29, 20, kBack}}},
        // attack, hold, decay, then curve and mode, or mode alone
        {"AHD with four dependencies: dependency 3 is the mode (1: hanging)",
         &MakeGraph<CPnlAHDEnvGraph>,
         {0, 0, 0, 1},
         {{2, 4, 55, 4, kCurve}, {3, 5, 54, 23, kFill}, {1, 24, 56, 24, kZero}}},
        {"AHD with five dependencies: dependency 3 is the curve, 4 the mode",
         &MakeGraph<CPnlAHDEnvGraph>,
         {0, 0, 0, 1, 0},
         {{2, 23, 55, 23, kCurve}, {3, 1, 54, 22, kBack}, {1, 24, 56, 24, kZero}}},
        {"AHD, hold 127: the hold is a plain line to column 20",
         &MakeGraph<CPnlAHDEnvGraph>,
         {0, 127, 0, 1, 0},
         {{2, 4, 20, 4, kCurve},
          {20, 5, 20, 23, kCurve},
          {21, 1, 54, 22, kBack},
          {3, 5, 19, 23, kFill}}},
        {"AHD, mode 4: background only",
         &MakeGraph<CPnlAHDEnvGraph>,
         {0, 0, 0, 1, 4},
         {{1, 1, 56, 26, kBack}}},
    };
    // The cases do not build on each other: Show drops the previous graph before making the next
    // one and sets a parameter for each value of the case. The offset 1 maps scratch pixel (1, 1)
    // to the top-left pixel of the inner area, which is the coordinate system the table is written
    // in.
    for (SCase const& c : cases)
    {
        // A failed area reports only its corners and wrong pixels, and several cases share the
        // same corners, so the trace is needed to tell which case failed.
        SCOPED_TRACE(c.what);
        Show(c.make, c.values, 1);
        ExpectAreas(c.areas);
    }
}

} // namespace
} // namespace NSPopupsTest
