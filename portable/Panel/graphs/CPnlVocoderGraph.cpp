/*
 * Keeps one destination per band, refreshed by UpdateGraphics() from the dependency of the same
 * index, and has Draw() join each routed band to its destination with a straight line.
 */
#include "portable/Panel/graphs/CPnlVocoderGraph.h"

#include "portable/Panel/graphs/GraphStandardFrame.h"

using NSVostrane::s16;

CPnlVocoderGraph::CPnlVocoderGraph(CPanel* panel, int x, int y)
    : CPnlGraphABC(panel, x, y, static_cast<unsigned char>(kBands))
{
    SetSize(kWidth, kHeight);
}

void CPnlVocoderGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    for (std::size_t i = 0; i < kBands; ++i)
        fDestinations[i] = DependencyOr(static_cast<NSVostrane::u8>(i), 0);
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlVocoderGraph::Draw()
{
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    const auto bottom = static_cast<s16>(inner.GetHeight());
    for (std::size_t band = 0; band < kBands; ++band)
    {
        const int destination = fDestinations[band];
        if (destination == 0)
            continue;
        // Bands count from 0 and destinations from 1, hence the two formulas: band 0 and
        // destination 1 both fall on column 6, band 15 and destination 16 on column 186.
        MoveTo(static_cast<s16>(6 + 12 * band), bottom);
        SingleLineTo(static_cast<s16>(12 * destination - 6), -1);
    }
    GraphStandardFrame::End(*this, inner);
}
