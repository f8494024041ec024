#include "messages/patch/CMModuleMove.h"

#include "messages/stream/CMIDIOutStream.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/document/CPatch.h"

CMModuleMove::CMModuleMove(CModule const& module)
    : CMModuleMoleculeABC(module.GetContext(), module.GetModuleID()), fColumn(module.GetColumn()),
      fRow(module.GetRow())
{
}

void CMModuleMove::Offset(std::int16_t columns, std::int16_t rows)
{
    fColumn = static_cast<unsigned char>(fColumn + columns);
    fRow = static_cast<unsigned char>(fRow + rows);
}

void CMModuleMove::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    PutContextAndId(stream);
    stream.PutUByte(fColumn);
    stream.PutUByte(fRow);
}

void CMModuleMove::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleMove(*this);
}
