#pragma once

#include "portable/Panel/items/CPnlRadioButtonABC.h"

// A radio group laid out as a column: button 0 is the bottom cell.
class CPnlVerticalRadioButtonABC : public CPnlRadioButtonABC
{
public:
    NSVostrane::u8 MapToButton(short x, short y) const override
    {
        return fGui->MapToButton(x, y, GetRect());
    }

protected:
    using CPnlRadioButtonABC::CPnlRadioButtonABC;
};
