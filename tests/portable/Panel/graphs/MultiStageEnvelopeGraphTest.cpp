#include "portable/Panel/graphs/CPnlADBDSREnvGraph.h"
#include "portable/Panel/graphs/CPnlDXEnvGraph.h"
#include "portable/Panel/graphs/CPnlMultiEnvGraph.h"
#include "tests/portable/Panel/graphs/EnvelopeGraphsFixture.h"

namespace NSPopupsTest
{
namespace
{

using MultiStageEnvelopeGraphTest = EnvelopeGraphsFixture;

// The points come from the drawing rules, in scratch pixels (the inner area
// starts at (1, 1)). Multi-stage and ADBDSR graphs, inner 82 x 26: zero row
// 24, curve rows 4 (top) to 23 (bottom), right end 81, 19 / 127 pixels a
// level unit; the ADBDSR graph takes 79 / 588 pixels a time unit. Rate/level
// graph, inner 83 x 26: zero row 24, bottom row 23, right end 82, 1 / 6
// pixel a time unit; level 99 shows on row 4.
TEST_F(MultiStageEnvelopeGraphTest, StagesFollowTheirLevelsTimesRatesAndModes)
{
    struct SCase
    {
        char const* what;
        TGraphMaker make;
        std::vector<int> values;
        std::vector<SArea> areas;
    };
    const TGraphMaker multi = &MakeGraph<CPnlMultiEnvGraph>;
    const TGraphMaker adbdsr = &MakeGraph<CPnlADBDSREnvGraph>;
    const TGraphMaker dx = &MakeGraph<CPnlDXEnvGraph>;
    const std::vector<SCase> cases = {
        // levels 1-4, times 1-4, sustain stage, mode, curve
        {"multi-stage, mode 0: held at level 1 after stage 1, filled down to the zero line",
         multi,
         {127, 64, 0, 0, 0, 0, 0, 0, 0, 0, 3},
         {{2, 5, 2, 23, kCurve},
          {2, 4, 80, 4, kSustain},
          {81, 5, 81, 23, kCurve},
          {3, 5, 80, 23, kFill},
          {1, 24, 82, 24, kZero},
          {3, 1, 80, 3, kBack}}},
        {"multi-stage, mode 7: upright, no zero line, no fill",
         multi,
         {127, 64, 0, 0, 0, 0, 0, 0, 0, 7, 3},
         {{2, 5, 2, 23, kCurve},
          {2, 4, 80, 4, kSustain},
          {81, 5, 81, 23, kCurve},
          {3, 5, 80, 26, kBack},
          {1, 24, 1, 26, kBack}}},
        // attack, decay 1, break, decay 2, sustain, release, curve, sustain
        // position, mode
        {"ADBDSR, mode 6: background only",
         adbdsr,
         {0, 0, 0, 0, 0, 0, 1, 2, 6},
         {{1, 1, 82, 26, kBack}}},
        {"ADBDSR, sustain above break: the second decay rises with the attack shape "
         "(steep first, column 28 near the top)",
         adbdsr,
         {127, 0, 0, 127, 127, 0, 0, 2, 0},
         {{19, 5, 19, 23, kCurve}, {28, 10, 28, 20, kFill}, {1, 24, 82, 24, kZero}}},
        {"ADBDSR, the same with the exponential attack shape: flat first, column 28 near the "
         "bottom",
         adbdsr,
         {127, 0, 0, 127, 127, 0, 2, 2, 0},
         {{19, 5, 19, 23, kCurve}, {28, 1, 28, 17, kBack}}},
        {"ADBDSR, release under 3 pixels: a straight line from (79, 4) to (81, 23)",
         adbdsr,
         {0, 0, 0, 0, 127, 18, 3, 1, 0},
         {{3, 4, 78, 4, kSustain},
          {79, 5, 79, 8, kCurve},
          {80, 9, 80, 18, kCurve},
          {81, 19, 81, 23, kCurve},
          {79, 9, 79, 23, kFill},
          {80, 19, 80, 23, kFill}}},
        {"ADBDSR, sustain on the bottom row: a straight release along it",
         adbdsr,
         {0, 0, 0, 0, 0, 127, 3, 1, 0},
         {{3, 23, 63, 23, kSustain}, {65, 23, 81, 23, kCurve}, {3, 1, 81, 22, kBack}}},
        {"ADBDSR, a long release from the top: a quarter ellipse, steep first",
         adbdsr,
         {0, 0, 0, 0, 127, 127, 3, 1, 0},
         {{3, 4, 63, 4, kSustain}, {72, 1, 72, 17, kBack}, At(81, 23, kCurve)}},
        // rate 1, level 1, ..., rate 4, level 4
        {"rate/level, equal levels: every stage has width 0",
         dx,
         {0, 99, 0, 99, 0, 99, 0, 99},
         {{3, 4, 81, 4, kSustain}, {3, 5, 81, 23, kFill}, {1, 24, 83, 24, kZero}}},
        {"rate/level, rate 99: every stage has width 0",
         dx,
         {99, 99, 99, 0, 99, 99, 99, 0},
         {{2, 5, 2, 23, kCurve},
          {3, 4, 81, 4, kSustain},
          {82, 5, 82, 23, kCurve},
          {3, 5, 81, 23, kFill}}},
        {"rate/level, rate 0: stages 16.5 pixels wide for a full level step",
         dx,
         {0, 99, 0, 0, 0, 99, 0, 0},
         {At(18, 4, kCurve),
          At(35, 23, kCurve),
          {52, 4, 64, 4, kSustain},
          At(82, 23, kCurve),
          {10, 1, 10, 16, kBack}}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.what);
        Show(c.make, c.values, 1);
        ExpectAreas(c.areas);
    }
}

} // namespace
} // namespace NSPopupsTest
