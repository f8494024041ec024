/*
 * Keeps the focused row and column inside the page grid, ignoring any index or coordinate beyond
 * it.
 */
#include "portable/Patch/maps/CParameterPages.h"

void CParameterPages::SetFocusedParameterPage(unsigned index)
{
    if (index >= unsigned{kRowCount} * kColumnCount)
        return;
    // Index 7 gives row 2 and column 1.
    fRow = static_cast<NSVostrane::u8>(index / kColumnCount);
    fColumn = static_cast<NSVostrane::u8>(index % kColumnCount);
}

void CParameterPages::SetFocusedParameterRow(NSVostrane::u8 row)
{
    if (row < kRowCount)
        fRow = row;
}

void CParameterPages::SetFocusedParameterColumn(NSVostrane::u8 column)
{
    if (column < kColumnCount)
        fColumn = column;
}
