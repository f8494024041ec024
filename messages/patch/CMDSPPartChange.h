#pragma once

#include "messages/patch/CMModuleMoleculeABC.h"

// Sets one part selector of a module (its DSP code group for that selector):
// 0x2B, ordinary, bytes may use their top bit; context, module id, selector
// number, selector value.
class CMDSPPartChange : public CMModuleMoleculeABC
{
    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields);

public:
    static constexpr unsigned char kCommand = 0x2B;

    CMDSPPartChange() = default;
    CMDSPPartChange(NSFile_V7::EContext context, unsigned char moduleId, unsigned char selector,
                    unsigned char value)
        : CMModuleMoleculeABC(context, moduleId), fSelector(selector), fValue(value)
    {
    }

    unsigned char GetSelector() const { return fSelector; }
    unsigned char GetValue() const { return fValue; }

    void WriteStream(CMIDIOutStream& stream) const override;
    using CMolecule::WriteStream;
    // Applied by CPatch::HandleModuleDSPGroup.
    void UseOnPatch(CPatch& patch) const override;

private:
    unsigned char fSelector = 0;
    unsigned char fValue = 0;
};
