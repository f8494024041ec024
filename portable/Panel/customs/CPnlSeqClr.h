#pragma once

#include "portable/Panel/customs/CPnlSeqClrABC.h"

// "Clr" for the sixteen steps of a sequencer: dependencies 0 to 15 to 64.
class CPnlSeqClr : public CPnlSeqClrABC
{
public:
    CPnlSeqClr(CPanel* panel, int x, int y);
};
