/*
 * Writes the context before the module id, the order ContextAndId also keeps.
 */
#include "messages/patch/CMModuleMoleculeABC.h"

#include "messages/MessageFields.h"

void CMModuleMoleculeABC::PutContextAndId(CBitStream& stream) const
{
    MessageFields::PutContext(stream, fContext);
    stream.PutUByte(fModuleId);
}
