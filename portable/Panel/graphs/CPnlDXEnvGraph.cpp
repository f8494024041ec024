/*
 * Draws a four-stage envelope from pairs of rate and level. UpdateGraphics copies the eight
 * values; Draw turns levels into rows through LevelValue and level steps with their rates into
 * widths. The first three stages are chained from the left, the last is fitted against the right
 * end.
 */
#include "portable/Panel/graphs/CPnlDXEnvGraph.h"

#include "portable/Panel/graphs/CEnvelopeFrame.h"

#include <cmath>
#include <cstdlib>

using NSVostrane::u8;

namespace
{

// 1.0471^L truncated, in 8 bits; 0 for level 0. Below 2^31 for any byte.
int LevelValue(int level)
{
    // 1.0471^0 would be 1, so level 0 needs its own case. Level 50 gives 9, level 99 gives 95.
    if (level == 0)
        return 0;
    return static_cast<int>(std::pow(1.0471, level)) % 256;
}

} // namespace

CPnlDXEnvGraph::CPnlDXEnvGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 8)
{
    SetSize(85, 28);
}

void CPnlDXEnvGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    for (u8 i = 0; i < 8; ++i)
        fRateLevel[i] = DependencyOr(i, fRateLevel[i]);
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlDXEnvGraph::Draw()
{
    CEnvelopeFrame f(*this, fGraphGUI);
    if (!f.IsReady())
        return;
    const float Ww = f.InnerWidth();
    const float a = f.BottomRow();
    const float xr = f.RightEnd();
    f.ZeroLine(trunc(f.ZeroRow()));

    // For levels up to 99 a stage takes at most 99 units, so four take 396 of the 480 and leave 84
    // to the sustain.
    const float xs = (Ww - 3) / 480;
    const float ys = (a - 4) / 100;
    const auto rate = [&](int stage) { return static_cast<int>(fRateLevel[2 * (stage - 1)]); };
    const auto level = [&](int stage) { return static_cast<int>(fRateLevel[2 * (stage - 1) + 1]); };
    const auto row = [&](int stage) { return trunc(a - LevelValue(level(stage)) * ys); };
    // Stage i runs from level i - 1 (level 4 for the first) to level i.
    const auto width = [&](int stage, int from, int to)
    {
        // A step of 50 at rate 49 takes 50 / 99 x 50, about 25 units.
        return static_cast<float>(std::abs(from - to)) / 99 * static_cast<float>(99 - rate(stage)) *
               xs;
    };

    f.MoveTo(2, row(4));
    // Kept as a fraction across the stages, so that truncated columns do not add up to an error.
    float x = 2;
    int from = level(4);
    for (int stage = 1; stage <= 3; ++stage)
    {
        x += width(stage, from, level(stage));
        ExpTo(static_cast<NSVostrane::s16>(trunc(x)), static_cast<NSVostrane::s16>(row(stage)),
              false);
        from = level(stage);
    }
    // The held level fills the gap up to where the last stage must start to end at the right.
    f.SustainTo(trunc(xr - width(4, level(3), level(4))), row(3));
    ExpTo(static_cast<NSVostrane::s16>(trunc(xr)), static_cast<NSVostrane::s16>(row(4)), false);
    f.Finish();
}
