/*
 * Applies the message by calling the patch's handler without any argument.
 */
#include "messages/CMBarbMapChangeNotify.h"
#include "portable/Patch/CPatch.h"

void CMBarbMapChangeNotify::UseOnPatch(CPatch& patch) const
{
    patch.HandleBarbMapChangeNotify();
}
