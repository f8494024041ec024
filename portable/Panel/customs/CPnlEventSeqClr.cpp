/*
 * Fixes the shared clear button to 32 dependencies, each written as 0.
 */
#include "portable/Panel/customs/CPnlEventSeqClr.h"

CPnlEventSeqClr::CPnlEventSeqClr(CPanel* panel, int x, int y) : CPnlSeqClrABC(panel, x, y, 32, 0) {}
