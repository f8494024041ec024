/*
 * Hands the lock message to the patch under its own type.
 */
#include "messages/patch/CMMutaLock.h"

#include "portable/Patch/document/CPatch.h"

void CMMutaLock::UseOnPatch(CPatch& patch) const
{
    patch.ReceiveMutaLockMolecule(*this);
}
