/*
 * Passes the notice on to the patch, whose handler takes no data from it.
 */
#include "messages/patch/CMBarbMapChangeNotify.h"
#include "portable/Patch/document/CPatch.h"

void CMBarbMapChangeNotify::UseOnPatch(CPatch& patch) const
{
    patch.HandleBarbMapChangeNotify();
}
