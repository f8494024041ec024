#pragma once

#include "messages/TplFieldMolecule.h"
#include "messages/patch/CMModuleMoleculeABC.h"

#include <cstdint>

class CModule;

// Moves a module to a column and row of its area: 0x34, ordinary, bytes may
// use their top bit; context, module id, column, row.
class CMModuleMove
    : public TplFieldMolecule<CMModuleMove, CMModuleMoleculeABC, EFieldWays::kWriteOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBUsed);
        ContextAndId(self, fields);
        fields.Byte(self.fColumn);
        fields.Byte(self.fRow);
    }

public:
    static constexpr unsigned char kCommand = 0x34;

    CMModuleMove() = default;
    // At column 0, row 0; Offset places it.
    CMModuleMove(NSFile_V7::EContext context, unsigned char moduleId)
        : TplFieldMolecule(context, moduleId)
    {
    }
    // The module's context and id at its present column and row.
    explicit CMModuleMove(CModule const& module);

    // Adds the offsets to column and row, each kept in 8 bits (the sum wraps
    // modulo 256).
    void Offset(std::int16_t columns, std::int16_t rows);

    unsigned char GetColumn() const { return fColumn; }
    unsigned char GetRow() const { return fRow; }

    // Applied by CPatch::HandleModuleMove.
    void UseOnPatch(CPatch& patch) const override;

private:
    unsigned char fColumn = 0;
    unsigned char fRow = 0;
};
