/*
 * Maps gains to pixel rows in equal steps around a zero row at half the height less 2; a higher
 * gain gives a smaller row number, further up.
 */
#include "portable/Panel/graphs/CEqualiserRows.h"

#include "portable/Panel/graphs/CPnlGraphABC.h"

using NSVostrane::s16;

CEqualiserRows::CEqualiserRows(double fullHeight)
    : fZeroRow(CPnlGraphABC::round((fullHeight - 2) * 0.5)),
      fRowsPerStep(static_cast<float>((fullHeight - 2) * 0.45 / 64))
{
}

int CEqualiserRows::Row(int gain) const
{
    // At a height of 66 the zero row is 32 and a step is 0.45 rows, so gain 127 gives 32 - 28.35,
    // row 4.
    return CPnlGraphABC::round(fZeroRow - (gain - 64) * static_cast<double>(fRowsPerStep));
}

void CEqualiserRows::DrawZeroLine(CPnlGraphABC& graph, double w) const
{
    graph.MoveTo(0, static_cast<s16>(fZeroRow));
    graph.BackLineTo(static_cast<s16>(CPnlGraphABC::trunc(w)), static_cast<s16>(fZeroRow));
}
