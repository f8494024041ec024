#include "messages/patch/CMModuleMove.h"

#include "messages/CFieldWriter.h"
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

template <class TSelf, class TVisitor> void CMModuleMove::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBUsed);
    ContextAndId(self, fields);
    fields.Byte(self.fColumn);
    fields.Byte(self.fRow);
}

void CMModuleMove::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMModuleMove::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleMove(*this);
}
