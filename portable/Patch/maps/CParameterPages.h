#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// The focused page of a knob map's parameter pages, as the instrument's page
// buttons show it: a row 0..4 (pages A to E) and a column 0..2 (1 to 3), both
// 0 when made. The knob maps of patches and performances derive from it.
// Page numbers come from the instrument or a document: one outside its range
// changes nothing.
class CParameterPages
{
public:
    static constexpr NSVostrane::u8 kRowCount = 5;
    static constexpr NSVostrane::u8 kColumnCount = 3;

    // Index 0..14 is row × 3 + column.
    void SetFocusedParameterPage(unsigned index);
    void SetFocusedParameterRow(NSVostrane::u8 row);
    void SetFocusedParameterColumn(NSVostrane::u8 column);

    NSVostrane::u8 GetFocusedParameterRow() const { return fRow; }
    NSVostrane::u8 GetFocusedParameterColumn() const { return fColumn; }

private:
    NSVostrane::u8 fRow = 0;
    NSVostrane::u8 fColumn = 0;
};
