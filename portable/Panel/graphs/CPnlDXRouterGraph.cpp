/*
 * Shows one picture out of a vertical strip, picked by the algorithm number that UpdateGraphics
 * reads. Draw paints the frame first and copies the picture inside it.
 */
#include "portable/Panel/graphs/CPnlDXRouterGraph.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/images/TBitmapID.h"

#include <limits>

using NSVostrane::s16;

// The largest row is 255 x 66 = 16830, below 32767, so the cast in SourceRow loses nothing.
static_assert(255 * CPnlDXRouterGraph::kPicturePitch <= std::numeric_limits<s16>::max(),
              "every algorithm's source row fits 16 bits");

CPnlDXRouterGraph::CPnlDXRouterGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 1)
{
    SetSize(kWidth, kHeight);
}

s16 CPnlDXRouterGraph::SourceRow(NSVostrane::u8 algorithm)
{
    return static_cast<s16>(int{kPicturePitch} * algorithm);
}

void CPnlDXRouterGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fAlgorithm = DependencyOr(0, 0);
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlDXRouterGraph::Draw()
{
    NSVostrane::CLocalRect inner = GetRect();
    fGraphGUI.Draw(inner);
    // One pixel off each side turns 139 x 67 into the picture's 137 x 65.
    inner.Shrink(1);
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    canvas.DrawBitmap(inner.fLeft, inner.fTop, NSVostrane::TBitmapID(kPictureId, 1), 0,
                      SourceRow(fAlgorithm), kPictureWidth, kPictureHeight);
}
