/*
 * Draws a compressor's curve from panel values, the second of which is a ratio code that
 * RatioConvert turns into a number.
 */
#include "portable/Panel/graphs/CPnlCompressorGraph.h"

#include "portable/Panel/graphs/DynamicsCurve.h"
#include "portable/Panel/graphs/GraphStandardFrame.h"

CPnlCompressorGraph::CPnlCompressorGraph(CPanel* panel, int x, int y)
    : CPnlGraphABC(panel, x, y, static_cast<unsigned char>(kValues))
{
    SetSize(kWidth, kHeight);
}

float CPnlCompressorGraph::RatioConvert(unsigned short v)
{
    // Codes 0 to 34 give 1.0 to 9.5 in steps of 0.1, then 0.2, then 0.5; codes 35 to 69 give the
    // same scale times ten. Code 30 gives 5 x 5 + 50 = 75, so 7.5, and code 65 gives 75.
    const int r = v % 35;
    int ratio = 5 * (r - 25) + 50;
    if (r < 10)
        ratio = 10 + r;
    else if (r < 25)
        ratio = 2 * (r - 10) + 20;
    return v <= 34 ? static_cast<float>(ratio) / 10 : static_cast<float>(ratio);
}

void CPnlCompressorGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    for (std::size_t i = 0; i < kValues; ++i)
        fValues[i] = DependencyOr(static_cast<NSVostrane::u8>(i), 0);
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlCompressorGraph::Draw()
{
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    const double ratio = RatioConvert(fValues[1]);
    // RatioConvert returns at least 1, so the last argument is at most 1.
    DynamicsCurve::Draw(*this, inner.GetWidth(), inner.GetHeight(), fValues[0], 1.0, 1.0 / ratio);
    GraphStandardFrame::End(*this, inner);
}
