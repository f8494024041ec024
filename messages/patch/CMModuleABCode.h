#pragma once

#include "messages/NSFile_V11/EModuleBandWidth.h"
#include "messages/patch/CMModuleMoleculeABC.h"

// Sets a module's band width: 0x2A, ordinary, bytes may use their top bit;
// context, module id, band width.
class CMModuleABCode : public CMModuleMoleculeABC
{
    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields);

public:
    static constexpr unsigned char kCommand = 0x2A;

    CMModuleABCode() = default;
    CMModuleABCode(NSFile_V7::EContext context, unsigned char moduleId,
                   NSFile_V11::EModuleBandWidth bandWidth)
        : CMModuleMoleculeABC(context, moduleId), fBandWidth(bandWidth)
    {
    }

    NSFile_V11::EModuleBandWidth GetBandWidth() const { return fBandWidth; }

    void WriteStream(CMIDIOutStream& stream) const override;
    using CMolecule::WriteStream;
    // Applied by CPatch::HandleModuleABCode.
    void UseOnPatch(CPatch& patch) const override;

private:
    NSFile_V11::EModuleBandWidth fBandWidth = NSFile_V11::kControlRate;
};
