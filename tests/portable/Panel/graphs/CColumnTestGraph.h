#pragma once

// A graph of the redraw cycle's form for the tests of the graphs' shared
// support: it copies its two dependencies (its own 5 and 7 for ones the
// layout did not give) and invalidates itself, counting how often; it draws
// the first as a column of the single-line colour at value / 8 on the back
// colour, through the scratch bitmap as every graph does. 20 x 12 pixels.

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

namespace NSGraphTest
{

class CColumnTestGraph : public CPnlGraphABC
{
public:
    CColumnTestGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 2)
    {
        SetSize(20, 12);
    }

    void UpdateGraphics() override
    {
        if (!fUpdateRequest && !IsDirtyDependencies())
            return;
        fFirst = DependencyOr(0, 5);
        fSecond = DependencyOr(1, 7);
        fUpdateRequest = false;
        CleanDirtyDependencies();
        Invalidate(true);
        ++fInvalidations;
    }

    void Draw() override
    {
        using NSVostrane::s16;
        NSVostrane::CLocalRect r = GetRect();
        NSVostrane::CCanvas canvas(GetCanvasSpec());
        fGraphGUI.Draw(r);
        r.Shrink(1);
        const s16 w = r.GetWidth();
        const s16 h = r.GetHeight();
        NSVostrane::CBitmap32& scratch = *GetScratchPad();
        const NSVostrane::CLocalRect inner(0, 0, w, h);
        scratch.DrawRect(&inner, kGraphBackColor);
        MoveTo(static_cast<s16>(fFirst / 8), 0);
        SingleLineTo(static_cast<s16>(fFirst / 8), static_cast<s16>(h - 1));
        canvas.DrawBitmap(r.fLeft, r.fTop, &scratch, 0, 0, w, h);
    }

    NSVostrane::u8 fFirst = 0;
    NSVostrane::u8 fSecond = 0;
    int fInvalidations = 0;
};

} // namespace NSGraphTest
