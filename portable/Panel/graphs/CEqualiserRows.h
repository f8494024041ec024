#pragma once

#include "Vostrane/Core/support/IntTypes.h"

class CPnlGraphABC;

// What the equaliser graphs share, on a graph of full height H: the 0 dB
// row, the rows a gain value moves the curve (0.45 (H - 2) / 64 a step,
// held as a float), and the row of a gain value, 64 being 0 dB.
class CEqualiserRows
{
public:
    explicit CEqualiserRows(double fullHeight);

    int ZeroRow() const { return fZeroRow; }
    float RowsPerStep() const { return fRowsPerStep; }
    int Row(int gain) const;
    // The 0 dB reference line across the full width w, the pen left at its
    // end.
    void DrawZeroLine(CPnlGraphABC& graph, double w) const;

private:
    int fZeroRow;
    float fRowsPerStep;
};
