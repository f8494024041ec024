/*
 * Applies a part selector change through the patch's module DSP group handler.
 */
#include "messages/patch/CMDSPPartChange.h"

#include "portable/Patch/document/CPatch.h"

void CMDSPPartChange::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleDSPGroup(*this);
}
