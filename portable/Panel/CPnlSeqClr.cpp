/*
 * Fixes the last two arguments of the shared base at 16 and 64.
 */
#include "portable/Panel/CPnlSeqClr.h"

CPnlSeqClr::CPnlSeqClr(CPanel* panel, int x, int y) : CPnlSeqClrABC(panel, x, y, 16, 64) {}
