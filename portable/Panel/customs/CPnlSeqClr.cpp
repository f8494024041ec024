/*
 * Fixes the shared clear button to 16 dependencies, each written as 64.
 */
#include "portable/Panel/customs/CPnlSeqClr.h"

CPnlSeqClr::CPnlSeqClr(CPanel* panel, int x, int y) : CPnlSeqClrABC(panel, x, y, 16, 64) {}
