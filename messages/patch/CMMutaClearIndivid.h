#pragma once

#include "messages/CMolecule.h"
#include "portable/Patch/mutator/CMutaBoxSpec.h"

#include <cstdint>

// Empties one individual of the mutator's population or storage. Kept in the
// editor: it writes nothing and is never sent.
class CMMutaClearIndivid : public CMolecule
{
public:
    enum ETarget : std::int32_t
    {
        kTargetPopulation = 0,
        kTargetStorage = 1,
        kTargetNone = 2
    };

    CMMutaClearIndivid(ETarget target, std::int32_t index) : fTarget(target), fIndex(index) {}
    // The box's target as for CMMutaSetMarker.
    explicit CMMutaClearIndivid(CMutaBoxSpec const& box)
        : CMMutaClearIndivid(static_cast<ETarget>(box.GetTarget()), box.fIndex)
    {
    }

    ETarget GetTarget() const { return fTarget; }
    std::int32_t GetIndex() const { return fIndex; }

    bool EditorOnly() const override { return true; }
    // CMutaSynthData::ReceiveMutaClearIndividMolecule on the patch's mutator
    // data; nothing without one.
    void UseOnPatch(CPatch& patch) const override;

private:
    ETarget fTarget;
    std::int32_t fIndex;
};
