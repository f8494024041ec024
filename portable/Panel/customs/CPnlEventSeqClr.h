#pragma once

#include "portable/Panel/customs/CPnlSeqClrABC.h"

// "Clr" of an event sequencer: dependencies 0 to 31 to 0.
class CPnlEventSeqClr : public CPnlSeqClrABC
{
public:
    CPnlEventSeqClr(CPanel* panel, int x, int y);
};
