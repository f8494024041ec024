#include "portable/Panel/graphs/CPnlLFOAGraph.h"
#include "portable/Panel/graphs/CPnlLFOBGraph.h"
#include "portable/Panel/graphs/CPnlSlaveLFOAGraph.h"
#include "tests/portable/Panel/graphs/EnvelopeGraphsFixture.h"

namespace NSPopupsTest
{
namespace
{

using LfoShapeGraphTest = EnvelopeGraphsFixture;

// The points come from the drawing rules, in scratch pixels (the inner area,
// 47 x 18, starts at (0, 0)). A period is 47 pixels; the pulse runs between
// rows 1 and 16 and its zero line lies on row 10. Phase 64 starts the
// drawing at column -46, one period left; phase 0 at column -70, one and a
// half periods left.
TEST_F(LfoShapeGraphTest, PulsesFollowWidthAndPhaseAndOnlyKnownWaveformsDraw)
{
    struct SCase
    {
        char const* what;
        TGraphMaker make;
        std::vector<int> values;
        std::vector<SArea> areas;
    };
    const TGraphMaker pulse = &MakeGraph<CPnlLFOBGraph>;
    // High from column 1 to 25, low from 25 on.
    const std::vector<SArea> square = {{1, 1, 1, 9, kCurve},   {2, 1, 24, 1, kCurve},
                                       {25, 1, 25, 9, kCurve}, {26, 16, 46, 16, kCurve},
                                       {2, 2, 24, 9, kBack},   {2, 11, 24, 17, kBack},
                                       {26, 2, 46, 9, kBack},  {0, 10, 46, 10, kBase}};
    const std::vector<SCase> cases = {
        // phase, pulse width
        {"pulse width 64: a square wave", pulse, {64, 64}, square},
        {"pulse width 0: a spike at each period start on the low row",
         pulse,
         {64, 0},
         {{1, 1, 1, 9, kCurve},
          {2, 1, 46, 1, kBack},
          {0, 16, 46, 16, kCurve},
          {2, 2, 46, 9, kBack},
          {0, 10, 46, 10, kBase}}},
        {"phase 0: the drawing starts half a period later in the wave",
         pulse,
         {0, 64},
         {{0, 1, 1, 1, kCurve},
          {1, 2, 1, 9, kCurve},
          {2, 16, 23, 16, kCurve},
          {2, 1, 23, 1, kBack},
          {24, 2, 24, 9, kCurve},
          {25, 1, 46, 1, kCurve},
          {25, 11, 46, 16, kBack}}},
        // phase, waveform
        {"waveform value 4: the pulse, square", &MakeGraph<CPnlLFOAGraph>, {64, 4}, square},
        {"waveform value 5: background only",
         &MakeGraph<CPnlLFOAGraph>,
         {64, 5},
         {{0, 0, 46, 17, kBack}}},
        // rate, phase, waveform
        {"rate 64: one period, the pulse square",
         &MakeGraph<CPnlSlaveLFOAGraph>,
         {64, 64, 4},
         square},
        {"slave, waveform value 5: background only",
         &MakeGraph<CPnlSlaveLFOAGraph>,
         {64, 64, 5},
         {{0, 0, 46, 17, kBack}}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.what);
        Show(c.make, c.values, 0);
        ExpectAreas(c.areas);
    }
}

} // namespace
} // namespace NSPopupsTest
