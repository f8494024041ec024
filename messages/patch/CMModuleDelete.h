#pragma once

#include "messages/patch/CMModuleMoleculeABC.h"

// Deletes a module from its area: 0x32, ordinary, bytes may use their top
// bit; context, module id.
class CMModuleDelete : public CMModuleMoleculeABC
{
    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields);

public:
    static constexpr unsigned char kCommand = 0x32;

    CMModuleDelete(NSFile_V7::EContext context, unsigned char moduleId)
        : CMModuleMoleculeABC(context, moduleId)
    {
    }

    void WriteStream(CMIDIOutStream& stream) const override;
    using CMolecule::WriteStream;
    // Applied by CPatch::HandleModuleDelete.
    void UseOnPatch(CPatch& patch) const override;
};
