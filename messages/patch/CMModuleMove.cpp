/*
 * Takes a module's place as the starting point of a move, shifts it by offsets and passes the
 * result to the patch.
 */
#include "messages/patch/CMModuleMove.h"

#include "portable/Modules/CModule.h"
#include "portable/Patch/document/CPatch.h"

CMModuleMove::CMModuleMove(CModule const& module)
    : TplFieldMolecule(module.GetContext(), module.GetModuleID()), fColumn(module.GetColumn()),
      fRow(module.GetRow())
{
}

void CMModuleMove::Offset(std::int16_t columns, std::int16_t rows)
{
    // Nothing is clamped: column 2 offset by -3 becomes 255.
    fColumn = static_cast<unsigned char>(fColumn + columns);
    fRow = static_cast<unsigned char>(fRow + rows);
}

void CMModuleMove::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleMove(*this);
}
