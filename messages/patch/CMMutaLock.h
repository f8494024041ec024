#pragma once

#include "messages/TplFieldMolecule.h"
#include "messages/patch/CMModuleMoleculeABC.h"

// Locks a module against the patch mutator, or unlocks it: 0x90, ordinary,
// bytes may use their top bit; context, module id, lock flag (0 or 1). Sent,
// never received.
class CMMutaLock : public TplFieldMolecule<CMMutaLock, CMModuleMoleculeABC, EFieldWays::kWriteOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBUsed);
        ContextAndId(self, fields);
        fields.Byte(static_cast<unsigned char>(self.fLocked ? 1 : 0));
    }

public:
    static constexpr unsigned char kCommand = 0x90;

    CMMutaLock() = default;
    CMMutaLock(NSFile_V7::EContext context, unsigned char moduleId, bool locked)
        : TplFieldMolecule(context, moduleId), fLocked(locked)
    {
    }

    bool IsLocked() const { return fLocked; }

    // Applied by CPatch::ReceiveMutaLockMolecule.
    void UseOnPatch(CPatch& patch) const override;

private:
    bool fLocked = false;
};
